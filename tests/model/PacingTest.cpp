// The pacing arithmetic of the drawings, measured by the model box's width.
#include "model/core/Pacing.h"

#include <gtest/gtest.h>
#include <climits>
#include <ostream>

namespace {

// The PaceUnits expected for one model box width. In every row, penWidth is width div 50, u is
// width div 260, b is 10 × u and t is width div 15. For example, width 384 gives 7, 1, 10 and 25.
struct UnitsCase {
  int width;
  int penWidth, u, b;
  double t;
};
void PrintTo(const UnitsCase& c, std::ostream* os) { *os << "width " << c.width; }

class PaceUnitsTable : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(PaceUnitsTable, DerivedFromTheWidth) {
  const UnitsCase& c = GetParam();
  const PaceUnits units = PaceUnitsFor(c.width);
  EXPECT_EQ(units.penWidth, c.penWidth);
  EXPECT_EQ(units.u, c.u);
  EXPECT_EQ(units.b, c.b);
  // Exact comparison of a double: each t in the table is a whole number.
  EXPECT_EQ(units.t, c.t);
}

INSTANTIATE_TEST_SUITE_P(Widths, PaceUnitsTable,
                         ::testing::Values(UnitsCase{384, 7, 1, 10, 25}, UnitsCase{520, 10, 2, 20, 34},
                                           UnitsCase{260, 5, 1, 10, 17}, UnitsCase{259, 5, 0, 0, 17},
                                           UnitsCase{49, 0, 0, 0, 3}, UnitsCase{15, 0, 0, 0, 1},
                                           UnitsCase{14, 0, 0, 0, 0}));

// A squared-step sum `acc` at a given width, whether it earns a colour, and if it does, the colour
// and the pause.
struct ChoiceCase {
  const char* name;
  int width;
  double acc;
  bool due;
  TColor color;
  int pauseMs;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class PaceChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PaceChoiceTable, ColourAndPause) {
  const ChoiceCase& c = GetParam();
  const PaceUnits units = PaceUnitsFor(c.width);
  // In every row a colour is due once acc reaches u²: at width 520 that is 4, and at 259 (u = 0)
  // it is any acc, even 0.
  EXPECT_EQ(ColourDue(c.acc, units), c.due);
  if (!c.due) return;
  // In the table, red is chosen below t/2, dark red from t/2 up to t, and black from t on. The
  // pause is trunc(b + b × (t − acc) / t) below t and b from t on. This makes it 0 whenever u is
  // 0.
  const PaceChoice choice = ChoosePace(c.acc, units);
  EXPECT_EQ(choice.color, c.color);
  EXPECT_EQ(choice.pauseMs, c.pauseMs);
}

const ChoiceCase kChoices[] = {
    // Width 384: u = 1, b = 10, t = 25.
    {"w384_nothing_moved", 384, 0, false, 0, 0},
    {"w384_one_pixel", 384, 1, true, clRed, 19},            // 10 + 10 × 24 / 25 = 19.6
    {"w384_two_pixels", 384, 4, true, clRed, 18},           // 10 + 10 × 21 / 25 = 18.4
    {"w384_just_below_half_t", 384, 12, true, clRed, 15},   // 15.2
    {"w384_half_t_is_dark_red", 384, 12.5, true, clDarkRed, 15},
    {"w384_just_below_t", 384, 24, true, clDarkRed, 10},    // 10.4
    {"w384_t_is_black", 384, 25, true, clBlack, 10},
    {"w384_long_step", 384, 400, true, clBlack, 10},
    // Width 520: u = 2, b = 20, t = 34; a colour only once the steps sum to 4.
    {"w520_below_u_squared", 520, 3, false, 0, 0},
    {"w520_u_squared", 520, 4, true, clRed, 37},            // 20 + 20 × 30 / 34 = 37.6
    {"w520_half_t", 520, 17, true, clDarkRed, 30},
    // Width 259: u = 0, a colour at every point and no pause.
    {"w259_zero_step", 259, 0, true, clRed, 0},
    {"w259_long_step", 259, 100, true, clBlack, 0},
};

INSTANTIATE_TEST_SUITE_P(Steps, PaceChoiceTable, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The second pair differs by 4e9 in x, whose square, 1.6e19, is beyond a 64-bit signed integer.
// The sum must therefore come back as a floating value to match.
TEST(SquaredStep, WideCoordinatesDoNotOverflow) {
  EXPECT_EQ(SquaredStep(0, 0, 3, 4), 25);
  EXPECT_EQ(SquaredStep(-2000000000, 0, 2000000000, 0), 1.6e19);
}

// A trace's stroke count and a range first..end, where end is excluded (1..3 is two strokes), and
// the number of strokes drawn.
struct RangeCase {
  int strokeCount, first, end, strokes;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.strokeCount << " strokes, range " << c.first << ".." << c.end;
}

class StrokeRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StrokeRange, StopsAtTheTraceAndItsSlots) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(StrokesInRange(c.strokeCount, c.first, c.end), c.strokes);
}

// The count is capped by both the trace's strokes and kMaxStrokes, never goes below 0, and a first
// below 1 counts from stroke 1. The INT_MIN and INT_MAX rows would overflow a plain end − first.
INSTANTIATE_TEST_SUITE_P(Ranges, StrokeRange,
                         ::testing::Values(RangeCase{5, 1, 6, 5}, RangeCase{5, 1, 3, 2},
                                           RangeCase{5, 1, 1, 0}, RangeCase{2, 1, 9, 2},
                                           RangeCase{kMaxStrokes, 1, 40, kMaxStrokes},
                                           RangeCase{kMaxStrokes + 6, 1, 40, kMaxStrokes}, RangeCase{3, 1, 0, 0},
                                           RangeCase{0, 1, 5, 0},
                                           // Ends from a registration file can be any whole number.
                                           RangeCase{5, 1, INT_MIN, 0}, RangeCase{5, INT_MIN, INT_MAX, 5},
                                           RangeCase{5, INT_MAX, INT_MIN, 0}));

}  // namespace
