#pragma once
// How the correct-rate chart shows many lessons: one point per lesson while
// they are few, otherwise one per week, or per month when even the weeks are
// too many to tell apart; and which dates the axis names, each once.
#include "progress/core/ProgressSummary.h"

#include <QString>
#include <vector>

namespace progress {

enum class ChartGrain { Lesson, Week, Month };

// Beyond this many lessons the chart shows weeks; beyond this many weeks
// with lessons, months.
constexpr int kMostLessonsShownOneByOne = 40;
constexpr int kMostWeeksShownOneByOne = 40;

ChartGrain GrainFor(const std::vector<LessonTally>& lessons);

// The lessons (oldest first) summed per period of `grain`: each point's
// time is the start of its period (a week starts on Monday), its
// lessonCount the lessons in it. At ChartGrain::Lesson, the lessons as
// they are.
std::vector<LessonTally> GroupLessons(const std::vector<LessonTally>& lessons, ChartGrain grain);

// A point's date as the axis writes it: the day (of the lesson, or the
// week's Monday followed by 〜), or the month.
QString AxisDateText(const QDateTime& when, ChartGrain grain);
// The chart's heading for the grain: 正答率の推移（記録ごと／週ごと／月ごと）.
QString ChartTitle(ChartGrain grain);

// Which points' dates the axis shows, given where each point stands along
// it (`positions`, in order) and their date texts: a date only once (a day
// with several lessons is named at its first), and none closer to the one
// before than `spacing`.
std::vector<size_t> AxisLabelPoints(const std::vector<double>& positions, const QStringList& texts, double spacing);

}  // namespace progress
