// Process entry: one maximized main window, run until it closes.
#include "app/TForm1.h"
#include "home/ProgramHome.h"
#include "platform/Folders.h"
#include "platform/QtSeams.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("漢字の読み書き"));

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
