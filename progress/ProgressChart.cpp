/*
 * Draws the correct-rate chart: a legend, a 0–100 % grid, date labels, one line per task type and
 * a heavier overall line. The lessons are first grouped by GrainFor and GroupLessons.
 * PaintGroupedChart draws on any QPainter it is handed. PlotFrame maps lesson times and rates to
 * points and is rebuilt wherever a position is needed. ProgressChart keeps the grouped points,
 * finds the one nearest the mouse, and shows that point's numbers as a tooltip beside a dashed
 * marker.
 */
#include "progress/ProgressChart.h"

#include "progress/core/ChartGrouping.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace progress {
namespace {

// Colours of the lines: all answers, then task types 1 to 5.
const QColor kOverallColour(20, 20, 20);
// Indexed by task type minus one.
const QColor kTaskColours[kTaskTypeCount] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                             QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                             QColor(0x94, 0x67, 0xbd)};

// Where the plot lies inside the chart's area, leaving room for the axis
// labels and the legend.
struct PlotFrame {
  // The area left for the lines once the margins are taken off.
  QRectF plot;
  qint64 firstSecs = 0;
  // Seconds from the first lesson to the last, at least 1, so X never divides by zero. It stays 1
  // when there are no lessons.
  qint64 spanSecs = 1;

  PlotFrame(const QRectF& area, const std::vector<LessonTally>& lessons, const QFontMetricsF& metrics) {
    // The margins follow the font: room on the left for the widest rate label, "100%", a date row
    // below and the legend row above.
    const qreal left = metrics.horizontalAdvance(QStringLiteral("100%")) + metrics.height() * 0.6;
    const qreal bottom = metrics.height() * 1.8;
    const qreal top = metrics.height() * 1.8;  // legend row
    const qreal right = metrics.height();
    plot = area.adjusted(left, top, -right, -bottom);
    if (!lessons.empty()) {
      // Front and back are taken as the earliest and latest lessons, so the lessons are expected
      // in time order.
      firstSecs = lessons.front().lessonTime.toSecsSinceEpoch();
      spanSecs = std::max<qint64>(1, lessons.back().lessonTime.toSecsSinceEpoch() - firstSecs);
    }
  }

  qreal X(const QDateTime& when, size_t lessonCount) const {
    // One lesson, or none, has no span, so its point sits in the middle.
    if (lessonCount < 2) return plot.center().x();
    // Linear in time. E.g. lessons at 0 s and 100 s on a 400-pixel plot put a lesson at 50 s 200
    // pixels right of the plot's left edge.
    return plot.left() + plot.width() * double(when.toSecsSinceEpoch() - firstSecs) / double(spanSecs);
  }
  // Rate 0 is the bottom and 1 the top; Y(0.5) lies halfway.
  qreal Y(double rate) const { return plot.bottom() - plot.height() * rate; }
};

QString RateText(const ScoreTally& tally) {
  // Rounded to the nearest whole percent: 2 of 3 gives 2/3（67%）.
  return QStringLiteral("%1/%2（%3%）").arg(tally.correct).arg(tally.tries).arg(int(tally.CorrectRate() * 100 + 0.5));
}

void DrawLine(QPainter& painter, const PlotFrame& frame, const std::vector<LessonTally>& lessons,
              const QColor& colour, qreal width, int taskType) {
  QPainterPath path;
  bool started = false;
  std::vector<QPointF> points;
  for (const LessonTally& lesson : lessons) {
    // Task type 0 means the overall tally; types 1 to 5 index byTask.
    const ScoreTally& tally = taskType == 0 ? lesson.overall : lesson.byTask[size_t(taskType - 1)];
    // A lesson with no tries for this tally leaves no point, and the line joins across it.
    if (tally.tries == 0) continue;
    const QPointF point(frame.X(lesson.lessonTime, lessons.size()), frame.Y(tally.CorrectRate()));
    if (started)
      path.lineTo(point);
    else
      path.moveTo(point);
    started = true;
    points.push_back(point);
  }
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  // With more than 60 points only the line is drawn, without dots.
  if (points.size() <= 60) {
    painter.setBrush(colour);
    for (const QPointF& point : points) painter.drawEllipse(point, width * 1.2, width * 1.2);
  }
}

}  // namespace

QString LessonNumbersText(const LessonTally& lesson, ChartGrain grain) {
  QString when = lesson.lessonTime.toString(QStringLiteral("yyyy年M月d日 H:mm"));
  // A week or month point names its period and the number of lessons grouped in it. A single
  // lesson shows its date and time.
  if (grain == ChartGrain::Week)
    when = QStringLiteral("%1からの週（%2回）").arg(lesson.lessonTime.toString(QStringLiteral("yyyy年M月d日"))).arg(lesson.lessonCount);
  if (grain == ChartGrain::Month)
    when = QStringLiteral("%1（%2回）").arg(lesson.lessonTime.toString(QStringLiteral("yyyy年M月"))).arg(lesson.lessonCount);
  QStringList lines{when, QStringLiteral("全体 ") + RateText(lesson.overall)};
  // Task types with no tries are left out of the text.
  for (int type = 1; type <= kTaskTypeCount; ++type) {
    const ScoreTally& tally = lesson.byTask[size_t(type - 1)];
    if (tally.tries > 0) lines << TaskTypeTitle(type) + u' ' + RateText(tally);
  }
  return lines.join(u'\n');
}

void PaintProgressChart(QPainter& painter, const QRectF& area, const std::vector<LessonTally>& allLessons) {
  // Many lessons are shown by week or by month.
  const ChartGrain grain = GrainFor(allLessons);
  PaintGroupedChart(painter, area, GroupLessons(allLessons, grain), grain);
}

void PaintGroupedChart(QPainter& painter, const QRectF& area, const std::vector<LessonTally>& lessons,
                       ChartGrain grain) {
  // Saved here and restored at both exits, so the pens, brushes and hints set below do not reach
  // the caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(painter.font());
  const PlotFrame frame(area, lessons, metrics);
  const qreal unit = metrics.height() / 12.0;  // scales pens with the font (screen or 300 dpi)

  // Legend row.
  qreal x = frame.plot.left();
  const qreal legendY = area.top() + metrics.height() * 0.2;
  const auto legend = [&](const QColor& colour, const QString& text) {
    painter.setPen(QPen(colour, 3 * unit));
    // Each entry is a short stroke in its colour followed by its title; x moves past both, plus a
    // gap.
    painter.drawLine(QPointF(x, legendY + metrics.height() / 2), QPointF(x + metrics.height(), legendY + metrics.height() / 2));
    x += metrics.height() * 1.2;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, legendY + metrics.ascent()), text);
    x += metrics.horizontalAdvance(text) + metrics.height();
  };
  legend(kOverallColour, QStringLiteral("全体"));
  for (int type = 1; type <= kTaskTypeCount; ++type) legend(kTaskColours[type - 1], TaskTypeTitle(type));

  // Rate grid: 0, 25, 50, 75, 100 %.
  for (int percent = 0; percent <= 100; percent += 25) {
    const qreal y = frame.Y(percent / 100.0);
    painter.setPen(QPen(QColor(210, 210, 210), unit));
    painter.drawLine(QPointF(frame.plot.left(), y), QPointF(frame.plot.right(), y));
    painter.setPen(Qt::black);
    const QString label = QStringLiteral("%1%").arg(percent);
    // Right-aligned just left of the plot and centred on its grid line.
    painter.drawText(QPointF(frame.plot.left() - metrics.horizontalAdvance(label) - metrics.height() * 0.3,
                             y + metrics.ascent() / 2 - 1),
                     label);
  }
  painter.setPen(QPen(Qt::black, unit));
  painter.drawLine(frame.plot.bottomLeft(), frame.plot.bottomRight());

  // With no lessons the grid and axis still show, with a notice in the middle of the plot.
  if (lessons.empty()) {
    painter.drawText(frame.plot, Qt::AlignCenter, QStringLiteral("結果がありません"));
    painter.restore();
    return;
  }

  // Dates: each once, as many as fit apart.
  const qreal labelWidth = metrics.horizontalAdvance(AxisDateText(lessons.front().lessonTime, grain));
  std::vector<double> positions;
  QStringList texts;
  for (const LessonTally& lesson : lessons) {
    positions.push_back(frame.X(lesson.lessonTime, lessons.size()));
    texts << AxisDateText(lesson.lessonTime, grain);
  }
  // The indices returned are the points that get a label. The spacing passed is one label width
  // plus a line height.
  for (const size_t i : AxisLabelPoints(positions, texts, labelWidth + metrics.height())) {
    const qreal lx = positions[i];
    painter.drawLine(QPointF(lx, frame.plot.bottom()), QPointF(lx, frame.plot.bottom() + metrics.height() * 0.3));
    // Kept inside the chart at both ends.
    const qreal boxLeft = std::clamp(lx - labelWidth / 2, area.left(), area.right() - labelWidth);
    const QRectF box(boxLeft, frame.plot.bottom() + metrics.height() * 0.35, labelWidth, metrics.height());
    painter.drawText(box, Qt::AlignCenter, texts[int(i)]);
  }

  // Task lines are drawn first, so the thicker overall line lies over them.
  for (int type = 1; type <= kTaskTypeCount; ++type)
    DrawLine(painter, frame, lessons, kTaskColours[type - 1], 1.5 * unit, type);
  DrawLine(painter, frame, lessons, kOverallColour, 2.5 * unit, 0);
  painter.restore();
}

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  // Mouse tracking delivers moves with no button pressed, which the hover needs.
  setMouseTracking(true);
  setMinimumSize(320, 180);
  setAccessibleName(QStringLiteral("正答率の推移"));
}

void ProgressChart::SetLessons(std::vector<LessonTally> lessons) {
  lessons_ = std::move(lessons);
  // Grouping is done once here, not on every paint or mouse move. The hover is reset because an
  // old index may not match the new points.
  grain_ = GrainFor(lessons_);
  points_ = GroupLessons(lessons_, grain_);
  hovered_ = -1;
  update();
}

int ProgressChart::LessonAt(const QPoint& point) const {
  if (points_.empty()) return -1;
  // Built from the widget's own rect and font, as painting is, so the hit test matches the drawn
  // positions.
  const PlotFrame frame(QRectF(rect()), points_, QFontMetricsF(font()));
  int nearest = -1;
  // Only points within 8 pixels horizontally count. The nearest of them wins; on a tie the later
  // one wins, because <= lets it replace the earlier.
  qreal nearestDistance = 8;  // pixels
  for (size_t i = 0; i < points_.size(); ++i) {
    const qreal distance = std::abs(frame.X(points_[i].lessonTime, points_.size()) - point.x());
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = int(i);
    }
  }
  return nearest;
}

QString ProgressChart::HoverTextAt(const QPoint& point) const {
  const int lesson = LessonAt(point);
  // Empty text when no point is near.
  return lesson < 0 ? QString() : LessonNumbersText(points_[size_t(lesson)], grain_);
}

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintGroupedChart(painter, QRectF(rect()), points_, grain_);
  // The range check keeps a stale hover index from reading past the points.
  if (hovered_ >= 0 && hovered_ < int(points_.size())) {
    const PlotFrame frame(QRectF(rect()), points_, QFontMetricsF(font()));
    const qreal x = frame.X(points_[size_t(hovered_)].lessonTime, points_.size());
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    painter.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
  }
}

void ProgressChart::mouseMoveEvent(QMouseEvent* event) {
  const int lesson = LessonAt(event->position().toPoint());
  if (lesson != hovered_) {
    hovered_ = lesson;
    update();
  }
  // The tooltip is shown again on every move, so it follows the pointer even while the hovered
  // point stays the same.
  if (lesson >= 0)
    QToolTip::showText(event->globalPosition().toPoint(), LessonNumbersText(points_[size_t(lesson)], grain_), this);
  else
    QToolTip::hideText();
}

void ProgressChart::leaveEvent(QEvent*) {
  // Leaving the widget removes the dashed marker.
  hovered_ = -1;
  update();
}

}  // namespace progress
