/*
 * Declares the Qt-backed dialogs, pacer and clock that the window is given when the program runs.
 * QtDialogs holds a parent widget pointer, null until SetParent, and every box it opens uses it.
 * QtClock reports the current local time.
 */
#pragma once
// The real dialogs, pauses and clock of the running program.
#include "platform/Seams.h"

class QWidget;

class QtDialogs : public IDialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  bool AskYesNo(const QString& text, const QString& title) override;
  Answer AskYesNoCancel(const QString& text, const QString& title) override;
  bool OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) override;
  bool ChoosePrinter(QPrinter& printer) override;

 private:
  QWidget* parent_ = nullptr;
};

class QtPacer : public IPacer {
 public:
  void Sleep(int ms) override;
  void ProcessMessages() override;
};

class QtClock : public IClock {
 public:
  QDateTime Now() override { return QDateTime::currentDateTime(); }
};

// "txt|*.txt" (description|pattern pairs) -> "txt (*.txt)".
QString ToQtFilter(const QString& filter);
