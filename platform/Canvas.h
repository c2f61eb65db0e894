#pragma once
// A canvas in the design's terms, drawing into a retained image. Whatever
// is drawn stays in the image; the widget that shows it only copies it.
#include "platform/Colors.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

struct TBrush {
  TColor Color = clWhite;
};

QColor ToQColor(TColor color);

class TCanvas {
 public:
  // Draws into *image (which may be reallocated by its owner between
  // calls); when surface is given, the drawn area is scheduled for repaint.
  explicit TCanvas(QImage* image, QWidget* surface = nullptr);

  TPen Pen;
  TBrush Brush;
  QPoint PenPos;

  void MoveTo(int x, int y);
  // A line from the pen position to (x, y) with the pen; the pen moves there.
  void LineTo(int x, int y);
  // Filled with the brush, outlined with the pen; the outline runs along
  // x1, y1, x2 and y2 themselves.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Draws bitmap scaled into rect; its white pixels are transparent.
  void StretchDraw(const QRect& rect, const QImage& bitmap);
  // Shows what was drawn at once (a paced drawing between its pauses).
  void Flush();

  QImage& Image() { return *image_; }

 private:
  void Touched(const QRect& area);
  QImage* image_;
  QWidget* surface_;
};
