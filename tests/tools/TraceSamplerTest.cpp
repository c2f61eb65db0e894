// The pacing of sampled strokes: where the pen is slow and fast, and what
// the program's model drawing on a 384-pixel panel makes of it.
#include "ModelPacing.h"
#include "StrokeSampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A path of straight pieces through the given points (pixels of the 260
// square).
SubPath Polyline(std::vector<PathPoint> points) {
  // Each straight piece becomes a cubic with its controls at one and two thirds of the way. The
  // curve is then the straight line itself, covered evenly as its parameter runs.
  SubPath path{points[0], {}};
  for (size_t i = 1; i < points.size(); ++i) {
    const PathPoint a = points[i - 1], b = points[i];
    path.pieces.push_back({a, {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3},
                           {a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3}, b});
  }
  return path;
}

// The length of each step between consecutive sampled points, which these tests read as the pen's
// speed.
std::vector<double> Steps(const std::vector<PathPoint>& points) {
  std::vector<double> steps;
  for (size_t i = 1; i < points.size(); ++i)
    steps.push_back(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
  return steps;
}

// The sampled stroke as a one-stroke model trace, drawn on a 384 panel.
PacedStroke PaceAt384(const std::vector<PathPoint>& points) {
  TraceStroke stroke;
  // Times 15 turns the 260-pixel square into the 0..3900 file units (260 × 15 = 3900), rounded to
  // whole units as a model trace holds them.
  for (const PathPoint& p : points) stroke.push_back({int(std::lround(p.x * 15)), int(std::lround(p.y * 15))});
  return PaceModel({stroke}, 384)[0];
}

// A horizontal line from x 30 to 230 at y 130.
const SubPath kLongLine = Polyline({{30, 130}, {230, 130}});  // 200 pixels across

TEST(StrokeSampler, AStraightStopIsSlowAtBothEndsAndFastBetween) {
  const std::vector<PathPoint> points = SampleStroke(kLongLine, StyleOfType("㇐"));
  EXPECT_EQ(points.front(), kLongLine.start);
  EXPECT_EQ(points.back(), kLongLine.pieces.back().p3);
  const std::vector<double> steps = Steps(points);
  // Slow is a step under 2 pixels; the cruise in the middle is expected between 4 and 6.
  EXPECT_LT(steps.front(), 2.0);
  EXPECT_LT(steps.back(), 2.0);
  const double fastest = *std::max_element(steps.begin(), steps.end());
  EXPECT_GE(fastest, 4.0);
  EXPECT_LE(fastest, 6.0);
  // Speeds rise to the cruise and fall from it, with no dip between.
  const size_t peak = size_t(std::max_element(steps.begin(), steps.end()) - steps.begin());
  // The 1e-6 allowance lets equal steps along a flat cruise pass despite rounding.
  for (size_t i = 1; i <= peak; ++i) EXPECT_GE(steps[i], steps[i - 1] - 1e-6) << "step " << i;
  for (size_t i = peak + 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-6) << "step " << i;
}

TEST(StrokeSampler, ASweepStaysFastToItsEnd) {
  const std::vector<double> steps = Steps(SampleStroke(kLongLine, StyleOfType("㇒")));
  EXPECT_LT(steps.front(), 2.0);
  EXPECT_GE(steps.back(), 4.0);
}

TEST(StrokeSampler, ACornerSlowsThePen) {
  // ㇕: across, then a sharp turn down.
  const SubPath turn = Polyline({{40, 60}, {200, 60}, {200, 220}});
  const std::vector<PathPoint> points = SampleStroke(turn, StyleOfType("㇕a"));
  const std::vector<double> steps = Steps(points);
  // The sampled point closest to the corner at (200, 60). Steps split there into those before and
  // those from it on.
  size_t nearest = 0;  // the point nearest the corner
  for (size_t i = 0; i < points.size(); ++i)
    if (std::hypot(points[i].x - 200, points[i].y - 60) < std::hypot(points[nearest].x - 200, points[nearest].y - 60))
      nearest = i;
  EXPECT_LT(steps[nearest], 2.0);
  const double fastestBefore = *std::max_element(steps.begin(), steps.begin() + long(nearest));
  const double fastestAfter = *std::max_element(steps.begin() + long(nearest), steps.end());
  EXPECT_GE(fastestBefore, 4.0);
  EXPECT_GE(fastestAfter, 4.0);
}

TEST(StrokeSampler, AHookSlowsIntoItsTurnThenFlicksOut) {
  // ㇚: down, then a short flick up to the left.
  const SubPath hook = Polyline({{130, 30}, {130, 200}, {112, 186}});
  const std::vector<PathPoint> line = EvenPolyline(hook);
  const double turnAt = HookTurnAt(line);
  // The down stroke runs from y 30 to 200, so the turn lies about 170 pixels along the evened
  // line, within 3.
  EXPECT_NEAR(turnAt, 170.0, 3.0);
  const std::vector<PathPoint> points = SampleStroke(hook, StyleOfType("㇚"));
  const std::vector<double> steps = Steps(points);
  size_t turn = 0;
  while (points[turn].y < 199) ++turn;
  EXPECT_LT(std::min(steps[turn - 1], steps[turn]), 2.0);
  EXPECT_GE(steps.back(), 3.5);
}

TEST(StrokeSampler, AStraightLineHasNoHookTurn) {
  // A negative result stands for no hook turn found.
  EXPECT_LT(HookTurnAt(EvenPolyline(kLongLine)), 0);
}

// What the model drawing on a 384 panel shows for each kind of stroke: the
// colour of its first and last pieces and how long its pauses take.
struct PacingCase {
  const char* name;
  SubPath path;
  const char* type;
  TColor last;
  int fromMs, toMs;
};

void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

// Every case expects the first piece red. Stops and turns and the dot also end red, while sweeps
// and the hook end black. The last two numbers bound the stroke's total pause in milliseconds.
const PacingCase kPacing[] = {
    {"long stop", kLongLine, "㇐", clRed, 300, 1000},
    {"long sweep", kLongLine, "㇒", clBlack, 300, 1000},
    {"short stop", Polyline({{100, 100}, {150, 100}}), "㇐a", clRed, 150, 500},
    {"short sweep", Polyline({{100, 100}, {70, 130}}), "㇒", clBlack, 100, 500},
    {"hook", Polyline({{130, 30}, {130, 200}, {112, 186}}), "㇚", clBlack, 300, 1000},
    {"turn", Polyline({{70, 70}, {190, 70}, {190, 190}}), "㇕", clRed, 400, 1000},
    {"dot", Polyline({{120, 100}, {132, 112}}), "㇔", clRed, 100, 400},
};

class StrokePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(StrokePacing, ColoursAndDuration) {
  const PacingCase& c = GetParam();
  const PacedStroke paced = PaceAt384(SampleStroke(c.path, StyleOfType(c.type)));
  ASSERT_FALSE(paced.colours.empty());
  EXPECT_EQ(paced.colours.front(), clRed) << "the pen comes down slowly";
  EXPECT_EQ(paced.colours.back(), c.last);
  EXPECT_GE(paced.pauseMs, c.fromMs);
  EXPECT_LE(paced.pauseMs, c.toMs);
}

// The same replacement of non-alphanumeric bytes by '_' as for case names elsewhere, so each case
// has a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Table, StrokePacing, ::testing::ValuesIn(kPacing), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

struct StyleCase {
  const char* type;
  StrokeEnding ending;
  bool dot;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.type; }

// The table expects trailing letters such as a or b to leave the style unchanged. Where a type
// holds a slash, the part before it decides: "㇔/㇏" is a dot, "㇒/㇚" a sweep. An empty type is a
// stop, not a dot.
const StyleCase kStyles[] = {
    {"㇐", StrokeEnding::Stop, false},   {"㇑a", StrokeEnding::Stop, false},  {"㇕b", StrokeEnding::Stop, false},
    {"㇔", StrokeEnding::Stop, true},    {"㇔/㇏", StrokeEnding::Stop, true}, {"㇒", StrokeEnding::Sweep, false},
    {"㇏a", StrokeEnding::Sweep, false}, {"㇀/㇐", StrokeEnding::Sweep, false}, {"㇇", StrokeEnding::Sweep, false},
    {"㇒/㇚", StrokeEnding::Sweep, false}, {"㇚", StrokeEnding::Hook, false}, {"㇆a", StrokeEnding::Hook, false},
    {"㇟", StrokeEnding::Hook, false},   {"㇙", StrokeEnding::Hook, false},  {"", StrokeEnding::Stop, false},
};

class StrokeStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StrokeStyles, FromTheType) {
  const StrokeStyle style = StyleOfType(GetParam().type);
  EXPECT_EQ(style.ending, GetParam().ending);
  EXPECT_EQ(style.dot, GetParam().dot);
}

// No name generator is given, so gtest names these cases by their index in the table.
INSTANTIATE_TEST_SUITE_P(Table, StrokeStyles, ::testing::ValuesIn(kStyles));

}  // namespace
