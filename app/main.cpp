// Process entry: one maximized main window, run until it closes. It is
// also the one place where the subsystems beyond the design are joined to
// the window and to each other: the home, the keeper of the results, the
// progress window's practice sheets.
#include "app/QuitWhenShown.h"
#include "app/ScriptedRun.h"
#include "app/TForm1.h"
#include "home/ProgramHome.h"
#include "home/core/HomeRule.h"
#include "platform/Folders.h"
#include "platform/Guard.h"
#include "platform/ProcessEnd.h"
#include "platform/QtSeams.h"
#include "platform/Translations.h"
#include "platform/UiFont.h"
#include "progress/PracticeSheets.h"
#include "recovery/ResultsKeeper.h"
#include "sheets/SheetPrinting.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace {

// The whole run, from the home to the window's closing; the application
// and the window are gone when it returns.
int RunProgram(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("漢字の読み書き"));
  // Without them the dialogs' own texts stay English; the program runs on.
  InstallQtTranslations(app);
  // The Japanese font for everything, the dialogs included, so that no
  // other font is ever loaded for a control.
  QFont font = QApplication::font();
  font.setFamily(JapaneseFontFamily());
  QApplication::setFont(font);

  QtDialogs qtDialogs;
  // The black-box tests answer the dialogs from a script (app/ScriptedRun.h).
  const std::unique_ptr<ScriptedDialogs> scripted = ScriptRequested();
  IDialogs& dialogs = scripted ? static_cast<IDialogs&>(*scripted) : qtDialogs;
  const auto folders = home::OpenProgramHome(dialogs, QCoreApplication::applicationDirPath(), home::DocumentsFolder());
  if (!folders) return 1;
  SetProgramFolders(*folders);
  recovery::ResultsKeeper::SetRecordFolder(
      home::RecoveryRecordFolder(*folders, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
  progress::SetPracticeSheetPrinter(sheets::PrintPracticeSheets);

  QtPacer pacer;
  QtClock clock;
  Platform platform{dialogs, pacer, clock};
  // The window holds the whole lesson state (about 600 KB): not on the stack.
  auto form = std::make_unique<TForm1>(platform);
  qtDialogs.SetParent(form.get());
  // The keeper of the results: the window's questions on closing and on a
  // change of 児名, and the recovery record. Declared after the window, so
  // that it goes first, while the lesson state it reads is still there.
  auto keeper = std::make_unique<recovery::ResultsKeeper>(*form);
  form->Keeper = keeper.get();
  // Without a window manager a maximized request keeps the default size,
  // so the window is first given the whole screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) form->setGeometry(screen->availableGeometry());
  form->showMaximized();
  if (QuitWhenShownRequested()) QuitAfterFirstPaint(*form);
  // Sets an earlier run left unwritten (a crash, a power cut) are offered
  // once the window is up.
  QTimer::singleShot(0, form.get(), [&] { RunGuarded(dialogs, [&] { keeper->OfferRecovery(); }); });
  if (scripted) RunScriptSteps(*scripted, *form);
  app.exec();
  form->Keeper = nullptr;
  keeper.reset();
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) { return EndProcess(RunProgram(argc, argv)); }
