/*
 * Drives the program from a UTF-8 script instead of a person. ScriptRequested reads the file named
 * by KANJILESSON_SCRIPT into a ScriptedDialogs, whose constructor sorts the lines into an answer
 * queue, a file queue and a list of steps. The dialog methods pop those queues in order and log
 * every dialog shown, while RunScriptSteps runs the steps one per event-loop turn. Answers are
 * collected before any step runs, so their place among the steps does not matter.
 */
#include "app/ScriptedRun.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

// The first word is the command and the rest of the line, after one space, is its argument; a
// blank line has an empty command and is dropped, and any other command becomes a step.
ScriptedDialogs::ScriptedDialogs(const QStringList& script, const QString& logPath) : logPath_(logPath) {
  for (const QString& line : script) {
    const QString command = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (command == QStringLiteral("answer"))
      answers_.push_back(rest);
    else if (command == QStringLiteral("file"))
      files_.push_back(rest);
    else if (!command.isEmpty())
      steps_ << line;
  }
}

void ScriptedDialogs::Log(const QString& line) {
  QFile log(logPath_);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // Opened and closed for each line, so an entry is on disk before the next step runs; newlines
  // become the two characters \n, so each entry stays one log line.
  log.write(QString(line).replace(u'\n', QStringLiteral("\\n")).toUtf8() + '\n');
}

void ScriptedDialogs::ShowMessage(const QString& text) { Log(QStringLiteral("message: ") + text); }

void ScriptedDialogs::ShowError(const QString& text) { Log(QStringLiteral("error: ") + text); }

IDialogs::Answer ScriptedDialogs::NextAnswer(const QString& question) {
  Log(QStringLiteral("question: ") + question);
  // An empty queue answers Cancel, and so does any answer other than はい or いいえ; AskYesNo turns
  // everything but Yes into false.
  if (answers_.empty()) return Answer::Cancel;
  const QString answer = answers_.front();
  answers_.pop_front();
  if (answer == QStringLiteral("はい")) return Answer::Yes;
  if (answer == QStringLiteral("いいえ")) return Answer::No;
  return Answer::Cancel;
}

bool ScriptedDialogs::AskYesNo(const QString& text, const QString&) { return NextAnswer(text) == Answer::Yes; }

IDialogs::Answer ScriptedDialogs::AskYesNoCancel(const QString& text, const QString&) { return NextAnswer(text); }

bool ScriptedDialogs::OpenFile(const QString&, const QString&, QString& fileName) {
  if (files_.empty()) return false;
  fileName = files_.front();
  files_.pop_front();
  // A `file` line with nothing after it stands for a cancelled dialog.
  return !fileName.isEmpty();
}

std::unique_ptr<ScriptedDialogs> ScriptRequested() {
  const QString path = qEnvironmentVariable("KANJILESSON_SCRIPT");
  if (path.isEmpty()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return std::make_unique<ScriptedDialogs>(QString::fromUtf8(file.readAll()).split(u'\n'),
                                           qEnvironmentVariable("KANJILESSON_SCRIPT_LOG"));
}

namespace {

void RunStep(ScriptedDialogs& script, QWidget& window, const QString& step) {
  const QString command = step.section(u' ', 0, 0);
  if (command == QStringLiteral("click")) {
    const QString caption = step.section(u' ', 1);
    // The first button in findChildren order whose caption matches exactly is pressed; a miss is
    // logged and the script goes on.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
      if (button->text() == caption) {
        button->click();
        return;
      }
    script.Log(QStringLiteral("no button: ") + caption);
  } else if (command == QStringLiteral("type")) {
    const QString name = step.section(u' ', 1, 1);
    const QString text = step.section(u' ', 2);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (widget->accessibleName() != name) continue;
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditText(text);
        return;
      }
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        // setText does not send editingFinished, so it is sent here to stand for the Tab that ends
        // an edit.
        emit edit->editingFinished();
        return;
      }
    }
    script.Log(QStringLiteral("no edit: ") + name);
  } else if (command == QStringLiteral("close")) {
    window.close();
  }
}

void RunFrom(ScriptedDialogs& script, QWidget& window, int index) {
  if (index >= script.Steps().size()) {
    script.Log(QStringLiteral("done"));
    return;
  }
  RunStep(script, window, script.Steps()[index]);
  // Each step gets its own zero-delay timer, so the events it causes are handled first; tied to
  // the window, the chain stops if the window goes, and the script must outlive it.
  QTimer::singleShot(0, &window, [&script, &window, index] { RunFrom(script, window, index + 1); });
}

}  // namespace

void RunScriptSteps(ScriptedDialogs& script, QWidget& window) {
  QTimer::singleShot(0, &window, [&script, &window] { RunFrom(script, window, 0); });
}
