// The model load-and-show for a question, the hidden button that performs
// it, and the repaint of the model box.
#include "model/ModelTestSupport.h"
#include "platform/Errors.h"

#include <algorithm>

namespace {

class ModelShow : public ModelWindow {
 protected:
  void SetUp() override {
    // Two strokes: (10, 10)-(50, 10) and (10, 100)-(50, 100) at width 260.
    home.WriteLines("traces/木.txt", {Ansi("画数"), "2", Ansi("点数"), "2", "150", "150", "750", "150",
                                     "2", "150", "1500", "750", "1500"});
    form.QuestionAid[0] = Ansi("木");
    form.QuestionModelFrom[0] = 1;
    form.QuestionModelTo[0] = 3;
    tp.dialogs.errors.clear();  // whatever start-up reported
  }
  // Something on the model box and in the handwriting box that a step
  // which does not run would leave in place.
  void MarkBoxes() {
    TCanvas& pb = *form.PB->Canvas();
    pb.Pen.Width = 4;
    pb.Brush.Color = clBlack;
    pb.Rectangle(0, 0, 260, 260);
    form.WriteBox->StrokeCount = 3;
  }
  bool ModelBoxBlack() const { return PixelAt(form.PB->Image(), 130, 200) == qRgb(0, 0, 0); }
};

TEST_F(ModelShow, LoadsDrawsThePositionsRangeAndPreparesTheWriteBox) {
  ShowModelBox(260, 260);
  MarkBoxes();
  form.Tag = 0;
  form.ShowModel(0);
  EXPECT_EQ(form.ModelStrokeCount, 2);
  EXPECT_EQ(Sleeps(), Pauses({{10}, {10}}));
  EXPECT_EQ(form.Tag, 0);
  EXPECT_EQ(form.PaintModelFrom, 1);
  EXPECT_EQ(form.PaintModelTo, 3);
  const QImage& image = form.PB->Image();
  EXPECT_EQ(PixelAt(image, 30, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(image, 30, 100), Rgb(clBlack));
  EXPECT_EQ(PixelAt(image, 130, 200), qRgb(255, 255, 255));
  // The handwriting box is ready for the answer, with the model's pen.
  EXPECT_EQ(form.WriteBox->StrokeCount, 0);
  EXPECT_TRUE(form.WriteBox->isEnabled());
  EXPECT_EQ(form.WriteBox->PenWidth, 260 / 50);
}

TEST_F(ModelShow, AidLevelRangeShowsOnlyTheFirstStrokes) {
  ShowModelBox(260, 260);
  form.QuestionModelTo[0] = 2;
  form.ShowModel(0);
  EXPECT_EQ(Sleeps(), Pauses({{10}}));
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 100), qRgb(255, 255, 255));
}

TEST_F(ModelShow, RangeEndingAtOneShowsAWhiteBox) {
  ShowModelBox(260, 260);
  MarkBoxes();
  form.QuestionModelTo[0] = 1;
  form.ShowModel(0);
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(PixelAt(form.PB->Image(), 130, 200), qRgb(255, 255, 255));
  EXPECT_EQ(form.Tag, 0);
  EXPECT_TRUE(form.WriteBox->isEnabled());
}

TEST_F(ModelShow, ModelOfNoStrokesLeavesTheBoxAsItWas) {
  ShowModelBox(260, 260);
  MarkBoxes();
  home.WriteLines("traces/木.txt", {Ansi("画数"), "0", Ansi("点数")});
  form.ShowModel(0);
  EXPECT_EQ(form.ModelStrokeCount, 0);
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_TRUE(ModelBoxBlack());
  EXPECT_EQ(form.Tag, 1);  // the drawing returned before clearing it
  // The handwriting box takes the pen width the model box already had.
  EXPECT_EQ(form.WriteBox->StrokeCount, 0);
  EXPECT_EQ(form.WriteBox->PenWidth, 4);
}

TEST_F(ModelShow, FailedLoadDrawsNothingPreparesNothingAndLeavesTheStopRequest) {
  ShowModelBox(260, 260);
  MarkBoxes();
  form.QuestionAid[0] = Ansi("林");  // no such model file
  form.Tag = 0;
  EXPECT_THROW(form.ShowModel(0), EFOpenError);
  EXPECT_EQ(form.Tag, 1);
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_TRUE(ModelBoxBlack());
  EXPECT_EQ(form.WriteBox->StrokeCount, 3);
  EXPECT_FALSE(form.WriteBox->isEnabled());
  EXPECT_EQ(form.PaintModelTo, 0);
}

TEST_F(ModelShow, HiddenButtonShowsThePositionOfQuestionIndex) {
  SizeModelBox(260, 260);
  form.QuestionAid[4] = Ansi("木");
  form.QuestionModelFrom[4] = 1;
  form.QuestionModelTo[4] = 2;
  form.QuestionIndex = 4;
  form.Button2->click();
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(Sleeps(), Pauses({{10}}));
  EXPECT_EQ(form.PaintModelTo, 2);
}

TEST_F(ModelShow, HiddenButtonDoesNothingPastTheLastPosition) {
  SizeModelBox(260, 260);
  form.QuestionIndex = kMaxQuestions;
  form.Tag = 0;
  form.Button2Click();
  EXPECT_EQ(form.Tag, 0);
  EXPECT_EQ(form.ModelStrokeCount, 0);
  EXPECT_TRUE(Sleeps().empty());
}

TEST_F(ModelShow, HiddenButtonReportsAMissingModel) {
  SizeModelBox(260, 260);
  form.QuestionIndex = 1;
  form.QuestionAid[1] = Ansi("林");
  form.Button2->click();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(QStringLiteral("林.txt"))) << tp.dialogs.errors[0].toStdString();
}

TEST_F(ModelShow, RepaintWithNoModelDrawsNothing) {
  ShowModelBox(260, 260);
  MarkBoxes();
  form.PBPaint();
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_TRUE(ModelBoxBlack());
}

TEST_F(ModelShow, RepaintUsesTheRangeOfThePositionLastLoaded) {
  ShowModelBox(260, 260);
  form.ShowModel(0);
  Sleeps().clear();
  // The lesson has moved on past the last question.
  form.QuestionIndex = kMaxQuestions;
  form.QuestionModelTo[0] = 2;
  form.PB->Canvas()->Image().fill(Qt::white);
  form.PBPaint();
  // Both strokes of position 0's range as loaded, at once.
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 100), Rgb(clBlack));
}

TEST_F(ModelShow, ShowingTheModelPanelRepaintsTheModelAtOnce) {
  ShowModelBox(260, 260);
  form.ShowModel(0);
  form.PN->hide();
  Sleeps().clear();
  const int processCalls = tp.pacer.processCalls;
  form.PN->show();
  QApplication::processEvents();
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(tp.pacer.processCalls, processCalls);
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 100), Rgb(clBlack));
}

TEST_F(ModelShow, ModelLoadedDuringADrawingIsDrawnInFullAndTheFirstGoesOn) {
  SizeModelBox(260, 260);
  home.WriteLines("traces/林.txt", {Ansi("画数"), "1", Ansi("点数"), "2", "150", "3000", "750", "3000"});
  form.QuestionAid[1] = Ansi("林");
  form.QuestionModelFrom[1] = 1;
  form.QuestionModelTo[1] = 2;
  form.ShowModel(0);
  Sleeps().clear();
  tp.pacer.onProcessMessages = [this] {
    tp.pacer.onProcessMessages = nullptr;
    form.ShowModel(1);  // sets the stop request, which its own drawing clears
  };
  form.ShowModel(0);
  // The first model's first stroke, the new model's stroke, then the first
  // model's second stroke from the arrays as they now are: the new model
  // filled only slot 0, so slot 1 still holds the earlier model's second
  // stroke.
  EXPECT_EQ(Sleeps(), Pauses({{10}, {10}, {10}}));
  EXPECT_EQ(form.ModelStrokeCount, 1);
  EXPECT_EQ(form.DrawingDepth, 0);
}

}  // namespace

namespace {

TEST(ShippedModel, KanjiOfTwentyStrokesIsDrawnInFull) {
  TestPlatform tp;
  TempHome home(true);
  TForm1 form(tp.platform);
  form.PN->setGeometry(0, 0, 384, 384);
  form.PB->setGeometry(0, 0, 384, 384);
  form.QuestionAid[0] = Ansi("議");
  form.QuestionModelFrom[0] = 1;
  form.QuestionModelTo[0] = 21;
  form.ShowModel(0);
  ASSERT_EQ(form.ModelStrokeCount, 20);
  EXPECT_EQ(std::count(tp.pacer.sleeps.begin(), tp.pacer.sleeps.end(), 400), 20);
  EXPECT_EQ(tp.pacer.processCalls, 20);
  for (int s = 0; s < form.ModelStrokeCount; ++s)
    for (int j = 0; j < form.ModelPointCount[s]; ++j) {
      ASSERT_GE(std::min(form.ModelX[s][j], form.ModelY[s][j]), 0);
      ASSERT_LT(std::max(form.ModelX[s][j], form.ModelY[s][j]), 384);
    }
}

}  // namespace
