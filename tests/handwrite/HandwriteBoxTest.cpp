// The handwriting box driven by real Qt mouse events, read back from the
// pixels of its display and of its backing bitmap.
#include "app/TForm1.h"
#include "handwrite/THandwriteBox.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kDarkRed = 0xFFC40000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kSilver = 0xFFC0C0C0;

class Pen {
 public:
  explicit Pen(QWidget* target) : target_(target) {}
  void Down(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    held_ |= button;
    QTest::mousePress(target_, button, {}, p);
  }
  void Move(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, target_->mapToGlobal(p), Qt::NoButton, held_, {});
    QCoreApplication::sendEvent(target_, &move);
  }
  void Up(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    held_ &= ~Qt::MouseButtons(button);
    QTest::mouseRelease(target_, button, {}, p);
  }
  void Stroke(QPoint from, QPoint to) {
    Down(from);
    Move(to);
    Up(to);
  }

 private:
  QWidget* target_;
  Qt::MouseButtons held_;
};

class HandwriteBox : public ::testing::Test {
 protected:
  void Make(int width, int height) {
    box = new THandwriteBox(&host);
    host.resize(width + 20, height + 20);
    box->setGeometry(0, 0, width, height);
    host.show();
    QCoreApplication::processEvents();
  }
  QRgb Display(int x, int y) const { return box->PaintBox->Image().pixel(x, y); }
  QRgb Backing(int x, int y) const { return box->Bitmap->Image.pixel(x, y); }

  QWidget host;
  THandwriteBox* box = nullptr;
};

TEST_F(HandwriteBox, TapStoresOnePointDrawsNothingAndIsNotCounted) {
  Make(384, 384);
  Pen pen(box->PaintBox);
  pen.Down({50, 60});
  pen.Up({50, 60});
  EXPECT_EQ(box->StrokeCount, 0);
  EXPECT_EQ(box->PointCount[0], 1);
  EXPECT_EQ(box->StrokeX[0][0], 50);
  EXPECT_EQ(box->StrokeY[0][0], 60);
  EXPECT_EQ(Display(50, 60), kWhite);
  // The next pen-down reuses the slot.
  pen.Stroke({10, 10}, {20, 10});
  EXPECT_EQ(box->StrokeCount, 1);
  EXPECT_EQ(box->StrokeX[0][0], 10);
}

TEST_F(HandwriteBox, RightButtonStartsNoStrokeButItsReleaseClosesTheSlot) {
  Make(384, 384);
  Pen pen(box->PaintBox);
  pen.Down({100, 100}, Qt::RightButton);
  pen.Move({150, 100});
  EXPECT_EQ(Display(125, 100), kWhite);
  pen.Up({150, 100}, Qt::RightButton);
  EXPECT_EQ(box->StrokeCount, 0);

  // A left stroke in progress, then a right release: the slot already holds
  // two points, so the release counts it.
  pen.Down({10, 10});
  pen.Move({30, 10});
  pen.Up({30, 10}, Qt::RightButton);
  EXPECT_EQ(box->StrokeCount, 1);
}

struct StepCase {
  int dx, dy;  // one step; squared length dx² + dy²
  QRgb colour;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << "d=" << c.dx * c.dx + c.dy * c.dy;
}

class SpeedColour : public HandwriteBox, public ::testing::WithParamInterface<StepCase> {};

// In a box 384 wide the threshold is 25: up to 12 red, 13 to 24 dark red,
// 25 and more black. The bitmap holds the pen colour (black) only.
TEST_P(SpeedColour, OfOneStepOnTheDisplayOnly) {
  Make(384, 384);
  const StepCase& c = GetParam();
  Pen pen(box->PaintBox);
  const QPoint from(100, 100);
  const QPoint to = from + QPoint(c.dx * 4, c.dy * 4);
  // A long slow stroke of repeated steps, so the middle of it is solid.
  pen.Down(from);
  for (int i = 1; i <= 4; ++i) pen.Move(from + QPoint(c.dx * i, c.dy * i));
  pen.Up(to);
  const QPoint middle = from + QPoint(c.dx * 2, c.dy * 2);
  EXPECT_EQ(Display(middle.x(), middle.y()), c.colour);
  EXPECT_EQ(Backing(middle.x(), middle.y()), kBlack);
  EXPECT_EQ(box->PointCount[0], 5);
}

INSTANTIATE_TEST_SUITE_P(Table, SpeedColour,
                         ::testing::Values(StepCase{1, 0, kRed}, StepCase{3, 0, kRed},
                                           StepCase{3, 1, kRed}, StepCase{3, 2, kDarkRed},
                                           StepCase{4, 2, kDarkRed}, StepCase{5, 0, kBlack},
                                           StepCase{4, 3, kBlack}, StepCase{9, 0, kBlack}));

TEST_F(HandwriteBox, NarrowBoxDrawsEveryStepBlack) {
  Make(14, 200);
  Pen pen(box->PaintBox);
  pen.Down({5, 50});
  for (int y = 51; y <= 60; ++y) pen.Move({5, y});
  pen.Up({5, 60});
  EXPECT_EQ(Display(5, 55), kBlack);
}

TEST_F(HandwriteBox, PointsPastAThousandAreDrawnButNotStored) {
  Make(384, 384);
  Pen pen(box->PaintBox);
  pen.Down({10, 10});
  for (int i = 1; i < 1100; ++i) pen.Move({10 + (i % 300), 10 + i / 300 * 20});
  pen.Up({0, 0});
  EXPECT_EQ(box->StrokeCount, 1);
  EXPECT_EQ(box->PointCount[0], 1000);
  EXPECT_EQ(box->StrokeX[0][999], 10 + 999 % 300);
  // The last moves, past the thousandth point, still reached the display.
  EXPECT_NE(Display(10 + 1099 % 300 - 1, 10 + 1099 / 300 * 20), kWhite);
}

TEST_F(HandwriteBox, StrokePastTheCapacityIsDrawnButNotStored) {
  Make(384, 384);
  Pen pen(box->PaintBox);
  for (int s = 0; s < kMaxStrokes; ++s) pen.Stroke({10, 10 + s * 14}, {60, 10 + s * 14});
  EXPECT_EQ(box->StrokeCount, kMaxStrokes);
  const int xBefore = box->StrokeX[kMaxStrokes - 1][0];
  pen.Stroke({200, 50}, {300, 50});
  pen.Stroke({200, 90}, {300, 90});
  EXPECT_EQ(box->StrokeCount, kMaxStrokes);
  EXPECT_EQ(box->StrokeX[kMaxStrokes - 1][0], xBefore);
  EXPECT_EQ(Display(250, 50), kBlack);
  EXPECT_EQ(Backing(250, 90), kBlack);
}

TEST_F(HandwriteBox, RepaintShowsTheBackingBitmapInThePenColour) {
  Make(384, 384);
  Pen pen(box->PaintBox);
  pen.Down({100, 100});
  for (int i = 1; i <= 10; ++i) pen.Move({100 + i, 100});  // slow: red
  pen.Up({110, 100});
  ASSERT_EQ(Display(105, 100), kRed);
  box->resize(383, 384);  // a resize repaints the box from its bitmap
  QCoreApplication::processEvents();
  EXPECT_EQ(Display(105, 100), kBlack);
  box->ClearStrokes();
  EXPECT_EQ(box->StrokeCount, 0);
  EXPECT_EQ(Backing(105, 100), kWhite);
}

TEST(PrepareWriteBox, FramesAndCrossesA300Box) {
  TestPlatform tp;
  TempHome home;
  TForm1 form(tp.platform);
  form.show();
  QCoreApplication::processEvents();  // the window settles at its size first
  form.WriteBox->setGeometry(10, 10, 300, 300);
  form.WriteBox->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(form.WriteBox->PaintBox->Image().width(), 300);
  form.PB->Canvas()->Pen.Width = 7;
  form.WriteBox->StrokeCount = 3;
  form.PrepareWriteBox();

  const QImage& image = form.WriteBox->PaintBox->Image();
  for (int i = 0; i <= 298; i += 37) {
    EXPECT_EQ(image.pixel(0, i), kBlack) << i;
    EXPECT_EQ(image.pixel(298, i), kBlack) << i;
    EXPECT_EQ(image.pixel(i, 0), kBlack) << i;
    EXPECT_EQ(image.pixel(i, 298), kBlack) << i;
  }
  EXPECT_EQ(image.pixel(299, 150), kWhite);
  EXPECT_EQ(image.pixel(149, 20), kSilver);
  EXPECT_EQ(image.pixel(20, 149), kSilver);
  EXPECT_EQ(image.pixel(149, 149), kSilver);
  EXPECT_EQ(image.pixel(100, 100), kWhite);
  EXPECT_EQ(form.WriteBox->StrokeCount, 0);
  EXPECT_EQ(form.WriteBox->PenWidth, 7);
  EXPECT_TRUE(form.WriteBox->isEnabled());
  EXPECT_EQ(form.WriteBox->Canvas->Pen.Color, clSilver);
  EXPECT_EQ(form.WriteBox->Canvas->Pen.Width, 1);

  // The frame and guides are on the display only: a repaint drops them.
  form.WriteBox->resize(300, 299);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.WriteBox->PaintBox->Image().pixel(149, 20), kWhite);
}

}  // namespace
