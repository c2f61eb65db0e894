// Button7Click: the start-up load of the kanji catalogue into the grade lists.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "registration/core/Catalogue.h"

void TForm1::Button7Click() {
  TStringList lines;
  lines.LoadFromFile(ProgramPath("traces") + QStringLiteral("小学校漢字.csv"));
  LoadCatalogue(*this, lines,
                [this](int grade, const AnsiString& kanji) { GradeList[grade]->addItem(FromAnsi(kanji)); });
}
