// PENDING: catalogue, dictionary, editor and registration files. Delete when implemented.
#include "app/TForm1.h"
void TForm1::CheckBox1Click() {}
void TForm1::BitBtn1Click() {}
void TForm1::ListBox2Click() {}
void TForm1::ComboBox1Change() {}
void TForm1::Button11Click() {}
void TForm1::Button13Click() {}
void TForm1::Button12Click() {}
void TForm1::BitBtn9Click() {}
