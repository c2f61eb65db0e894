/*
 * Kana helpers for readings: ToHiragana shifts katakana down to hiragana, GojuonKey and GojuonLess
 * give dictionary order, KunWord strips kun markers and IsKanaWord checks that a word is kana
 * only.
 */
#include "Kana.h"

QString ToHiragana(const QString& text) {
  // ァ..ヶ stand 0x60 above ぁ..ゖ, letter for letter.
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() >= u'ァ' && c.unicode() <= u'ヶ') c = QChar(char16_t(c.unicode() - (u'ァ' - u'ぁ')));
  return out;
}

QString GojuonKey(const QString& hiragana) {
  static const QString small = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖ");
  static const QString full = QStringLiteral("あいうえおつやゆよわかけ");
  QString key;
  // NFD splits が into か plus U+3099, which is dropped, and small kana map by index to full ones:
  // がっこう gives かつこう.
  for (QChar c : hiragana.normalized(QString::NormalizationForm_D)) {
    if (c == QChar(0x3099) || c == QChar(0x309A)) continue;  // combining (semi-)voiced marks
    const qsizetype i = small.indexOf(c);
    key += i >= 0 ? full[i] : c;
  }
  return key;
}

bool GojuonLess(const QString& a, const QString& b) {
  const QString ka = GojuonKey(a);
  const QString kb = GojuonKey(b);
  if (ka != kb) return ka < kb;
  // Equal keys fall back to code-unit order, so かく comes before がく.
  return a < b;
}

QString KunWord(const QString& kun) {
  QString word = kun;
  word.remove(QLatin1Char('.'));
  word.remove(QLatin1Char('-'));
  return word;
}

bool IsKanaWord(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    const bool hiragana = u >= u'ぁ' && u <= u'ゖ';
    const bool katakana = u >= u'ァ' && u <= u'ヶ';
    if (!hiragana && !katakana && u != u'ー') return false;
  }
  return true;
}
