#pragma once
// A paint box: a widget that shows a retained image and hands its paint and
// mouse events to handlers. The paint handler is the design's repaint: it
// runs (deferred to the event loop, never inside paintEvent) when the box is
// shown or resized, on a surface first made white, so that a repaint shows
// exactly what the handler draws.
//
// A finger on a touch screen and a pen on a tablet reach the same mouse
// handlers: the pen tip as the left button (its barrel buttons as the
// buttons they stand for), the first finger down as the left button held
// until it lifts or the system cancels the touch; further fingers are not
// pointers.
#include "platform/Canvas.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QTouchEvent;

class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent);

  TCanvas* Canvas() { return &canvas_; }
  const QImage& Image() const { return image_; }

  std::function<void()> OnPaint;
  // Button pressed or released, the buttons held, and the point in pixels.
  std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseMove;
  std::function<void(Qt::MouseButton, Qt::MouseButtons, int, int)> OnMouseUp;

  // Asks for the paint handler to run from the event loop (once, however
  // often it is asked before it runs).
  void SchedulePaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void RunPaintHandler();
  QImage image_;
  TCanvas canvas_;
  bool paintPending_ = false;
  bool TouchEvent(QTouchEvent* event);
  void EndTouchStroke(QPoint at);
  int touchPointId_ = -1;  // the finger that writes, -1 while none does
  QPoint touchPoint_;      // where it was last
};
