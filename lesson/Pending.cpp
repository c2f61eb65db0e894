// PENDING: question sets and the lesson run. Delete when implemented.
#include "app/TForm1.h"
void TForm1::BitBtn4Click() {}
void TForm1::BitBtn5Click() {}
void TForm1::BitBtn6Click() {}
void TForm1::BitBtn7Click() {}
void TForm1::BitBtn8Click() {}
void TForm1::SeedRandom() {}
void TForm1::ShuffleItems(int) {}
void TForm1::BitBtn10Click() {}
void TForm1::Button15Click() {}
void TForm1::Button8Click() {}
