// Which encoding a file is read in: CP932 as it stands, UTF-8 without a
// byte-order mark when it is plainly UTF-8, the marked encodings; and the
// refusal of a character that CP932 lacks. Measured on every CP932 file the
// program ships and on each one saved again as UTF-8 the way Notepad saves
// (no byte-order mark, LF line ends).
#include "platform/Errors.h"
#include "platform/FileEncoding.h"
#include "platform/StringList.h"
#include "support/TempHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

namespace {

QByteArray Cp932(const char* utf8) {
  const AnsiString text = Ansi(utf8);
  return QByteArray(text.data(), qsizetype(text.size()));
}

bool HasNonAscii(const QByteArray& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

struct DetectCase {
  const char* name;
  QByteArray bytes;
  FileEncoding encoding;
};

void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

const DetectCase kDetectCases[] = {
    {"empty", QByteArray(), FileEncoding::Cp932},
    {"ASCII only", QByteArray("12\r\n-3\n"), FileEncoding::Cp932},
    {"CP932 kana and kanji", Cp932("さくら\r\n1\r\n休\r\nやす\r\n"), FileEncoding::Cp932},
    {"CP932 with a second-level kanji", Cp932("凜\r\n"), FileEncoding::Cp932},
    // C3 BD is half-width ﾃｽ in CP932 and ý in UTF-8: either reading is
    // text, so the file stays CP932.
    {"could be either", QByteArray("\xC3\xBD\r\n"), FileEncoding::Cp932},
    {"UTF-8 Japanese, LF", QByteArray("さくら\n1\n休\nやす\n"), FileEncoding::Utf8},
    {"UTF-8 Japanese, CR LF", QByteArray("さくら\r\n1\r\n"), FileEncoding::Utf8},
    // 花 in UTF-8 (E8 8A B1) is sound CP932 too: a second-level kanji and
    // a half-width ｱ, far less likely than 花.
    {"UTF-8 that also reads as CP932", QByteArray("花\n"), FileEncoding::Utf8},
    {"UTF-8 trace header", QByteArray("画数\n1\n点数\n2\n10\n20\n13\n24\n"), FileEncoding::Utf8},
    {"UTF-8 with a character CP932 lacks", QByteArray("花한\n"), FileEncoding::Utf8},
    {"overlong UTF-8 form", QByteArray("\xC0\xAF\xE3\x81\x82", 5), FileEncoding::Cp932},
    {"UTF-8 surrogate half", QByteArray("\xED\xA0\x80\xE3\x81\x82", 6), FileEncoding::Cp932},
    {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80", 4), FileEncoding::Cp932},
    {"UTF-8 cut inside a character", QByteArray("\xE3\x81"), FileEncoding::Cp932},
    {"UTF-8 mark", QByteArray("\xEF\xBB\xBF" "a"), FileEncoding::Utf8Marked},
    {"UTF-16LE mark", QByteArray("\xFF\xFE" "a\0", 4), FileEncoding::Utf16LE},
    {"UTF-16BE mark", QByteArray("\xFE\xFF\0a", 4), FileEncoding::Utf16BE},
};

class Detect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detect, ChoosesTheEncoding) { EXPECT_EQ(DetectFileEncoding(GetParam().bytes), GetParam().encoding); }

INSTANTIATE_TEST_SUITE_P(Table, Detect, ::testing::ValuesIn(kDetectCases));

TEST(FileTextAsCp932, ConvertsUtf8WithoutAMarkAndLeavesCp932AsItStands) {
  EXPECT_EQ(SplitFileText(QByteArray("さくら\n休\n")), (std::vector<AnsiString>{Ansi("さくら"), Ansi("休")}));
  const QByteArray cp932 = Cp932("さくら\r\n休\r\n");
  EXPECT_EQ(FileTextAsCp932(cp932), cp932);
  // The CP932 signs whose Unicode forms differ between tables.
  EXPECT_EQ(FileTextAsCp932(QByteArray("～①\n")), QByteArray("\x81\x60\x87\x40\n"));
}

struct RefusalCase {
  const char* name;
  QByteArray bytes;
  const char* character;
  int line;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"Hangul, LF", QByteArray("はな\n花한\n"), "한", 2},
    {"Hangul, CR LF", QByteArray("a\r\nb\r\n\r\n한"), "한", 4},
    {"lone CR line ends", QByteArray("a\rb\r한"), "한", 3},
    {"outside the basic plane", QByteArray("\xF0\xA0\xAE\xB7野\n"), "\xF0\xA0\xAE\xB7", 1},
    {"accented letter among Japanese", QByteArray("ホセ\nJosé\n"), "é", 2},
    {"with a UTF-8 mark", QByteArray("\xEF\xBB\xBF" "x\n한"), "한", 2},
    {"UTF-16LE", QByteArray("\xFF\xFE\x5C\xD5", 4), "한", 1},
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, NamesTheCharacterAndItsLine) {
  const RefusalCase& c = GetParam();
  try {
    SplitFileText(c.bytes);
    FAIL() << "read";
  } catch (const EUnmappableText& e) {
    EXPECT_EQ(e.Character(), QString::fromUtf8(c.character));
    EXPECT_EQ(e.Line(), c.line);
    EXPECT_EQ(e.Message(), QStringLiteral("%1 行目: 「%2」はこのプログラムでは使えない文字です（シフトJIS にありません）。")
                               .arg(c.line)
                               .arg(QString::fromUtf8(c.character)));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kRefusals));

TEST(FileTextAsCp932, BytesThatAreNoUtf8AfterAMarkAreRefused) {
  try {
    SplitFileText(QByteArray("\xEF\xBB\xBF" "ok\n\xFF"));
    FAIL() << "read";
  } catch (const EUnmappableText& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("2 行目: UTF-8 として読めないバイトがあります。"));
  }
}

TEST(FileTextAsCp932, TheLoadNamesTheFile) {
  TempHome home;
  home.Write(QStringLiteral("data/notepad.txt"), QByteArray("はなこ\n1\n花한\n"));
  TStringList lines;
  try {
    lines.LoadFromFile(home.Path(QStringLiteral("data/notepad.txt")));
    FAIL() << "read";
  } catch (const EUnmappableText& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("ファイル data/notepad.txt の 3 行目: 「한」はこのプログラムでは使えない文字です（シフトJIS にありません）。"));
  }
  EXPECT_EQ(lines.Count(), 0);
}

// Every CP932 file that comes with the program or its tests, of every kind
// the program reads: the catalogue, the dictionary, the model traces, the
// sample registrations, a results file, and the fuzz seeds of each reader.
QStringList ShippedCp932Files() {
  QStringList files;
  const auto add = [&](const QString& folder, const QStringList& patterns) {
    QDirIterator it(SourcePath(folder), patterns, QDir::Files);
    while (it.hasNext()) files << it.next();
  };
  add(QStringLiteral("traces"), {QStringLiteral("*.txt"), QStringLiteral("*.csv")});
  files.removeIf([](const QString& f) { return f.endsWith(QStringLiteral("DATA-LICENSE.txt")); });  // UTF-8, not read
  add(QStringLiteral("data"), {QStringLiteral("*.txt")});
  add(QStringLiteral("docs/sheets"), {QStringLiteral("*.txt")});
  add(QStringLiteral("tests/records/fixtures"), {QStringLiteral("*.txt")});
  for (const char* kind : {"catalogue", "dictionary", "registration_file", "results_file", "stroke_trace"})
    add(QStringLiteral("fuzz/corpus/") + QLatin1String(kind), {QStringLiteral("*")});
  files.sort();
  return files;
}

TEST(ShippedFiles, ReadAsCp932AndTheirUtf8CopiesAsUtf8) {
  const QStringList files = ShippedCp932Files();
  ASSERT_GT(files.size(), 1030);  // the 1026 model traces among them
  int nonAscii = 0, alsoUtf8 = 0, utf8AlsoSoundCp932 = 0, utf8NotCp932 = 0;
  for (const QString& path : files) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(DetectFileEncoding(bytes), FileEncoding::Cp932) << path.toStdString();
    if (!HasNonAscii(bytes)) continue;
    ++nonAscii;
    if (!QString::fromUtf8(bytes).contains(QChar(QChar::ReplacementCharacter))) ++alsoUtf8;
    const QByteArray utf8 = AsNotepadUtf8(bytes);
    EXPECT_EQ(DetectFileEncoding(utf8), FileEncoding::Utf8) << path.toStdString();
    EXPECT_EQ(SplitFileText(utf8), SplitFileText(bytes)) << path.toStdString();
    const QString asCp932 = FromAnsi(AnsiString(utf8.constData(), size_t(utf8.size())));
    (asCp932.contains(QChar(QChar::ReplacementCharacter)) ? utf8NotCp932 : utf8AlsoSoundCp932) += 1;
  }
  std::cout << "shipped CP932 files: " << files.size() << " read as CP932; " << nonAscii
            << " hold non-ASCII text, of which " << alsoUtf8 << " are valid UTF-8 as well"
            << "; their UTF-8 copies read as UTF-8: " << utf8NotCp932
            << " because the bytes are no CP932, " << utf8AlsoSoundCp932
            << " because their CP932 reading has more rare characters\n";
}

}  // namespace
