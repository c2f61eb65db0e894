#include "support/FakePlatform.h"

#include <QPrinter>

bool FakeDialogs::AskYesNo(const QString& text, const QString& title) {
  questions.push_back(text);
  questionTitles.push_back(title);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

IDialogs::Answer FakeDialogs::AskYesNoCancel(const QString& text, const QString& title) {
  questions.push_back(text);
  questionTitles.push_back(title);
  if (threeWayAnswers.empty()) return Answer::Cancel;
  const Answer answer = threeWayAnswers.front();
  threeWayAnswers.pop_front();
  return answer;
}

bool FakeDialogs::OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) {
  openFolders.push_back(initialFolder);
  openFilters.push_back(filter);
  if (files.empty()) return false;
  const QString chosen = files.front();
  files.pop_front();
  // An empty queued name means the user cancelled; it is still popped, so the next open dialog
  // gets the next name.
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

bool FakeDialogs::ChoosePrinter(QPrinter& printer) {
  offeredPdfFiles.push_back(printer.outputFileName());
  if (printAnswers.empty()) return false;
  const PrintAnswer answer = printAnswers.front();
  printAnswers.pop_front();
  // Accepting with an empty pdfFile keeps the name the dialog offered, which was recorded above.
  if (answer.accept && !answer.pdfFile.isEmpty()) printer.setOutputFileName(answer.pdfFile);
  return answer.accept;
}

void FakePacer::ProcessMessages() {
  ++processCalls;
  if (onProcessMessages) {
    // Calling through a copy keeps the running callable alive if it assigns a new
    // onProcessMessages.
    auto hook = onProcessMessages;  // the hook may replace itself
    hook();
  }
}
