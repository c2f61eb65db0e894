// Button7Click: the start-up load of the kanji catalogue into the grade lists.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "registration/core/Catalogue.h"

#include <QScopeGuard>

void TForm1::Button7Click() {
  TStringList lines;
  lines.LoadFromFile(ProgramPath("traces") + QStringLiteral("小学校漢字.csv"));
  // Each list takes its kanji in one insertion, much cheaper than one by
  // one; what was read before an error still reaches the lists.
  QStringList kanjiOfGrade[kGrades];
  const auto fillLists = qScopeGuard([&] {
    for (int g = 0; g < kGrades; ++g) GradeList[g]->addItems(kanjiOfGrade[g]);
  });
  LoadCatalogue(*this, lines, [&](int grade, const AnsiString& kanji) { kanjiOfGrade[grade] << FromAnsi(kanji); });
}
