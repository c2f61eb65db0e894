// The yardstick of the start-up benchmark: a bare Qt window that shows
// itself maximized the way the program's window does, and ends as soon as
// it has painted once.
#include "app/QuitWhenShown.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  QuitAfterFirstPaint(window);
  return app.exec();
}
