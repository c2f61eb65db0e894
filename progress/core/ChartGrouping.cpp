/*
 * Picks the chart grain from the number of lessons and then of distinct weeks, and sums lessons
 * into one point per week or month. It also writes the axis dates and the title for that grain.
 * AxisLabelPoints then thins the date texts by position, so that none repeats and none crowds the
 * one before.
 */
#include "progress/core/ChartGrouping.h"

#include "progress/core/ProgressTexts.h"

#include <set>

namespace progress {

namespace {

QDate PeriodStart(QDate day, ChartGrain grain) {
  switch (grain) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday (4) moves back 3 days to its
    // Monday.
    case ChartGrain::Week: return day.addDays(1 - day.dayOfWeek());
    case ChartGrain::Month: return QDate(day.year(), day.month(), 1);
    case ChartGrain::Lesson: break;
  }
  return day;
}

void AddTally(ScoreTally& into, const ScoreTally& more) {
  into.tries += more.tries;
  into.correct += more.correct;
  into.wrong += more.wrong;
  into.noResponse += more.noResponse;
}

}  // namespace

ChartGrain GrainFor(const std::vector<LessonTally>& lessons) {
  if (int(lessons.size()) <= kMostLessonsShownOneByOne) return ChartGrain::Lesson;
  std::set<QDate> weeks;
  for (const LessonTally& lesson : lessons) weeks.insert(PeriodStart(lesson.lessonTime.date(), ChartGrain::Week));
  return int(weeks.size()) <= kMostWeeksShownOneByOne ? ChartGrain::Week : ChartGrain::Month;
}

std::vector<LessonTally> GroupLessons(const std::vector<LessonTally>& lessons, ChartGrain grain) {
  if (grain == ChartGrain::Lesson) return lessons;
  std::vector<LessonTally> points;
  for (const LessonTally& lesson : lessons) {
    const QDateTime start(PeriodStart(lesson.lessonTime.date(), grain), QTime(0, 0));
    // Lessons must come oldest first. A lesson joins the last point only when their period starts
    // match, so a lesson out of order would open a second point for the same period.
    if (points.empty() || points.back().lessonTime != start) {
      LessonTally point;
      point.lessonTime = start;
      point.lessonCount = 0;
      points.push_back(point);
    }
    LessonTally& point = points.back();
    point.lessonCount += lesson.lessonCount;
    AddTally(point.overall, lesson.overall);
    // Both byTask arrays are the same fixed size, so walking the point's indexes covers each task
    // type of the lesson.
    for (size_t t = 0; t < point.byTask.size(); ++t) AddTally(point.byTask[t], lesson.byTask[t]);
  }
  return points;
}

QString AxisDateText(const QDateTime& when, ChartGrain grain) {
  switch (grain) {
    case ChartGrain::Week: return ShownDate(when.date()) + QStringLiteral("〜");
    case ChartGrain::Month: return when.toString(QStringLiteral("yyyy/MM"));
    case ChartGrain::Lesson: break;
  }
  return ShownDate(when.date());
}

QString ChartTitle(ChartGrain grain) {
  switch (grain) {
    case ChartGrain::Week: return QStringLiteral("正答率の推移（週ごと）");
    case ChartGrain::Month: return QStringLiteral("正答率の推移（月ごと）");
    case ChartGrain::Lesson: break;
  }
  return QStringLiteral("正答率の推移（記録ごと）");
}

std::vector<size_t> AxisLabelPoints(const std::vector<double>& positions, const QStringList& texts, double spacing) {
  std::vector<size_t> shown;
  std::set<QString> named;
  for (size_t i = 0; i < positions.size() && i < size_t(texts.size()); ++i) {
    if (named.count(texts[int(i)])) continue;
    // Spacing is measured from the last date shown, not from the point before. With positions 0,
    // 10, 15 and 30, distinct texts and spacing 10, points 0, 1 and 3 are named, and 2 is skipped
    // because 15 − 10 < 10.
    if (!shown.empty() && positions[i] - positions[shown.back()] < spacing) continue;
    shown.push_back(i);
    named.insert(texts[int(i)]);
  }
  return shown;
}

}  // namespace progress
