// The tool's copy of the model drawing's arithmetic, on the numbers the
// program's drawing is known to give.
#include "ModelPacing.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelPacing, ScalesFileUnitsToThePanel) {
  const std::vector<TraceStroke> trace{{{1950, 3899}, {0, 14}, {15, 15}}};
  const auto at384 = ScaleForPanel(trace, 384);
  EXPECT_EQ(at384[0][0].x, 192);
  EXPECT_EQ(at384[0][0].y, 382);
  EXPECT_EQ(at384[0][1].x, 0);
  EXPECT_EQ(at384[0][1].y, 0);
  EXPECT_EQ(at384[0][2].x, 1);
  EXPECT_EQ(ScaleForPanel(trace, 520)[0][0].x, 260);
  EXPECT_EQ(ScaleForPanel(trace, 200)[0][2].x, 0);
}

// One stroke of single steps of the given panel-pixel length along x, on
// a 520 panel (scale exactly 2: u = 2, b = 20 ms, t = 34).
PacedStroke StepsAt520(std::initializer_list<int> stepsInPanelPixels) {
  TraceStroke stroke{{0, 0}};
  int x = 0;
  for (int step : stepsInPanelPixels) {
    x += step * 15 / 2;
    stroke.push_back({x, 0});
  }
  return PaceModel({stroke}, 520)[0];
}

TEST(ModelPacing, ChoosesAColourOnceTheStepsReachTheUnit) {
  // 2 px: acc 4 = u², red, pause trunc(20 + 20 × 30/34) = 37 ms.
  // 4 px: acc 16 < 17, red, 20 + 20 × 18/34 = 30 ms.
  // 6 px: acc 36 >= 34, black, 20 ms. 0 px: no choice, colour kept.
  const PacedStroke paced = StepsAt520({2, 4, 6, 0});
  EXPECT_EQ(paced.colours, (std::vector<TColor>{clRed, clRed, clBlack, clBlack}));
  EXPECT_EQ(paced.pauseMs, 37 + 30 + 20);
}

TEST(ModelPacing, AtA384PanelPausesAndColours) {
  // u = 1, b = 10, t = 25: a step summing to 4 pauses 18 ms and draws red;
  // 16 is dark red; 25 and more black, 10 ms.
  const std::vector<TraceStroke> trace{{{0, 0}, {0, 22 * 15}, {0, 0}}};  // 22 px at 260 is 32 at 384
  const PacedStroke long_ = PaceModel(trace, 384)[0];
  EXPECT_EQ(long_.colours, (std::vector<TColor>{clBlack, clBlack}));
  EXPECT_EQ(long_.pauseMs, 20);
  // x 0 -> 2 pixels of 260 is 0 -> 2 at 384: 4, red, trunc(10 + 10×21/25)
  // = 18 ms; then 2 -> 3 is 2 -> 4: 4 again; then 3 -> 6 is 4 -> 8: 16,
  // dark red, trunc(10 + 10×9/25) = 13 ms.
  const std::vector<TraceStroke> small{{{0, 0}, {30, 0}, {45, 0}, {90, 0}}};
  const PacedStroke paced = PaceModel(small, 384)[0];
  EXPECT_EQ(paced.colours, (std::vector<TColor>{clRed, clRed, clDarkRed}));
  EXPECT_EQ(paced.pauseMs, 18 + 18 + 13);
}

TEST(ModelPacing, ThePenColourCarriesIntoTheNextStroke) {
  // The second stroke's first step rounds to nothing, so its first piece
  // keeps the red of the first stroke's last choice.
  const std::vector<TraceStroke> trace{{{0, 0}, {30, 0}}, {{300, 300}, {305, 300}, {600, 300}}};
  const std::vector<PacedStroke> paced = PaceModel(trace, 384);
  EXPECT_EQ(paced[0].colours, (std::vector<TColor>{clRed}));
  EXPECT_EQ(paced[1].colours, (std::vector<TColor>{clRed, clBlack}));
}

}  // namespace
