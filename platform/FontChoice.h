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

// The textbook typeface (教科書体), in which what the child reads is shown:
// the forms of the school textbooks, whose bends, dots and sweeps differ
// from a Gothic face's.
enum class FontSystem { Windows, Debian, Other };
// Windows 10 and 11 bring UD デジタル 教科書体 N-R; its font database names
// it in Japanese on a Japanese Windows and in English on others.
inline const QStringList& WindowsTextbookFonts() {
  static const QStringList fonts{QStringLiteral("UD デジタル 教科書体 N-R"), QStringLiteral("UD Digi Kyokasho N-R")};
  return fonts;
}
// Debian's fonts-klee, as fontconfig names its family.
inline QString DebianTextbookFont() { return QStringLiteral("Klee One"); }
// The system's textbook typeface, spelt as `installed` spells it, when it is
// installed; otherwise `uiFont`.
QString ChooseTextbookFont(FontSystem system, const QStringList& installed, const QString& uiFont);
