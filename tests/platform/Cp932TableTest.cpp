// The code page 932 table, checked on every system the program runs on
// against one committed table (data/cp932-table.txt: Microsoft's code page
// 932, each character or U+FFFD where a code has none), so that Linux,
// where Qt's ICU converter does the work, and Windows, where the system's
// own code page does it, read and write lesson text the same.
#include "platform/Ansi.h"
#include "support/TempHome.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <map>

namespace {

struct Table {
  std::map<AnsiString, QString> codes;  // every one- and two-byte code
  QSet<char32_t> characters;            // every character that has a code
};

const Table& Cp932() {
  static const Table table = [] {
    Table t;
    QFile file(SourcePath(QStringLiteral("tests/platform/data/cp932-table.txt")));
    if (!file.open(QIODevice::ReadOnly)) return t;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
      if (line.startsWith('#')) continue;
      const QString head = line.section(' ', 0, 0);
      const QList<uint> row = line.mid(head.size() + 1).toUcs4();
      std::vector<AnsiString> codes;
      if (head == QStringLiteral("single")) {
        for (int b = 0xA1; b <= 0xDF; ++b) codes.push_back(AnsiString(1, char(b)));
      } else {
        const int lead = head.toInt(nullptr, 16);
        for (int trail = 0x40; trail <= 0xFC; ++trail)
          if (trail != 0x7F) codes.push_back(AnsiString{char(lead), char(trail)});
      }
      if (row.size() != qsizetype(codes.size())) return Table{};
      for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = row[qsizetype(i)];
        t.codes[codes[i]] = QString::fromUcs4(&c, 1);
        if (c != 0xFFFD) t.characters.insert(c);
      }
    }
    return t;
  }();
  return table;
}

TEST(Cp932Table, IsReadWhole) {
  // 63 one-byte characters and 60 first bytes of 188 second bytes each.
  ASSERT_EQ(Cp932().codes.size(), size_t(63 + 60 * 188));
  // Fewer characters than codes: the NEC and IBM rows repeat characters.
  EXPECT_EQ(Cp932().characters.size(), 9269);
}

TEST(Cp932Table, EveryCodeDecodesAsTheTableHasIt) {
  ASSERT_FALSE(Cp932().codes.empty());
  for (const auto& [code, expected] : Cp932().codes) {
    FromAnsi("\x81");  // an invalid text just before leaves no trace
    ASSERT_EQ(FromAnsi(code), expected) << std::hex << int(uchar(code[0]));
    // The same code inside a text of sound shape.
    ASSERT_EQ(FromAnsi("a" + code + "b"), 'a' + expected + 'b');
  }
}

TEST(Cp932Table, EveryCharacterWithACodeEncodesToACodeOfIt) {
  ASSERT_FALSE(Cp932().codes.empty());
  for (const auto& [code, character] : Cp932().codes) {
    if (character == QChar(QChar::ReplacementCharacter)) continue;
    // Characters with two codes (the NEC and IBM rows) encode to one of them.
    const AnsiString encoded = ToAnsi(character);
    ASSERT_EQ(FromAnsi(encoded), character) << std::hex << int(uchar(code[0])) << ' ' << int(uchar(code.back()));
  }
}

// No best-fit substitutes: a character without a code of its own becomes
// '?', never a look-alike (U+301C is not ～, U+00A5 is not '\'), nor the
// code of another character (ICU gives private-use U+F86F the code of ∑).
TEST(Cp932Table, EveryOtherCharacterBecomesAQuestionMark) {
  ASSERT_FALSE(Cp932().codes.empty());
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates
    if (Cp932().characters.contains(c)) continue;
    ASSERT_EQ(ToAnsi(QString(QChar(char16_t(c)))), "?") << std::hex << uint(c);
  }
}

}  // namespace
