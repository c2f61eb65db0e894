// The paced drawing of a stroke trace: stroke by stroke, at the pace of the
// recorded writing, each piece of line coloured by speed. The model on the
// model paint box and the replay of a response on the handwriting box share
// it; both measure everything by the model paint box's width.
#include "app/TForm1.h"
#include "model/core/Pacing.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The buttons whose presses a paced drawing refuses: the start button, the
// five task buttons, the model button, the three score buttons and the
// writing record button.
std::array<QAbstractButton*, 11> RefusedButtons(TForm1& form) {
  return {form.BitBtn10, form.BitBtn4, form.BitBtn5, form.BitBtn6, form.BitBtn7, form.BitBtn8,
          form.Button15, form.BitBtn11, form.BitBtn13, form.BitBtn12, form.Button9};
}

// Counts the drawing as in progress for as long as it runs. The outermost
// drawing shows the refused buttons disabled and, when it ends, gives back
// to each button the state it had of its own (a button disabled before
// stays disabled; one that is disabled only through its panel is left to
// the panel).
class DrawingInProgress {
 public:
  explicit DrawingInProgress(TForm1& form) : form_(form) {
    if (form_.DrawingDepth++ > 0) return;
    const auto buttons = RefusedButtons(form_);
    for (size_t i = 0; i < buttons.size(); ++i) {
      wasDisabled_[i] = buttons[i]->testAttribute(Qt::WA_ForceDisabled);
      buttons[i]->setEnabled(false);
    }
  }
  ~DrawingInProgress() {
    if (--form_.DrawingDepth > 0) return;
    const auto buttons = RefusedButtons(form_);
    for (size_t i = 0; i < buttons.size(); ++i)
      if (!wasDisabled_[i]) buttons[i]->setEnabled(true);
  }
  DrawingInProgress(const DrawingInProgress&) = delete;
  DrawingInProgress& operator=(const DrawingInProgress&) = delete;

 private:
  TForm1& form_;
  std::array<bool, 11> wasDisabled_ = {};
};

enum class Pace {
  Paced,   // a demonstration: pauses, and the message loop runs between strokes
  AtOnce,  // a repaint: the same picture with no pause and nothing run between
};

// Draws `strokes` strokes from slot 0. The slots are read as they are when
// each stroke begins: a drawing run while this one waits between strokes
// may have loaded another model into the same arrays.
void DrawStrokes(TForm1& form, TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                 int strokeCount, const int pointCount[], int strokes, Pace pace) {
  if (strokeCount <= 0) return;  // not even whitened
  const int w = form.PB->width();
  const int h = form.PB->height();
  const PaceUnits units = PaceUnitsFor(w);
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  canvas.Rectangle(0, 0, w, h);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = units.penWidth;
  // What was drawn is shown before each wait, so the line grows on screen
  // while the pauses block the thread; lines drawn with no wait between
  // them appear together, as they would anyway.
  bool unshown = true;
  auto show = [&] {
    if (unshown) canvas.Flush();
    unshown = false;
  };
  if (units.t == 0) {
    show();
    return;
  }
  const bool paced = pace == Pace::Paced;
  std::optional<DrawingInProgress> busy;
  if (paced) {
    busy.emplace(form);
    form.Tag = 0;
  }
  IPacer& pacer = form.platform().pacer;
  for (int s = 0; s < strokes; ++s) {
    if (paced) {
      show();
      pacer.Sleep(kStrokePauseMs);
    }
    canvas.MoveTo(x[s][0], y[s][0]);
    double acc = 0;
    const int points = std::min(pointCount[s], kMaxPoints);
    for (int j = 1; j < points; ++j) {
      acc += SquaredStep(x[s][j - 1], y[s][j - 1], x[s][j], y[s][j]);
      if (ColourDue(acc, units)) {
        const PaceChoice choice = ChoosePace(acc, units);
        canvas.Pen.Color = choice.color;
        if (paced) {
          if (choice.pauseMs > 0) show();
          pacer.Sleep(choice.pauseMs);
        }
        acc = 0;
      }
      canvas.LineTo(x[s][j], y[s][j]);
      unshown = true;
    }
    if (!paced) continue;
    show();
    pacer.ProcessMessages();
    if (form.Tag > 0) break;  // the stop request
  }
  show();
}

}  // namespace

void TForm1::DrawStrokeRange(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                             int strokeCount, const int pointCount[], int first, int end) {
  DrawStrokes(*this, canvas, x, y, strokeCount, pointCount, StrokesInRange(strokeCount, first, end),
              Pace::Paced);
}

void TForm1::RedrawStrokeRange(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                               int strokeCount, const int pointCount[], int first, int end) {
  DrawStrokes(*this, canvas, x, y, strokeCount, pointCount, StrokesInRange(strokeCount, first, end),
              Pace::AtOnce);
}

void TForm1::ReplayStrokes(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                           int strokeCount, const int pointCount[]) {
  DrawStrokes(*this, canvas, x, y, strokeCount, pointCount, StrokesInRange(strokeCount, 0, strokeCount),
              Pace::Paced);
}
