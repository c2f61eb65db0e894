// The two writing-task buttons: "モデルをよく見て！" shows the model of the
// question again, "再度書いて！" whitens the writing surface.
#include "app/TForm1.h"

void TForm1::Button15Click() {
  if (DrawingDepth > 0) return;  // a model is being drawn
  // The question on screen; before the first question, the first one.
  ShowModel(QuestionIndex > 0 ? QuestionIndex - 1 : 0);
}

void TForm1::Button8Click() {
  // Paints over the display only: the strokes the box holds stay, and the
  // next ones are added to them.
  TCanvas* canvas = WriteBox->Canvas;
  canvas->Pen.Color = clWhite;
  canvas->Brush.Color = clWhite;
  canvas->Rectangle(0, 0, PB->width(), PB->height());
  emit WriteBox->displayCleared();
}
