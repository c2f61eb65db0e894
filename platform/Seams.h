#pragma once
// Everything the window needs from the outside world that a test must be
// able to script: dialogs, pauses, the clock. The real program passes the
// Qt implementations (platform/QtSeams.h); tests pass fakes.
#include <QDateTime>
#include <QString>

class QPrinter;

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A plain message box with an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // The standard error report: a critical message box with the error text.
  virtual void ShowError(const QString& text) = 0;
  // A question box with Yes and No; true for Yes.
  virtual bool AskYesNo(const QString& text, const QString& title) = 0;
  // A question box with Yes, No and Cancel. Closing the box without an
  // answer (Esc, its title bar) is Cancel.
  enum class Answer { Yes, No, Cancel };
  virtual Answer AskYesNoCancel(const QString& text, const QString& title) = 0;
  // The open-file dialog. Returns false when cancelled; otherwise the chosen
  // file's full path is in fileName.
  virtual bool OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) = 0;
  // The system's print dialog for `printer`; its PDF choice offers the file
  // the printer names. False when cancelled; a dialog that has no printing
  // to offer (a test's, a benchmark's) cancels.
  virtual bool ChoosePrinter(QPrinter& printer) {
    (void)printer;
    return false;
  }
};

class IPacer {
 public:
  virtual ~IPacer() = default;
  // Blocks the user-interface thread for ms milliseconds.
  virtual void Sleep(int ms) = 0;
  // Lets pending window messages (paints, clicks) run.
  virtual void ProcessMessages() = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual QDateTime Now() = 0;  // local date and time
};

struct Platform {
  IDialogs& dialogs;
  IPacer& pacer;
  IClock& clock;
};
