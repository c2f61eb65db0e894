#pragma once
// Which Japanese font the controls use, chosen from the fonts installed.
#include <QString>
#include <QStringList>

// The Japanese UI fonts of Windows, the best first: Yu Gothic UI (Windows
// 8.1 and later), Meiryo UI (Vista to 8), MS UI Gothic (every Japanese
// Windows). Noto Sans CJK JP follows for a PC that has none of them.
inline const QStringList& WindowsJapaneseFonts() {
  static const QStringList fonts{QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                                 QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP")};
  return fonts;
}
// On Linux the one font the package depends on.
inline QString LinuxJapaneseFont() { return QStringLiteral("Noto Sans CJK JP"); }

// The first of `preferred` that is installed (compared without regard to
// case, as font names are); the first of `preferred` when none is, so that
// the system's own substitution picks a face.
QString ChooseFont(const QStringList& preferred, const QStringList& installed);
