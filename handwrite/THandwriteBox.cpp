/*
 * Keeps a handwriting surface's strokes in fixed arrays while drawing the pen on two canvases. A
 * press opens a stroke in the next free slot, each move draws a segment on the display canvas and
 * on the backing bitmap and appends the point, and a release counts the stroke only when it has
 * two or more points. Repaints and resizes work from the bitmap alone.
 */
#include "handwrite/THandwriteBox.h"

#include <QPalette>
#include <QResizeEvent>

void TBitmap::SetSize(int width, int height) {
  // What a resize adds is white; every answer starts by whitening it anyway.
  QImage resized(qMax(width, 1), qMax(height, 1), QImage::Format_RGB32);
  resized.fill(Qt::white);
  if (!Image.isNull())
    for (int y = 0; y < qMin(Image.height(), resized.height()); ++y)
      memcpy(resized.scanLine(y), Image.constScanLine(y),
             size_t(qMin(Image.width(), resized.width())) * 4);
  Image = resized;
}

THandwriteBox::THandwriteBox(QWidget* owner) : QFrame(owner) {
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  PenColor = clBlack;
  PenWidth = 3;
  Bitmap = new TBitmap;
  PaintBox = new TPaintBox(this);
  PaintBox->OnPaint = [this] { PaintBoxPaint(); };
  PaintBox->OnMouseDown = [this](Qt::MouseButton b, Qt::MouseButtons h, int x, int y) { PaintBoxMouseDown(b, h, x, y); };
  PaintBox->OnMouseMove = [this](Qt::MouseButton b, Qt::MouseButtons h, int x, int y) { PaintBoxMouseMove(b, h, x, y); };
  PaintBox->OnMouseUp = [this](Qt::MouseButton b, Qt::MouseButtons h, int x, int y) { PaintBoxMouseUp(b, h, x, y); };
  PaintBox->setGeometry(contentsRect());
  Canvas = PaintBox->Canvas();
}

THandwriteBox::~THandwriteBox() { delete Bitmap; }

void THandwriteBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  BoxResize();
}

void THandwriteBox::BoxResize() {
  PaintBox->setGeometry(contentsRect());
  // The bitmap is kept one pixel wider and taller than the paint box it is shown in.
  Bitmap->SetSize(PaintBox->width() + 1, PaintBox->height() + 1);
}

void THandwriteBox::PaintBoxPaint() {
  Canvas->StretchDraw(QRect(0, 0, contentsRect().width(), contentsRect().height()), Bitmap->Image);
}

void THandwriteBox::PaintBoxMouseDown(Qt::MouseButton button, Qt::MouseButtons, int X, int Y) {
  if (button != Qt::LeftButton) return;
  // These are restored on release, so the speed colours set during the moves do not outlast the
  // stroke.
  SavedPenColor = Canvas->Pen.Color;
  SavedPenWidth = Canvas->Pen.Width;
  Canvas->Pen.Color = PenColor;
  Canvas->Pen.Width = PenWidth;
  Canvas->MoveTo(X, Y);
  Bitmap->Canvas.Pen.Color = PenColor;
  Bitmap->Canvas.Pen.Width = PenWidth;
  Bitmap->Canvas.MoveTo(X, Y);
  // Past the sixteenth stroke there is no slot: the pen still draws, but
  // nothing is stored.
  const int s = StrokeCount;
  if (s >= kMaxStrokes) return;
  // The press puts the first point in slot s, but StrokeCount stays until release, so a press that
  // is never counted leaves the slot to be reused.
  StrokeX[s][0] = X;
  StrokeY[s][0] = Y;
  PointCount[s] = 1;
}

void THandwriteBox::PaintBoxMouseMove(Qt::MouseButton, Qt::MouseButtons held, int X, int Y) {
  if (!(held & Qt::LeftButton)) return;
  const int s = StrokeCount;
  const bool hasSlot = s < kMaxStrokes;
  const int n = hasSlot ? PointCount[s] : 0;
  int d;
  if (n > 0) {
    const int dx = X - StrokeX[s][n - 1];
    const int dy = Y - StrokeY[s][n - 1];
    d = dx * dx + dy * dy;
  } else {
    // With no stored point, the step counts as the full width, which is never below t, so the
    // segment is black.
    d = width();
  }
  // The squared step length is compared with width/15: in a box 390 wide, t is 26, so a step of 3
  // and 4 (d 25) is dark red and a step of 2 and 2 (d 8) is red.
  const double t = width() / 15;
  TColor colour;
  if (d < 0.5 * t)
    colour = clRed;
  else if (d < t)
    colour = clDarkRed;
  else
    colour = clBlack;
  Canvas->Pen.Color = colour;
  Canvas->LineTo(X, Y);
  Bitmap->Canvas.LineTo(X, Y);
  // A point is stored only after a press has stored the first one; past kMaxPoints the line is
  // still drawn but not kept.
  if (hasSlot && n > 0 && n < kMaxPoints) {
    StrokeX[s][n] = X;
    StrokeY[s][n] = Y;
    PointCount[s] = n + 1;
  }
}

void THandwriteBox::PaintBoxMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int) {
  // A single click leaves one point and is not counted.
  if (StrokeCount < kMaxStrokes && PointCount[StrokeCount] > 1) {
    ++StrokeCount;
    LoadedFile.clear();  // written in the box: no longer the loaded record alone
  }
  Canvas->Pen.Color = SavedPenColor;
  Canvas->Pen.Width = SavedPenWidth;
  emit strokesChanged();
}

void THandwriteBox::ClearStrokes() {
  Bitmap->Canvas.Pen.Color = clWhite;
  Bitmap->Canvas.Brush.Color = clWhite;
  Bitmap->Canvas.Rectangle(0, 0, Bitmap->Width(), Bitmap->Height());
  PaintBoxPaint();
  StrokeCount = 0;
  LoadedFile.clear();
  emit strokesChanged();
}
