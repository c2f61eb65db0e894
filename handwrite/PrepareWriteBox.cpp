// Readies the handwriting box for a new answer: strokes forgotten, the
// display whitened and framed, the cross guides, the model's pen width.
#include "app/TForm1.h"

void TForm1::PrepareWriteBox() {
  const int W = WriteBox->width();
  const int H = WriteBox->height();
  WriteBox->ClearStrokes();
  TCanvas* canvas = WriteBox->Canvas;
  canvas->Pen.Width = 1;
  canvas->Pen.Color = clBlack;
  canvas->Brush.Color = clWhite;
  canvas->Rectangle(0, 0, W - 2, H - 2);
  canvas->Pen.Color = clSilver;
  canvas->MoveTo(0, H / 2 - 1);
  canvas->LineTo(W - 2, H / 2 - 1);
  canvas->MoveTo(W / 2 - 1, 0);
  canvas->LineTo(W / 2 - 1, H - 2);
  WriteBox->PenWidth = PB->Canvas()->Pen.Width;
  WriteBox->setEnabled(true);
}
