// The response replay panel: replaying the handwriting box, and loading a
// recorded response into it.
#include "model/ModelTestSupport.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

namespace {

class ResponseReplay : public ModelWindow {
 protected:
  // Runs before each test: puts the write box at 400,10 at 300 by 300 and drops any error dialogs
  // recorded while the window was built, so the error checks see only what the test itself causes.
  void SetUp() override {
    form.WriteBox->setGeometry(400, 10, 300, 300);
    tp.dialogs.errors.clear();
  }
  // Shows the form and then the write box, processing events after each so painting happens before
  // pixels are read; in between, the model box is sized 384 square, which is what the drawing
  // measures by.
  void ShowWriteBox() {
    form.show();
    QApplication::processEvents();
    SizeModelBox(384, 384);
    form.WriteBox->setGeometry(400, 10, 300, 300);
    form.WriteBox->show();
    QApplication::processEvents();
  }
  const QImage& WriteBoxImage() const { return form.WriteBox->PaintBox->Image(); }
};

TEST_F(ResponseReplay, ReplaysTheBoxStrokesOnItsDisplayMeasuredByTheModelBox) {
  ShowWriteBox();
  THandwriteBox& box = *form.WriteBox;
  // Two strokes are set straight into the box's arrays: the first steps 2 and then 78 pixels, and
  // the second steps 80, each along a horizontal line.
  box.StrokeCount = 2;
  box.PointCount[0] = 3;
  box.StrokeX[0][0] = 20, box.StrokeY[0][0] = 50;
  box.StrokeX[0][1] = 22, box.StrokeY[0][1] = 50;
  box.StrokeX[0][2] = 100, box.StrokeY[0][2] = 50;
  box.PointCount[1] = 2;
  box.StrokeX[1][0] = 20, box.StrokeY[1][0] = 150;
  box.StrokeX[1][1] = 100, box.StrokeY[1][1] = 150;
  form.Button3->click();
  // The pauses follow the same rule as in the drawing tests: 2² = 4 gives 18 ms, and 78² and 80²
  // (both at least 25) give 10 ms each.
  EXPECT_EQ(Sleeps(), Pauses({{18, 10}, {10}}));
  EXPECT_EQ(PixelAt(WriteBoxImage(), 60, 50), Rgb(clBlack));
  EXPECT_EQ(PixelAt(WriteBoxImage(), 60, 150), Rgb(clBlack));
  // The width comes from the 384-pixel model box, 384 / 50 = 7, not from the 300-pixel write box,
  // which would give 6.
  EXPECT_EQ(box.Canvas->Pen.Width, 384 / 50);
  // A replay is on the display only: the strokes stay as they were.
  EXPECT_EQ(box.StrokeCount, 2);
}

TEST_F(ResponseReplay, LoadOpensTheResultsFolderAndReplaysTheFile) {
  SizeModelBox(384, 384);
  home.WriteLines("結果/r.txt", {Ansi("画数"), "1", Ansi("点数"), "2", "10", "20", "13", "24"});
  form.WriteBox->StrokeCount = 4;
  tp.dialogs.files.push_back(home.Path("結果/r.txt"));
  form.Button6->click();
  EXPECT_TRUE(tp.dialogs.errors.empty());
  ASSERT_EQ(tp.dialogs.openFolders.size(), 1u);
  EXPECT_EQ(tp.dialogs.openFolders[0], ProgramPath("結果"));
  EXPECT_EQ(tp.dialogs.openFilters[0], QStringLiteral("txt|*.txt"));
  EXPECT_EQ(form.OpenDialog1.InitialDir, ProgramPath("結果"));
  EXPECT_EQ(form.WriteBox->StrokeCount, 1);
  EXPECT_EQ(form.WriteBox->StrokeY[0][1], 24);
  EXPECT_TRUE(form.WriteBox->isEnabled());
  EXPECT_EQ(Sleeps(), Pauses({{10}}));  // 3² + 4² = 25
}

TEST_F(ResponseReplay, CancelledDialogLeavesAnEmptyBoxAndDrawsNothing) {
  SizeModelBox(384, 384);
  form.WriteBox->StrokeCount = 4;
  form.Button6Click();
  EXPECT_EQ(tp.dialogs.openFolders.size(), 1u);
  // A cancelled dialog still empties the box rather than keeping its four strokes.
  EXPECT_EQ(form.WriteBox->StrokeCount, 0);
  EXPECT_TRUE(form.WriteBox->isEnabled());
  EXPECT_TRUE(Sleeps().empty());
}

TEST_F(ResponseReplay, BadFileIsReportedAndNotReplayed) {
  SizeModelBox(384, 384);
  home.WriteLines("結果/bad.txt", {Ansi("画数"), "2", Ansi("点数"), "2", "10", "20", "13"});
  tp.dialogs.files.push_back(home.Path("結果/bad.txt"));
  form.Button6->click();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(Sleeps().empty());
  // What was read before the missing line stays in the box.
  EXPECT_EQ(form.WriteBox->StrokeCount, 2);
  EXPECT_EQ(form.WriteBox->PointCount[0], 2);
  EXPECT_EQ(form.WriteBox->StrokeX[0][1], 13);
}

TEST_F(ResponseReplay, EmptyRecordLoadsNoStrokesAndDrawsNothing) {
  SizeModelBox(384, 384);
  home.WriteLines("結果/empty.txt", {Ansi("画数"), "0", Ansi("点数")});
  tp.dialogs.files.push_back(home.Path("結果/empty.txt"));
  form.WriteBox->StrokeCount = 4;
  form.Button6Click();
  EXPECT_EQ(form.WriteBox->StrokeCount, 0);
  EXPECT_TRUE(Sleeps().empty());
}

}  // namespace
