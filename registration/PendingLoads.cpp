// PENDING: catalogue and dictionary loads. Delete when implemented.
#include "app/TForm1.h"
void TForm1::Button7Click() {}
void TForm1::Button10Click() {}
