#pragma once
// The square in which the child writes. Every stroke is stored as integer
// points while it is drawn; each piece of line on the display is coloured
// by the writing speed, while the backing bitmap holds the strokes in the
// pen colour only and is what a repaint shows.
#include "app/core/LessonState.h"
#include "platform/Canvas.h"
#include "platform/PaintSurface.h"

#include <QFrame>

// A 24-bit picture with a canvas of its own; white counts as transparent
// when it is drawn onto another canvas.
class TBitmap {
 public:
  TBitmap() : Canvas(&Image) {}
  void SetSize(int width, int height);
  int Width() const { return Image.width(); }
  int Height() const { return Image.height(); }
  QImage Image;
  TCanvas Canvas;
};

class THandwriteBox : public QFrame {
  Q_OBJECT
 public:
  // The owner becomes the parent too.
  explicit THandwriteBox(QWidget* owner);
  ~THandwriteBox() override;

  TBitmap* Bitmap = nullptr;
  TPaintBox* PaintBox = nullptr;
  int SavedPenWidth = 0;
  TColor SavedPenColor = 0;
  TCanvas* Canvas = nullptr;  // the display canvas (the paint box's)
  TColor PenColor = 0;
  int PenWidth = 0;
  int StrokeX[kMaxStrokes][kMaxPoints] = {};
  int StrokeY[kMaxStrokes][kMaxPoints] = {};
  int StrokeCount = 0;
  int PointCount[kMaxStrokes] = {};
  // The stroke trace file the strokes were last loaded from (LoadStrokes);
  // empty once the box is cleared, or when they were written in it.
  QString LoadedFile;

  void ClearStrokes();
  // Stroke trace files (handwrite/StrokeFiles.cpp).
  void LoadStrokes(const QString& fileName);
  void SaveStrokes(const QString& fileName);

  void BoxResize();
  void PaintBoxPaint();
  void PaintBoxMouseDown(Qt::MouseButton button, Qt::MouseButtons held, int X, int Y);
  void PaintBoxMouseMove(Qt::MouseButton button, Qt::MouseButtons held, int X, int Y);
  void PaintBoxMouseUp(Qt::MouseButton button, Qt::MouseButtons held, int X, int Y);

 signals:
  // The strokes changed as a whole: a pen-up, cleared, loaded from a file.
  void strokesChanged();
  // The display was whitened for the child to write again; the strokes
  // held so far stay, and the next ones are added to them.
  void displayCleared();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
