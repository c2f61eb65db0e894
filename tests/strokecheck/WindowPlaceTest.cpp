// Where the 書字チェック window first opens: a table of screens, lesson
// windows and window sizes.
#include "strokecheck/core/WindowPlace.h"

#include <gtest/gtest.h>

using namespace strokecheck;

namespace {

// The lesson at a full screen of `w` × `h`: its left column of controls,
// the top controls, the prompt buttons, the two squares, the replay panel.
std::vector<QRect> Lesson(QPoint at, int w, int h) {
  const int s = h / 2, top = (h - s) / 2;
  std::vector<QRect> controls{QRect(0, 0, 250, 630), QRect(0, 0, 240, 125), QRect(w / 2 - 225, 70, 550, 70),
                              QRect(w / 2 - 225, 220, 550, 70), QRect(w / 2 - s - 20, top, s, s),
                              QRect(w / 2 + 20, top, s, s), QRect(1040, 162, 121, 135)};
  for (QRect& c : controls) c.translate(at);
  return controls;
}

struct PlaceCase {
  const char* name;
  std::vector<ScreenArea> screens;
  std::vector<QRect> lesson;
  QSize wanted, smallest;
  QRect expected;  // empty: only "covers nothing" is checked
  bool coversNothing;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class FirstPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FirstPlace, CoversTheLeastOfTheLesson) {
  const PlaceCase& c = GetParam();
  const QRect place = FirstWindowPlace(c.screens, c.lesson, c.wanted, c.smallest);
  EXPECT_TRUE(place.size() == c.wanted.boundedTo(place.size()) || place.size() == c.smallest);
  bool onAScreen = false;
  for (const ScreenArea& screen : c.screens) onAScreen |= screen.available.contains(place);
  EXPECT_TRUE(onAScreen) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  if (c.coversNothing) EXPECT_EQ(CoveredArea(place, c.lesson), 0);
  if (!c.expected.isEmpty())
    EXPECT_EQ(place, c.expected) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  // No place tried covers less: every place on the lesson's screen at
  // either size, on a grid.
  for (const ScreenArea& screen : c.screens) {
    if (!screen.holdsTheLesson) continue;
    for (const QSize size : {c.wanted, c.smallest})
      for (int x = screen.available.left(); x + size.width() <= screen.available.right() + 1; x += 16)
        for (int y = screen.available.top(); y + size.height() <= screen.available.bottom() + 1; y += 16)
          if (CoveredArea(QRect(QPoint(x, y), size), c.lesson) < CoveredArea(place, c.lesson)) {
            ADD_FAILURE() << "covers less at " << x << "," << y;
            return;
          }
  }
}

const QSize kWanted(910, 450), kSmallest(600, 300);

INSTANTIATE_TEST_SUITE_P(
    Table, FirstPlace,
    ::testing::Values(
        // A second screen, right of the lesson's or left of it: taken, the
        // window at its wanted size at that screen's bottom right.
        PlaceCase{"second_screen_right",
                  {{QRect(0, 0, 1366, 728), true}, {QRect(1366, 0, 1920, 1040), false}},
                  Lesson({0, 0}, 1366, 768), kWanted, kSmallest, QRect(QPoint(1366 + 1920 - 910, 1040 - 450), kWanted), true},
        PlaceCase{"second_screen_left_and_lesson_on_the_right",
                  {{QRect(-1280, 0, 1280, 984), false}, {QRect(0, 0, 1920, 1040), true}},
                  Lesson({0, 0}, 1920, 1080), kWanted, kSmallest, QRect(QPoint(-910, 984 - 450), kWanted), true},
        // One screen of 2560 × 1440: below the squares there is room for
        // the smallest window.
        PlaceCase{"one_screen_2560", {{QRect(0, 0, 2560, 1400), true}}, Lesson({0, 0}, 2560, 1440), kWanted,
                  kSmallest, QRect(), true},
        // 1920 × 1080 and 1366 × 768: nowhere free; the least covered place.
        PlaceCase{"one_screen_1920", {{QRect(0, 0, 1920, 1040), true}}, Lesson({0, 0}, 1920, 1080), kWanted,
                  kSmallest, QRect(), false},
        PlaceCase{"one_screen_1366", {{QRect(0, 0, 1366, 728), true}}, Lesson({0, 0}, 1366, 768), kWanted,
                  kSmallest, QRect(), false},
        // The lesson's window not maximized, at the top left of a big
        // screen: the window beside it, at its wanted size.
        PlaceCase{"lesson_window_smaller_than_the_screen", {{QRect(0, 0, 2560, 1400), true}},
                  Lesson({0, 0}, 1225, 554), kWanted, kSmallest, QRect(QPoint(2560 - 910, 1400 - 450), kWanted), true},
        // A screen smaller than the window: it fits the screen.
        PlaceCase{"screen_smaller_than_the_window", {{QRect(0, 0, 800, 400), true}}, {}, kWanted, kSmallest,
                  QRect(0, 0, 800, 400), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
