// PENDING: model traces, paced drawing and replay. Delete when implemented.
#include "app/TForm1.h"
void TForm1::LoadModel(const AnsiString&, int) {}
void TForm1::ShowModel(int) {}
void TForm1::Button2Click() {}
void TForm1::PBPaint() {}
void TForm1::DrawStrokeRange(TCanvas&, const int[][kMaxPoints], const int[][kMaxPoints], int, const int[], int, int) {}
void TForm1::ReplayStrokes(TCanvas&, const int[][kMaxPoints], const int[][kMaxPoints], int, const int[]) {}
void TForm1::Button3Click() {}
void TForm1::Button6Click() {}
