// Process entry: one maximized main window, run until it closes.
#include "app/TForm1.h"
#include "home/ProgramHome.h"
#include "platform/Folders.h"
#include "platform/QtSeams.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("漢字の読み書き"));
  // Qt's own dialogs (はい／いいえ, the file dialog) speak Japanese like the rest.
  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtJapanese);

  QtDialogs dialogs;
  const auto folders = OpenProgramHome(dialogs, QCoreApplication::applicationDirPath(), DocumentsFolder());
  if (!folders) return 1;
  SetProgramFolders(*folders);

  QtPacer pacer;
  QtClock clock;
  Platform platform{dialogs, pacer, clock};
  TForm1 form(platform);
  dialogs.SetParent(&form);
  // Without a window manager a maximized request keeps the default size,
  // so the window is first given the whole screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  app.exec();
  return 0;
}
