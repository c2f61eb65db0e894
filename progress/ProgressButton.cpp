// "成績の推移": the progress window for the child named in 児名.
#include "app/TForm1.h"
#include "platform/Folders.h"
#include "progress/PracticeSheets.h"
#include "progress/ProgressWindow.h"

void TForm1::ProgressButtonClick() {
  auto* window = progress::ShowProgressWindow(ProgramPath("結果"), FromAnsi(TextOf(Edit9)), platform().dialogs, this);
  // 練習プリント of the window: the sheets of its kanji to practise next.
  QObject::connect(window, &progress::ProgressWindow::PracticeSheetsRequested, this,
                   [this](const QString& child, const QStringList& kanji) {
                     if (const auto& print = progress::PracticeSheets()) print(child, kanji, platform());
                   });
}
