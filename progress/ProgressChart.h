#pragma once
// The correct rate of each lesson over time: one line for all answers and
// one per task type, dates along the bottom. Drawn with QPainter, so the
// same drawing goes onto the screen and into the PDF report.
#include "progress/core/ChartGrouping.h"
#include "progress/core/ProgressSummary.h"

#include <QWidget>
#include <vector>

namespace progress {

// Draws the chart of `lessons` into `area`: one point per lesson, or per
// week or month when they are many (progress/core/ChartGrouping.h).
void PaintProgressChart(QPainter& painter, const QRectF& area, const std::vector<LessonTally>& lessons);
// The same, of lessons already grouped at `grain` (the window keeps them).
void PaintGroupedChart(QPainter& painter, const QRectF& area, const std::vector<LessonTally>& lessons,
                       ChartGrain grain);

// The numbers of one point (a lesson, a week's or a month's lessons), as
// the chart shows them when pointed at.
QString LessonNumbersText(const LessonTally& lesson, ChartGrain grain = ChartGrain::Lesson);

class ProgressChart : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressChart(QWidget* parent = nullptr);
  void SetLessons(std::vector<LessonTally> lessons);
  ChartGrain Grain() const { return grain_; }

  // The chart's point (a lesson, or a week or month of them) nearest to a
  // point of the widget, within a few pixels of its date; -1 when none is
  // that close.
  int LessonAt(const QPoint& point) const;
  // What pointing at `point` shows: the numbers of that lesson, or nothing.
  QString HoverTextAt(const QPoint& point) const;

  QSize sizeHint() const override { return {560, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::vector<LessonTally> lessons_;
  ChartGrain grain_ = ChartGrain::Lesson;
  std::vector<LessonTally> points_;  // lessons_ as the chart groups them
  int hovered_ = -1;
};

}  // namespace progress
