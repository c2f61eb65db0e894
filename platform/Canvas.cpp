/*
 * Draws lines, rectangles and images into the image a TCanvas points at, and tells the widget that
 * shows it which area changed. Each drawing call paints only while the image is not null, then
 * hands a rectangle around what it drew to Touched, which schedules an update of that area. Flush
 * repaints the widget at once instead.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

namespace {
QPen ToQPen(const TPen& pen) {
  // Wide pens draw with round caps and joins; a one-pixel pen is exact.
  if (pen.Width <= 1) return QPen(ToQColor(pen.Color), 0);
  return QPen(ToQColor(pen.Color), pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
}  // namespace

TCanvas::TCanvas(QImage* image, QWidget* surface) : image_(image), surface_(surface) {}

void TCanvas::MoveTo(int x, int y) { PenPos = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (!image_->isNull()) {
    QPainter painter(image_);
    painter.setPen(ToQPen(Pen));
    painter.drawLine(PenPos, to);
  }
  // Width 5 gives 5/2 + 2 = 4 pixels on each side, so the update also covers the half of the pen
  // that reaches past the line's end points.
  const int grow = Pen.Width / 2 + 2;
  Touched(QRect(PenPos, to).normalized().adjusted(-grow, -grow, grow, grow));
  PenPos = to;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!image_->isNull()) {
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    QPainter painter(image_);
    painter.fillRect(area, ToQColor(Brush.Color));
    painter.setPen(ToQPen(Pen));
    const QPoint corners[4] = {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    painter.drawPolygon(corners, 4);
  }
  const int grow = Pen.Width / 2 + 2;
  Touched(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-grow, -grow, grow, grow));
}

void TCanvas::StretchDraw(const QRect& rect, const QImage& bitmap) {
  if (image_->isNull() || bitmap.isNull()) return;
  QImage overlay = bitmap.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  // A white pixel is cleared to fully transparent whatever its alpha, since the alpha is forced
  // opaque before the comparison.
  for (int y = 0; y < overlay.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(overlay.scanLine(y));
    for (int x = 0; x < overlay.width(); ++x)
      if ((line[x] | 0xFF000000u) == white) line[x] = 0;
  }
  QPainter painter(image_);
  painter.drawImage(rect, overlay);
  Touched(rect);
}

void TCanvas::Flush() {
  if (surface_) surface_->repaint();
}

void TCanvas::Touched(const QRect& area) {
  if (surface_) surface_->update(area);
}
