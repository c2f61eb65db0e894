// The paced drawing of a stroke trace: stroke by stroke, at the pace of the
// recorded writing, each piece of line coloured by speed. The model on the
// model paint box and the replay of a response on the handwriting box share
// it; both measure everything by the model paint box's width.
#include "app/TForm1.h"
#include "model/core/Pacing.h"

#include <algorithm>

namespace {

// Counts the drawing as in progress for as long as it runs.
class DrawingInProgress {
 public:
  explicit DrawingInProgress(int& depth) : depth_(depth) { ++depth_; }
  ~DrawingInProgress() { --depth_; }
  DrawingInProgress(const DrawingInProgress&) = delete;
  DrawingInProgress& operator=(const DrawingInProgress&) = delete;

 private:
  int& depth_;
};

// Draws `strokes` strokes from slot 0. The slots are read as they are when
// each stroke begins: a drawing run while this one waits between strokes
// may have loaded another model into the same arrays.
void DrawPaced(TForm1& form, TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
               int strokeCount, const int pointCount[], int strokes) {
  DrawingInProgress busy(form.DrawingDepth);
  if (strokeCount <= 0) return;  // not even whitened
  const int w = form.PB->width();
  const int h = form.PB->height();
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, w, h);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = w / 50;
  // What was drawn is shown before each wait, so the line grows on screen
  // while the pauses block the thread; lines drawn with no wait between
  // them appear together, as they would anyway.
  bool unshown = true;
  auto show = [&] {
    if (unshown) canvas.Flush();
    unshown = false;
  };
  const PaceUnits units = PaceUnitsFor(w);
  if (units.t == 0) {
    show();
    return;
  }
  form.Tag = 0;
  IPacer& pacer = form.platform().pacer;
  for (int s = 0; s < strokes; ++s) {
    show();
    pacer.Sleep(kStrokePauseMs);
    canvas.MoveTo(x[s][0], y[s][0]);
    double acc = 0;
    const int points = std::min(pointCount[s], kMaxPoints);
    for (int j = 1; j < points; ++j) {
      acc += SquaredStep(x[s][j - 1], y[s][j - 1], x[s][j], y[s][j]);
      if (ColourDue(acc, units)) {
        const PaceChoice choice = ChoosePace(acc, units);
        canvas.Pen.Color = choice.color;
        if (choice.pauseMs > 0) show();
        pacer.Sleep(choice.pauseMs);
        acc = 0;
      }
      canvas.LineTo(x[s][j], y[s][j]);
      unshown = true;
    }
    show();
    pacer.ProcessMessages();
    if (form.Tag > 0) break;  // the stop request
  }
}

}  // namespace

void TForm1::DrawStrokeRange(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                             int strokeCount, const int pointCount[], int first, int end) {
  DrawPaced(*this, canvas, x, y, strokeCount, pointCount, StrokesInRange(strokeCount, first, end));
}

void TForm1::ReplayStrokes(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                           int strokeCount, const int pointCount[]) {
  DrawPaced(*this, canvas, x, y, strokeCount, pointCount, StrokesInRange(strokeCount, 0, strokeCount));
}
