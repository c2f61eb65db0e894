// Stroke numbers of the check window's drawings, placed apart: on the
// shipped traces of kanji whose strokes start close together (海 6 and 7,
// 右 3 and 4, 議 5 and 6), alone and beside a writing's numbers.
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/NumberPlaces.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace strokecheck;

namespace {

// A number box in a drawing 300 pixels square: bold digits of 16 pixels.
constexpr NumberLabel kLabel{21.0 / 300, 20.0 / 300, 21.0 / 300};

std::vector<Polyline> UnitModel(const char* kanji) {
  std::vector<Polyline> strokes = ReadTraceFile(SourcePath(QStringLiteral("traces/%1.txt").arg(QString::fromUtf8(kanji))));
  for (Polyline& stroke : strokes)
    for (Point& p : stroke) p = (1 / kModelFileBoxWidth) * p;
  return strokes;
}

struct Crowded {
  const char* kanji;
  int first, second;  // stroke numbers whose starts lie close together
};

void PrintTo(const Crowded& c, std::ostream* os) { *os << c.kanji; }

class NumberPlacesOnTraces : public ::testing::TestWithParam<Crowded> {};

void ExpectApartAndNearTheirStarts(const std::vector<Polyline>& strokes, const std::vector<Point>& places) {
  ASSERT_EQ(places.size(), strokes.size());
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_LE(Distance(places[i], strokes[i].front()),
              kNumberDistances[std::size(kNumberDistances) - 1] * kLabel.offset + 1e-9)
        << "number " << i + 1;
    EXPECT_GE(places[i].x - kLabel.width / 2, -1e-9);
    EXPECT_LE(places[i].x + kLabel.width / 2, 1 + 1e-9);
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(NumbersOverlap(places[i], places[j], kLabel)) << "numbers " << j + 1 << " and " << i + 1;
  }
}

TEST_P(NumberPlacesOnTraces, ModelNumbersStandApart) {
  const std::vector<Polyline> model = UnitModel(GetParam().kanji);
  ASSERT_GE(int(model.size()), GetParam().second);
  // The fixture shows the fault: numbers put at one fixed side of each start
  // meet for these two strokes.
  const Point shift{-kLabel.offset, kLabel.offset};
  EXPECT_TRUE(NumbersOverlap(model[size_t(GetParam().first - 1)].front() + shift,
                             model[size_t(GetParam().second - 1)].front() + shift, kLabel));
  ExpectApartAndNearTheirStarts(model, NumberPlaces(model, kLabel));
}

// The writing drawing numbers the model's strokes and the child's; a good
// writing starts its strokes where the model does.
TEST_P(NumberPlacesOnTraces, ModelAndWritingNumbersStandApart) {
  std::vector<Polyline> both = UnitModel(GetParam().kanji);
  const std::vector<Polyline> writing = both;
  both.insert(both.end(), writing.begin(), writing.end());
  ExpectApartAndNearTheirStarts(both, NumberPlaces(both, kLabel));
}

INSTANTIATE_TEST_SUITE_P(Crowded, NumberPlacesOnTraces,
                         ::testing::Values(Crowded{"海", 6, 7}, Crowded{"右", 3, 4}, Crowded{"議", 5, 6}));

TEST(NumberPlaces, AloneANumberStandsBeforeItsStartAndAPointlessStrokeGetsNone) {
  // A stroke going right from the middle: its number stands to its left.
  const std::vector<Polyline> strokes{{{0.5, 0.5}, {0.9, 0.5}}, {}};
  const std::vector<Point> places = NumberPlaces(strokes, kLabel);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_NEAR(places[0].x, 0.5 - kLabel.offset, 1e-9);
  EXPECT_NEAR(places[0].y, 0.5, 1e-9);
}

TEST(NumberPlaces, AStartAtTheEdgeKeepsItsNumberInside) {
  const std::vector<Polyline> strokes{{{0.0, 0.0}, {0.0, 0.5}}};
  const Point place = NumberPlaces(strokes, kLabel).front();
  EXPECT_NEAR(place.x, kLabel.width / 2, 1e-9);
  EXPECT_NEAR(place.y, kLabel.height / 2, 1e-9);
}

}  // namespace
