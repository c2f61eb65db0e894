#include "platform/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(&image_, this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SchedulePaint() {
  if (paintPending_) return;
  paintPending_ = true;
  QMetaObject::invokeMethod(this, [this] { RunPaintHandler(); }, Qt::QueuedConnection);
}

void TPaintBox::RunPaintHandler() {
  paintPending_ = false;
  if (!isVisible()) return;
  image_.fill(Qt::white);
  update();
  if (OnPaint) OnPaint();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void TPaintBox::resizeEvent(QResizeEvent*) {
  // Keep what is drawn where the new size still has room; the rest is white.
  QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  resized.fill(Qt::white);
  if (!image_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
  }
  image_ = resized;
  SchedulePaint();
}

void TPaintBox::showEvent(QShowEvent*) { SchedulePaint(); }

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(event->button(), event->buttons(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(event->button(), event->buttons(), p.x(), p.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(event->button(), event->buttons(), p.x(), p.y());
}
