// How the chart groups many lessons and which dates its axis names.
#include "progress/core/ChartGrouping.h"

#include <gtest/gtest.h>

using namespace progress;

namespace {

// Task types start at 1 while byTask starts at 0, so type 1 fills byTask[0]. The lesson's overall
// counts are copied into that one slot.
LessonTally Lesson(QDateTime when, int correct, int tries, int taskType = 1) {
  LessonTally lesson;
  lesson.lessonTime = when;
  lesson.overall.tries = tries;
  lesson.overall.correct = correct;
  lesson.byTask[size_t(taskType - 1)] = lesson.overall;
  return lesson;
}

// `count` lessons, one every `everyDays` days from a Monday.
std::vector<LessonTally> Lessons(int count, int everyDays) {
  std::vector<LessonTally> lessons;
  // 2025-04-07 is a Monday. Every lesson scores 1 correct of 2 at 9:30.
  for (int i = 0; i < count; ++i) lessons.push_back(Lesson(QDateTime(QDate(2025, 4, 7).addDays(i * everyDays), QTime(9, 30)), 1, 2));
  return lessons;
}

// Lesson count picks lesson or week grain, while the span in weeks picks month. 150 lessons every
// 2 days span 299 days, i.e. 43 weeks, and exceed the week limit.
TEST(ChartGrain, ByLessonWhileFewThenByWeekThenByMonth) {
  struct Case {
    int count, everyDays;
    ChartGrain grain;
  } cases[] = {
      {0, 1, ChartGrain::Lesson},
      {kMostLessonsShownOneByOne, 1, ChartGrain::Lesson},
      {kMostLessonsShownOneByOne + 1, 1, ChartGrain::Week},    // 41 days: 6 weeks
      {150, 1, ChartGrain::Week},                               // 22 weeks
      {150, 2, ChartGrain::Month},                              // 43 weeks
      {kMostWeeksShownOneByOne * 7, 1, ChartGrain::Week},       // exactly 40 weeks
      {kMostWeeksShownOneByOne * 7 + 1, 1, ChartGrain::Month},  // a day of the 41st
  };
  for (const Case& c : cases) EXPECT_EQ(GrainFor(Lessons(c.count, c.everyDays)), c.grain) << c.count << " every " << c.everyDays;
}

TEST(GroupLessons, SumsEachWeekFromMondayAndEachMonth) {
  const std::vector<LessonTally> lessons{
      Lesson(QDateTime(QDate(2025, 4, 27), QTime(9, 0)), 1, 2),     // Sunday
      Lesson(QDateTime(QDate(2025, 4, 28), QTime(9, 0)), 2, 2, 5),  // Monday
      Lesson(QDateTime(QDate(2025, 5, 2), QTime(15, 0)), 0, 3),     // Friday, May
  };
  // Sunday 27 April falls in the week of Monday 21 April. Each group is stamped at its Monday's
  // midnight.
  const std::vector<LessonTally> weeks = GroupLessons(lessons, ChartGrain::Week);
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_EQ(weeks[0].lessonTime, QDateTime(QDate(2025, 4, 21), QTime(0, 0)));
  EXPECT_EQ(weeks[0].lessonCount, 1);
  EXPECT_EQ(weeks[1].lessonTime, QDateTime(QDate(2025, 4, 28), QTime(0, 0)));
  EXPECT_EQ(weeks[1].lessonCount, 2);
  // Week of 28 April: tries 2 + 3 = 5 and correct 2 + 0 = 2. byTask[0] holds only the Friday's 3
  // tries, since Monday's lesson is task 5.
  EXPECT_EQ(weeks[1].overall.tries, 5);
  EXPECT_EQ(weeks[1].overall.correct, 2);
  EXPECT_EQ(weeks[1].byTask[0].tries, 3);
  EXPECT_EQ(weeks[1].byTask[4].correct, 2);
  const std::vector<LessonTally> months = GroupLessons(lessons, ChartGrain::Month);
  ASSERT_EQ(months.size(), 2u);
  // April holds the lessons of the 27th and 28th, and May holds one. A month is stamped at its
  // first day's midnight.
  EXPECT_EQ(months[0].lessonTime, QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
  EXPECT_EQ(months[0].lessonCount, 2);
  EXPECT_EQ(months[1].overall.tries, 3);
  // Lesson grain leaves every lesson as its own entry.
  EXPECT_EQ(GroupLessons(lessons, ChartGrain::Lesson).size(), 3u);
  EXPECT_EQ(AxisDateText(months[0].lessonTime, ChartGrain::Month), QStringLiteral("2025/04"));
  EXPECT_EQ(AxisDateText(weeks[0].lessonTime, ChartGrain::Week), QStringLiteral("2025/04/21〜"));
}

TEST(AxisLabels, ADayIsNamedOnceAndLabelsStandApart) {
  struct Case {
    const char* name;
    std::vector<double> positions;
    QStringList texts;
    double spacing;
    std::vector<size_t> shown;
  } cases[] = {
      // Three lessons in one day, spread over the chart by their hours.
      {"one_day", {0, 200, 400}, {"2025/04/07", "2025/04/07", "2025/04/07"}, 80, {0}},
      {"two_days", {0, 150, 300, 450}, {"2025/04/07", "2025/04/07", "2025/04/08", "2025/04/08"}, 80, {0, 2}},
      // Close together: every other one.
      {"crowded", {0, 50, 100, 150, 200}, {"a", "b", "c", "d", "e"}, 80, {0, 2, 4}},
      {"none", {}, {}, 80, {}},
  };
  // A label repeating the last shown text is skipped, as is one closer than `spacing` to the last
  // shown. In crowded: 0 is shown, 50 is skipped, 100 is shown (100 from 0), 150 is skipped, and
  // 200 is shown.
  for (const Case& c : cases) EXPECT_EQ(AxisLabelPoints(c.positions, c.texts, c.spacing), c.shown) << c.name;
}

}  // namespace
