#include "platform/UiFont.h"

#include "platform/FontChoice.h"

#include <QFontDatabase>

namespace {

QFont FamilyPixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
#ifndef Q_OS_WIN
  // A bold caption is the regular face emboldened. The bold face is a
  // second 20 MB font file, and opening it alone cost start-up about 5 ms
  // (a tenth of all the program adds to a bare window) for two captions.
  // Windows' UI fonts have bold faces of their own, opened by the system.
  if (bold) font.setStyleName(QStringLiteral("Regular"));
#endif
  return font;
}

}  // namespace

QString JapaneseFontFamily() {
#ifdef Q_OS_WIN
  static const QString family = ChooseFont(WindowsJapaneseFonts(), QFontDatabase::families());
  return family;
#else
  return LinuxJapaneseFont();
#endif
}

QFont PixelFont(int pixels, bool bold) { return FamilyPixelFont(JapaneseFontFamily(), pixels, bold); }

QString TextbookFontFamily() {
#if defined(Q_OS_WIN)
  constexpr FontSystem system = FontSystem::Windows;
#elif defined(Q_OS_LINUX)
  constexpr FontSystem system = FontSystem::Debian;
#else
  constexpr FontSystem system = FontSystem::Other;
#endif
  static const QString family = ChooseTextbookFont(system, QFontDatabase::families(), JapaneseFontFamily());
  return family;
}

QFont TextbookPixelFont(int pixels, bool bold) { return FamilyPixelFont(TextbookFontFamily(), pixels, bold); }
