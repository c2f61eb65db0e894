/*
 * Picks font families from ordered wish lists, matching names without regard to case. ChooseFont
 * returns the preferred spelling, while ChooseTextbookFont returns the installed list's own
 * spelling or, when nothing matches or the system is Other, the UI font.
 */
#include "platform/FontChoice.h"

QString ChooseFont(const QStringList& preferred, const QStringList& installed) {
  for (const QString& family : preferred)
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  return preferred.isEmpty() ? QString() : preferred.first();
}

QString ChooseTextbookFont(FontSystem system, const QStringList& installed, const QString& uiFont) {
  QStringList wanted;
  if (system == FontSystem::Windows) wanted = WindowsTextbookFonts();
  if (system == FontSystem::Debian) wanted = {DebianTextbookFont()};
  for (const QString& family : wanted)
    for (const QString& present : installed)
      if (present.compare(family, Qt::CaseInsensitive) == 0) return present;
  return uiFont;
}
