// Closing the window while a model is drawn, and repaints of the model box
// that show the model at once instead of demonstrating it again.
#include "model/ModelTestSupport.h"

#include <QCloseEvent>
#include <QWindow>

#include <functional>
#include <ostream>
#include <string>

namespace {

class CloseAndRepaint : public ModelWindow {
 protected:
  void SetUp() override {
    // Three strokes at width 260: y = 10, 50 and 100, each (10..50).
    home.WriteLines("traces/木.txt", {Ansi("画数"), "3", Ansi("点数"), "2", "150", "150", "750", "150", "2",
                                     "150", "750", "750", "750", "2", "150", "1500", "750", "1500"});
    form.QuestionAid[0] = Ansi("木");
    form.QuestionModelFrom[0] = 1;
    form.QuestionModelTo[0] = 4;
  }
  // Runs `during` after the first stroke of the next paced drawing.
  void AfterFirstStroke(std::function<void()> during) {
    tp.pacer.onProcessMessages = [this, during] {
      tp.pacer.onProcessMessages = nullptr;
      during();
    };
  }
};

// How the window is closed.
struct CloseCase {
  const char* name;
  std::function<void(TForm1&)> close;
};

const CloseCase kCloses[] = {
    {"CloseCall", [](TForm1& form) { form.close(); }},
    // What the window system delivers for the title bar's close button or
    // Alt+F4: a close event to the window.
    {"WindowSystemCloseEvent",
     [](TForm1& form) {
       QCloseEvent event;
       QCoreApplication::sendEvent(form.windowHandle(), &event);
     }},
    {"ReturnButton", [](TForm1& form) { form.Button1->click(); }},
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseDuringDrawing : public CloseAndRepaint, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseDuringDrawing, EndsTheDrawingAfterItsCurrentStroke) {
  ShowModelBox(260, 260);
  Sleeps().clear();
  AfterFirstStroke([this] { GetParam().close(form); });
  form.ShowModel(0);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.Tag, 1);
  EXPECT_EQ(Sleeps(), Pauses({{10}}));
  EXPECT_EQ(form.DrawingDepth, 0);
  // The strokes drawn so far stay; the rest is never drawn.
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 10), Rgb(clBlack));
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 50), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringDrawing, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseAndRepaint, ClosingWithNoDrawingSetsTheStopRequestAndClosesAll) {
  ShowModelBox(260, 260);
  form.Tag = 0;
  QCloseEvent event;
  QCoreApplication::sendEvent(form.windowHandle(), &event);
  EXPECT_TRUE(event.isAccepted());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.Tag, 1);
}

TEST_F(CloseAndRepaint, RepaintDrawsTheSamePictureAsTheDemonstration) {
  ShowModelBox(260, 260);
  form.ShowModel(0);
  const QImage demonstrated = form.PB->Image().copy();
  Sleeps().clear();
  form.PB->Canvas()->Image().fill(Qt::black);
  form.PBPaint();
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(form.PB->Image(), demonstrated);
}

TEST_F(CloseAndRepaint, ResizingTheModelBoxRepaintsAtOnceWithoutRefusingPresses) {
  ShowModelBox(260, 260);
  form.ShowModel(0);
  Sleeps().clear();
  const int processCalls = tp.pacer.processCalls;
  bool refusedDuringRepaint = false;
  form.PB->OnPaint = [&] {
    form.PBPaint();
    refusedDuringRepaint = refusedDuringRepaint || form.DrawingDepth > 0 || !form.BitBtn10->isEnabled();
  };
  form.PN->setGeometry(10, 10, 300, 300);
  QApplication::processEvents();
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(tp.pacer.processCalls, processCalls);
  EXPECT_FALSE(refusedDuringRepaint);
  // The model keeps the scale it was loaded at.
  EXPECT_EQ(PixelAt(form.PB->Image(), 30, 100), Rgb(clBlack));
}

TEST_F(CloseAndRepaint, RepaintDuringADrawingLeavesTheStopRequestSet) {
  ShowModelBox(260, 260);
  Sleeps().clear();
  AfterFirstStroke([this] {
    form.close();
    form.PBPaint();  // a repaint arriving after the close
  });
  form.ShowModel(0);
  EXPECT_EQ(form.Tag, 1);
  EXPECT_EQ(Sleeps(), Pauses({{10}}));
}

TEST_F(CloseAndRepaint, QuestionAndModelButtonKeepThePacedDrawing) {
  ShowModelBox(260, 260);
  form.ShowModel(0);
  EXPECT_EQ(Sleeps(), Pauses({{10}, {10}, {10}}));
  Sleeps().clear();
  form.Button15Click();
  EXPECT_EQ(Sleeps(), Pauses({{10}, {10}, {10}}));
}

}  // namespace
