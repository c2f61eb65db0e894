#pragma once
// Scripted dialogs, recorded pauses and a fixed clock, so that no test
// ever waits for a real dialog or a real pause.
#include "platform/Seams.h"

#include <deque>
#include <functional>
#include <vector>

struct FakeDialogs : IDialogs {
  std::vector<QString> messages;   // plain message boxes, in order
  std::vector<QString> errors;     // error reports, in order
  std::vector<QString> questions;  // Yes/No questions asked (text)
  std::vector<QString> questionTitles;
  std::deque<bool> answers;        // answers to give; No when none is left
  // Answers to Yes/No/Cancel questions (asked in `questions` too);
  // Cancel when none is left.
  std::deque<Answer> threeWayAnswers;
  std::deque<QString> files;       // files to choose; an empty one cancels
  std::vector<QString> openFolders;  // initial folder of each open dialog
  std::vector<QString> openFilters;

  void ShowMessage(const QString& text) override { messages.push_back(text); }
  void ShowError(const QString& text) override { errors.push_back(text); }
  bool AskYesNo(const QString& text, const QString& title) override;
  Answer AskYesNoCancel(const QString& text, const QString& title) override;
  bool OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) override;

  // The print dialog: each answer accepts or cancels; an accepted one
  // saves a PDF to `pdfFile`, or to the file the dialog offered when that
  // is empty. Cancelled when no answer is left.
  struct PrintAnswer {
    bool accept = false;
    QString pdfFile;
  };
  std::deque<PrintAnswer> printAnswers;
  std::vector<QString> offeredPdfFiles;  // the PDF file each print dialog offered
  bool ChoosePrinter(QPrinter& printer) override;
};

struct FakePacer : IPacer {
  std::vector<int> sleeps;  // every pause asked for, in ms
  int processCalls = 0;
  // Runs at each ProcessMessages: lets a test act "between strokes".
  std::function<void()> onProcessMessages;

  void Sleep(int ms) override { sleeps.push_back(ms); }
  void ProcessMessages() override;
};

struct FakeClock : IClock {
  QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30));
  QDateTime Now() override { return now; }
};

struct TestPlatform {
  FakeDialogs dialogs;
  FakePacer pacer;
  FakeClock clock;
  Platform platform{dialogs, pacer, clock};
};
