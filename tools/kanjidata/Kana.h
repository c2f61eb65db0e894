#pragma once
// Kana helpers for readings: katakana to hiragana, the dictionary order of
// readings, and readings turned into words a child says.
#include <QString>

// Katakana letters become hiragana; anything else stays.
QString ToHiragana(const QString& text);

// The key under which readings sort in dictionary (gojūon) order: voiced
// and semi-voiced marks dropped and small kana made full size, so that
// がく sorts with かく. Ties are broken by comparing the readings as they are.
QString GojuonKey(const QString& hiragana);
// Dictionary order of two readings in hiragana: by GojuonKey, then as written.
bool GojuonLess(const QString& a, const QString& b);

// A kun-reading as a word: the okurigana dot and affix dashes removed
// (み.る -> みる, -び -> び).
QString KunWord(const QString& kun);

// True for a non-empty text of hiragana, katakana and the long-vowel mark
// only: no blank, comma or colon can be inside.
bool IsKanaWord(const QString& text);
