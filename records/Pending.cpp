// PENDING: scoring, writing records and results files. Delete when implemented.
#include "app/TForm1.h"
void TForm1::BitBtn11Click() {}
void TForm1::BitBtn13Click() {}
void TForm1::BitBtn12Click() {}
void TForm1::Button9Click() {}
void TForm1::Button14Click() {}
