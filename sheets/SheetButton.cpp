// 練習プリント: the practice sheets of the loaded registration.
#include "app/TForm1.h"
#include "sheets/SheetPrinting.h"

void TForm1::SheetButtonClick() { sheets::PrintRegistrationSheets(*this); }
