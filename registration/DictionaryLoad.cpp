// Button10Click: the start-up load of the segment dictionary.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "registration/core/Dictionary.h"

void TForm1::Button10Click() {
  TStringList lines;
  lines.LoadFromFile(ProgramPath("traces") + QStringLiteral("KDic.txt"));
  LoadDictionary(*this, lines);
}
