/*
 * Implements the dialog and pacing seams with Qt's modal message boxes and its file and print
 * dialogs. Each is parented to the widget given to SetParent and titled with the application name.
 */
#include "platform/QtSeams.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QThread>
#include <cstdio>

namespace {
QString Title() { return QCoreApplication::applicationName(); }
}  // namespace

void QtDialogs::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtDialogs::ShowError(const QString& text) {
  // Also on standard error, where a desktop session keeps it in its log.
  std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  QMessageBox::critical(parent_, Title(), text);
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title) {
  return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

IDialogs::Answer QtDialogs::AskYesNoCancel(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  parent_);
  // Enter answers Yes and Esc answers Cancel.
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any result other than Yes or No, a closed box among them, is Cancel.
    default: return Answer::Cancel;
  }
}

bool QtDialogs::OpenFile(const QString& initialFolder, const QString& filter, QString& fileName) {
  const QString chosen =
      QFileDialog::getOpenFileName(parent_, QString(), initialFolder, ToQtFilter(filter));
  // An empty name is how the dialog reports a cancel; fileName is then left as it was.
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

bool QtDialogs::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  return dialog.exec() == QDialog::Accepted;
}

void QtPacer::Sleep(int ms) {
  // A zero or negative pause returns at once. The wait blocks the calling thread and handles no
  // events meanwhile.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPacer::ProcessMessages() { QCoreApplication::processEvents(); }

QString ToQtFilter(const QString& filter) {
  // Splits the filter into alternating description and pattern parts, and drops a trailing
  // unpaired part. E.g. "Text|*.txt;*.csv" gives "Text (*.txt *.csv)"; the pairs are joined by
  // ";;".
  const QStringList parts = filter.split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    entries << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
  return entries.join(QStringLiteral(";;"));
}
