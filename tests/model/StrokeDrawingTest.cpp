// The paced drawing: the exact pauses it asks for, what it leaves on the
// canvas, the stop request and drawings nested in one another.
#include "model/ModelTestSupport.h"

namespace {

class Drawing : public ModelWindow {
 protected:
  QImage image{600, 600, QImage::Format_RGB32};
  TCanvas canvas{&image};
  Trace trace;

  void SetUp() override {
    SizeModelBox(384, 384);
    image.fill(Qt::green);  // anything the drawing whitens or leaves shows
  }
  void Draw(int first, int end) {
    form.DrawStrokeRange(canvas, trace.x, trace.y, trace.strokeCount, trace.pointCount, first, end);
  }
  void Replay() { form.ReplayStrokes(canvas, trace.x, trace.y, trace.strokeCount, trace.pointCount); }
  bool Untouched() const {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (PixelAt(image, x, y) != qRgb(0, 255, 0)) return false;
    return true;
  }
};

TEST_F(Drawing, PausesBeforeEachStrokeAndAtEachColourChoice) {
  // A step summing to 4 pauses 18 ms, one of 25 or more 10 ms; a step of
  // nothing chooses no colour, so the next one is summed with it.
  trace.Stroke({{10, 10}, {12, 10}, {17, 10}})
      .Stroke({{50, 50}, {50, 50}, {51, 50}})
      .Stroke({{80, 80}, {80, 120}});
  form.Tag = 1;
  Draw(1, 4);
  EXPECT_EQ(Sleeps(), Pauses({{18, 10}, {19}, {10}}));
  EXPECT_EQ(tp.pacer.processCalls, 3);
  EXPECT_EQ(form.Tag, 0);  // cleared when the drawing started
  EXPECT_EQ(form.DrawingDepth, 0);
  // The pen keeps the last colour chosen and the model's width.
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 7);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
}

TEST_F(Drawing, ReplayDrawsEveryStrokeTheSameWay) {
  trace.Stroke({{10, 10}, {12, 10}, {17, 10}}).Stroke({{50, 50}, {50, 50}, {51, 50}});
  Replay();
  EXPECT_EQ(Sleeps(), Pauses({{18, 10}, {19}}));
}

TEST_F(Drawing, ColourUnitOfTwoPixelsSumsShortSteps) {
  SizeModelBox(520, 520);  // u = 2: a colour once the squared steps sum to 4
  trace.Stroke({{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {14, 11}});
  Draw(1, 2);
  // Steps of 1: sums 1, 2, 3, 4 -> one choice (red, 37 ms), then 1 left over.
  EXPECT_EQ(Sleeps(), Pauses({{37}}));
  EXPECT_EQ(canvas.Pen.Width, 10);
}

TEST_F(Drawing, NarrowBoxChoosesAColourAtEveryPointWithoutPausing) {
  SizeModelBox(200, 200);  // u = 0
  trace.Stroke({{10, 10}, {10, 10}, {11, 10}, {40, 10}});
  Draw(1, 2);
  EXPECT_EQ(Sleeps(), Pauses({{0, 0, 0}}));
  EXPECT_EQ(canvas.Pen.Color, clBlack);  // the last step, 29² ≥ t = 13
}

TEST_F(Drawing, BoxNarrowerThan15IsOnlyWhitened) {
  SizeModelBox(14, 14);
  trace.Stroke({{1, 1}, {10, 10}});
  form.Tag = 1;
  Draw(1, 2);
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(tp.pacer.processCalls, 0);
  EXPECT_EQ(form.Tag, 1);  // returned before clearing the stop request
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_EQ(PixelAt(image, x, y), qRgb(255, 255, 255)) << x << "," << y;
  EXPECT_EQ(PixelAt(image, 20, 20), qRgb(0, 255, 0));  // only the box's area
}

TEST_F(Drawing, NoStrokesLeavesTheCanvasUntouched) {
  canvas.Pen.Width = 3;
  form.Tag = 1;
  Draw(1, 5);
  Replay();
  EXPECT_TRUE(Untouched());
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(canvas.Pen.Width, 3);
  EXPECT_EQ(form.Tag, 1);
}

TEST_F(Drawing, RangeEndingAtOneWhitensAndDrawsNoStroke) {
  trace.Line({10, 100}, {10, 0}, 30);
  form.Tag = 1;
  Draw(1, 1);
  EXPECT_TRUE(Sleeps().empty());
  EXPECT_EQ(form.Tag, 0);
  EXPECT_EQ(PixelAt(image, 100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 383, 383), qRgb(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 390, 390), qRgb(0, 255, 0));
}

TEST_F(Drawing, OnePointStrokeDrawsNothingAndTheNextStartsFromItsOwnPoint) {
  trace.Stroke({{300, 300}}).Stroke({{20, 20}, {60, 20}});
  Draw(1, 3);
  EXPECT_EQ(Sleeps(), Pauses({{}, {10}}));
  EXPECT_EQ(PixelAt(image, 300, 300), qRgb(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 200, 160), qRgb(255, 255, 255));  // no line from (300, 300)
  EXPECT_EQ(PixelAt(image, 40, 20), qRgb(0, 0, 0));
}

TEST_F(Drawing, RangePastTheTraceStopsAtItsStrokeCount) {
  trace.Stroke({{10, 10}, {40, 10}}).Stroke({{10, 50}, {40, 50}});
  // A slot past the count holds a stroke left over from an earlier trace.
  trace.x[2][0] = 10, trace.y[2][0] = 90, trace.x[2][1] = 40, trace.y[2][1] = 90;
  trace.pointCount[2] = 2;
  Draw(1, 10);
  EXPECT_EQ(Sleeps(), Pauses({{10}, {10}}));
  EXPECT_EQ(PixelAt(image, 25, 90), qRgb(255, 255, 255));
}

TEST_F(Drawing, EverySlotAtMostWhateverTheRange) {
  for (int s = 0; s < kMaxStrokes; ++s) trace.Stroke({{10, 10 + 20 * s}, {40, 10 + 20 * s}});
  Draw(1, 40);
  EXPECT_EQ(tp.pacer.processCalls, kMaxStrokes);
}

TEST_F(Drawing, SpeedColoursOnTheCanvas) {
  trace.Line({20, 100}, {1, 0}, 300)     // steps of 1: red
      .Line({20, 200}, {4, 0}, 75)       // steps of 4 (16): dark red
      .Line({20, 300}, {10, 0}, 30);     // steps of 10 (100): black
  Draw(1, 4);
  EXPECT_EQ(PixelAt(image, 150, 100), Rgb(clRed));
  EXPECT_EQ(PixelAt(image, 150, 200), Rgb(clDarkRed));
  EXPECT_EQ(PixelAt(image, 150, 300), Rgb(clBlack));
  EXPECT_EQ(PixelAt(image, 150, 150), qRgb(255, 255, 255));
  // The pen is 7 wide: 3 pixels either side of the line are drawn.
  EXPECT_EQ(PixelAt(image, 150, 103), Rgb(clRed));
  EXPECT_EQ(PixelAt(image, 150, 105), qRgb(255, 255, 255));
}

TEST_F(Drawing, StrokeStartsInTheLastColourOfThePreviousOne) {
  SizeModelBox(520, 520);  // u = 2: a single step of 1 chooses no colour
  trace.Line({20, 100}, {2, 0}, 50)  // slow: red
      .Stroke({{100, 300}, {101, 300}});
  Draw(1, 3);
  EXPECT_EQ(PixelAt(image, 100, 300), Rgb(clRed));
}

TEST_F(Drawing, StopRequestEndsTheDrawingAfterItsCurrentStroke) {
  trace.Line({10, 50}, {10, 0}, 30).Line({10, 150}, {10, 0}, 30).Line({10, 250}, {10, 0}, 30);
  tp.pacer.onProcessMessages = [this] { form.Button1Click(); };  // the window closes
  Draw(1, 4);
  EXPECT_EQ(tp.pacer.processCalls, 1);
  std::vector<int> firstStroke{400};
  firstStroke.insert(firstStroke.end(), 30, 10);
  EXPECT_EQ(Sleeps(), firstStroke);
  EXPECT_EQ(PixelAt(image, 100, 50), Rgb(clBlack));  // the stroke drawn stays
  EXPECT_EQ(PixelAt(image, 100, 150), qRgb(255, 255, 255));
  EXPECT_EQ(form.DrawingDepth, 0);
}

TEST_F(Drawing, NestedDrawingClearsTheStopRequestAndTheOuterOneGoesOn) {
  trace.Stroke({{10, 10}, {40, 10}}).Stroke({{10, 50}, {12, 50}}).Stroke({{10, 90}, {40, 90}});
  Trace other;
  other.Stroke({{100, 300}, {100, 301}});
  QImage otherImage(384, 384, QImage::Format_RGB32);
  TCanvas otherCanvas(&otherImage);
  std::vector<int> depths;
  tp.pacer.onProcessMessages = [&] {
    depths.push_back(form.DrawingDepth);
    if (depths.size() > 1) return;
    // A new model asks the drawing in progress to stop, then draws itself.
    form.Tag = 1;
    form.DrawStrokeRange(otherCanvas, other.x, other.y, other.strokeCount, other.pointCount, 1, 2);
  };
  Draw(1, 4);
  // Outer stroke 1, the nested drawing's stroke, then outer strokes 2 and 3.
  EXPECT_EQ(Sleeps(), Pauses({{10}, {19}, {18}, {10}}));
  EXPECT_EQ((std::vector<int>{1, 2, 1, 1}), depths);
  EXPECT_EQ(form.Tag, 0);
  EXPECT_EQ(form.DrawingDepth, 0);
  EXPECT_EQ(PixelAt(image, 25, 90), Rgb(clBlack));
}

TEST_F(Drawing, LaterStrokesReadTheSlotsAsTheyAreThen) {
  // A model loaded while this one waits between strokes replaces the
  // arrays; the drawing goes on with what they then hold.
  trace.Stroke({{10, 10}, {40, 10}}).Stroke({{10, 50}, {40, 50}});
  tp.pacer.onProcessMessages = [this] {
    tp.pacer.onProcessMessages = nullptr;
    trace.y[1][0] = trace.y[1][1] = 200;
  };
  Draw(1, 3);
  EXPECT_EQ(PixelAt(image, 25, 50), qRgb(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 25, 200), Rgb(clBlack));
}

// The drawing measures by the model box, even on another canvas.
TEST_F(Drawing, WhitensTheModelBoxAreaOnAnyCanvas) {
  SizeModelBox(300, 200);
  trace.Stroke({{10, 10}, {40, 10}});
  Replay();
  EXPECT_EQ(PixelAt(image, 299, 199), qRgb(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 310, 100), qRgb(0, 255, 0));
  EXPECT_EQ(PixelAt(image, 100, 210), qRgb(0, 255, 0));
  EXPECT_EQ(canvas.Pen.Width, 6);
}

}  // namespace
