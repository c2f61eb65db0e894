#pragma once
// For the black-box tests only (tests/recovery/): with the environment
// variable KANJILESSON_SCRIPT naming a script, the program takes its
// dialog answers from the script instead of a person, writes every dialog
// it shows to the log named by KANJILESSON_SCRIPT_LOG, and presses the
// script's buttons once its window is up. Everything else is the program
// as a teacher runs it: the real window, files, pauses and clock. The
// teacher's program never sets the variable.
//
// A script is UTF-8 text, one command a line, run in order:
//   answer はい | いいえ | キャンセル   the next question's answer (queued)
//   file <path>                        the next open-file dialog's choice (queued)
//   click <caption>                    presses the button with that caption
//   type <accessible name> <text>      types into an edit or combo box and
//                                      ends the edit (as Tab would)
//   close                              closes the main window (the title bar)
// After the last command the log gets the line "done".
#include "platform/Seams.h"

#include <QStringList>
#include <deque>
#include <memory>

class QWidget;

class ScriptedDialogs : public IDialogs {
 public:
  ScriptedDialogs(const QStringList& script, const QString& logPath);
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  Answer AskYesNoCancel(const QString& text, const QString& title) override;
  bool OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) override;

  void Log(const QString& line);
  const QStringList& Steps() const { return steps_; }

 private:
  Answer NextAnswer(const QString& question);

  QString logPath_;
  std::deque<QString> answers_;
  std::deque<QString> files_;
  QStringList steps_;
};

// The script named by KANJILESSON_SCRIPT, or none.
std::unique_ptr<ScriptedDialogs> ScriptRequested();
// Runs the script's steps on `window` from the event loop, one at a time.
void RunScriptSteps(ScriptedDialogs& script, QWidget& window);
