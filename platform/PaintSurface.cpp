/*
 * Implements the paint box. A resize keeps a white-backed retained image. SchedulePaint folds
 * repaint requests into one queued RunPaintHandler call, which clears the image to white and lets
 * OnPaint draw. paintEvent only copies that image to the screen. Mouse, tablet and touch-screen
 * input all reach the same three OnMouse handlers. Touch follows a single finger id in
 * touchPointId_ and ends its stroke with a made-up left-button release at its last point.
 */
#include "platform/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent), canvas_(&image_, this) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
}

void TPaintBox::SchedulePaint() {
  if (paintPending_) return;
  paintPending_ = true;
  // Queued, so the handler runs after the current event has returned. paintPending_ stays true
  // until then, so further requests before it runs add nothing.
  QMetaObject::invokeMethod(this, [this] { RunPaintHandler(); }, Qt::QueuedConnection);
}

void TPaintBox::RunPaintHandler() {
  // Cleared before anything else, so a SchedulePaint made from inside OnPaint queues one more run.
  paintPending_ = false;
  // A hidden box skips the handler; showEvent schedules it again when the box appears.
  if (!isVisible()) return;
  image_.fill(Qt::white);
  // update() only schedules a paintEvent, which runs later and so shows what OnPaint draws below.
  update();
  if (OnPaint) OnPaint();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Copies only the damaged rectangle from the retained image. The widget is opaque, so nothing
  // beneath needs clearing.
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

void TPaintBox::tabletEvent(QTabletEvent* event) {
  const QPoint p = event->position().toPoint();
  // A pointer to the std::function member, so the emptiness test below sees the handler as it is
  // now set. Other tablet event types get none.
  auto* handler = event->type() == QEvent::TabletPress     ? &OnMouseDown
                  : event->type() == QEvent::TabletRelease ? &OnMouseUp
                  : event->type() == QEvent::TabletMove    ? &OnMouseMove
                                                           : nullptr;
  if (!handler) {
    // Ignored, so Qt may fall back to a mouse event made from it.
    event->ignore();
    return;
  }
  // Taken here, the pen makes no mouse event of its own.
  event->accept();
  if (*handler) (*handler)(event->button(), event->buttons(), p.x(), p.y());
}

bool TPaintBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      // A disabled box takes no touch, as it takes no mouse.
      if (isEnabled()) return TouchEvent(static_cast<QTouchEvent*>(event));
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void TPaintBox::EndTouchStroke(QPoint at) {
  // Cleared before the handler runs, so later checks of touchPointId_ do not end this stroke a
  // second time.
  touchPointId_ = -1;
  touchPoint_ = at;
  // Reported like a mouse release: the left button released, none still held.
  if (OnMouseUp) OnMouseUp(Qt::LeftButton, Qt::NoButton, at.x(), at.y());
}

bool TPaintBox::TouchEvent(QTouchEvent* event) {
  // A touchpad moves the mouse pointer itself: only a touch screen writes.
  if (event->device()->type() != QInputDevice::DeviceType::TouchScreen) {
    event->ignore();
    return false;
  }
  event->accept();  // no mouse events are made from this touch
  switch (event->type()) {
    case QEvent::TouchBegin: {
      if (touchPointId_ >= 0) EndTouchStroke(touchPoint_);  // its end never came
      // With no points nothing is tracked and no press is reported.
      if (event->points().isEmpty()) return true;
      const QEventPoint& first = event->points().first();
      // Only the first point of the begin event is followed; its id picks it out of later events.
      touchPointId_ = first.id();
      touchPoint_ = first.position().toPoint();
      if (OnMouseDown) OnMouseDown(Qt::LeftButton, Qt::LeftButton, touchPoint_.x(), touchPoint_.y());
      return true;
    }
    case QEvent::TouchCancel:
      if (touchPointId_ >= 0) EndTouchStroke(touchPoint_);
      return true;
    default:
      break;
  }
  if (touchPointId_ < 0) return true;  // a later finger, after the first lifted
  for (const QEventPoint& point : event->points()) {
    if (point.id() != touchPointId_) continue;
    const QPoint p = point.position().toPoint();
    if (point.state() == QEventPoint::Released) {
      EndTouchStroke(p);
    } else if (point.state() == QEventPoint::Updated && p != touchPoint_) {
      touchPoint_ = p;
      // Reported like a mouse drag: no button changing, the left held.
      if (OnMouseMove) OnMouseMove(Qt::NoButton, Qt::LeftButton, p.x(), p.y());
    }
  }
  // A TouchEnd whose followed finger was not marked Released still ends the stroke at its last
  // point.
  if (event->type() == QEvent::TouchEnd && touchPointId_ >= 0) EndTouchStroke(touchPoint_);
  return true;
}
