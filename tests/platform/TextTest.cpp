// CP932 conversion, whole numbers, time stamps, the random generator, and
// file-name pieces that must not move a path.
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "platform/TimeStamp.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QStringDecoder>
#include <climits>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins the code page: these bytes differ between CP932 and plain Shift_JIS.
TEST(Cp932, MapsTheBytesThatDistinguishItFromShiftJis) {
  // Each pair is checked in both directions, so FromAnsi and ToAnsi must use the same mapping for
  // these code points.
  EXPECT_EQ(FromAnsi("\x81\x60"), QString(QChar(0xFF5E)));  // ～
  EXPECT_EQ(FromAnsi("\x87\x40"), QString(QChar(0x2460)));  // ①
  EXPECT_EQ(ToAnsi(QString(QChar(0xFF5E))), "\x81\x60");
  EXPECT_EQ(ToAnsi(QString(QChar(0x2460))), "\x87\x40");
  EXPECT_EQ(ToAnsi(QStringLiteral("画数")), "\x89\xE6\x90\x94");
  EXPECT_EQ(ToAnsi(QStringLiteral("「＊」")), "\x81\x75\x81\x96\x81\x76");
  EXPECT_EQ(ToAnsi(QStringLiteral("－")), "\x81\x7C");
}

TEST(Cp932, CharacterItCannotHoldBecomesQuestionMark) {
  // U+00E9 has no CP932 code, so it becomes one '?'. The emoji on the next line is two UTF-16
  // units, yet it yields a single '?', so substitution is per character.
  EXPECT_EQ(ToAnsi(QStringLiteral("a\u00E9b")), "a?b");
  EXPECT_EQ(ToAnsi(QString::fromUtf8("漢\xF0\x9F\x98\x80字")), Ansi("漢") + "?" + Ansi("字"));
  // CharCount counts characters, not bytes: three kana, each two bytes in CP932, give 3.
  EXPECT_EQ(CharCount(Ansi("かんじ")), 3);
}

// Every invalid character shows as one U+FFFD, wherever it stands; valid
// characters around it come through unchanged.
struct DecodeCase {
  const char* name;
  const char* bytes;
  // Expected UTF-16 units. They are held in a vector because the text can hold U+0000-free but
  // unterminated data, and it is passed with an explicit size.
  std::vector<char16_t> text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// A lead byte followed by a byte that cannot be a trail byte ("lead byte before a space") yields
// U+FFFD and leaves that byte to be read on its own. A second lead byte that is a valid trail byte
// is consumed as a trail, leaving the 5C after it as a backslash.
const DecodeCase kDecodeCases[] = {
    {"ascii", "a\\", {u'a', u'\\'}},
    {"pair", "\x82\xA0" "a", {0x3042, u'a'}},
    {"half-width katakana", "\xA5", {0xFF65}},
    {"user-defined area", "\xF0\x40", {0xE000}},
    {"lone lead byte at the end", "a\x81", {u'a', 0xFFFD}},
    {"lead byte alone", "\x81", {0xFFFD}},
    {"lead byte after a pair", "\x81\x40\x81", {0x3000, 0xFFFD}},
    {"lead byte before a space", "\x81 a", {0xFFFD, u' ', u'a'}},
    {"lead byte before a line feed", "\x81\n", {0xFFFD, u'\n'}},
    {"lead byte before 7F", "\x81\x7F", {0xFFFD, 0x007F}},
    {"control codes are themselves", "\x1A\x1C\x7F", {0x001A, 0x001C, 0x007F}},
    {"byte 80", "a\x80" "b", {u'a', 0xFFFD, u'b'}},
    {"byte A0", "\xA0", {0xFFFD}},
    {"byte FD", "\xFD", {0xFFFD}},
    {"byte FE", "\xFE", {0xFFFD}},
    {"byte FF", "\xFF", {0xFFFD}},
    {"unassigned pair", "\x85\x40", {0xFFFD}},
    {"unassigned pair between kana", "\x82\xA0\xEB\x40\x82\xA0", {0x3042, 0xFFFD, 0x3042}},
    {"lead byte taking a lead byte", "\x81\x81\x5C", {0xFF1D, u'\\'}},
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, ShowsEachInvalidCharacterAsOneReplacementCharacter) {
  const DecodeCase& c = GetParam();
  const QString expected = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
  EXPECT_EQ(FromAnsi(c.bytes), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Decode, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) {
                           // gtest test names allow only letters, digits and '_', so spaces and
                           // hyphens become '_' ("byte 80" becomes byte_80). The cast avoids
                           // passing a negative char to isalnum.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

#ifdef Q_OS_WIN
TEST(Cp932, LeftOutOnWindows_QtThereHasNoIcuConverterToCompareWith) {
  GTEST_SKIP() << "Qt for Windows is built without ICU; Cp932Table checks every code against the committed table";
}
#else
// The decoder is shared between calls for speed; whatever came before
// (invalid text included), every two-byte code decodes as a fresh
// converter decodes it, or to U+FFFD where that converter reports an error.
TEST(Cp932, EveryPairDecodesAsAFreshConverterDecodesIt) {
  // Leads 81–9F and E0–FC (60 values) times trails 40–FC without 7F (188 values) gives 11280 pairs
  // checked.
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead <= 0xDF) continue;  // single-byte characters
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;  // not a second byte: read on its own
      const AnsiString pair{char(lead), char(trail)};
      // A new Stateless decoder for each pair, so the reference never carries anything over from
      // the pair before.
      QStringDecoder fresh("windows-31j", QStringConverter::Flag::Stateless);
      const QString expected = fresh.decode(QByteArrayView(pair.data(), 2));
      // Leaves a dangling lead byte in the shared decoder right before each pair. A decoder that
      // kept that state would merge it into the pair.
      FromAnsi("\x81");  // an error just before
      const QString got = FromAnsi(pair);
      // An error, empty output or U+001A from the reference all mean the pair is unmapped, and
      // FromAnsi must give U+FFFD. ASSERT stops at the first mismatch instead of reporting
      // thousands.
      if (fresh.hasError() || expected.isEmpty() || expected == QString(QChar(0x1A)))
        ASSERT_EQ(got, QString(QChar(QChar::ReplacementCharacter))) << lead << ' ' << trail;
      else
        ASSERT_EQ(got, expected) << lead << ' ' << trail;
    }
  }
}
#endif

TEST(Cp932, ControlCodesSurviveTheRoundTrip) {
  // Every single byte from 1 to 7F must come back as the same byte.
  for (int b = 1; b < 0x80; ++b) {
    const AnsiString byte(1, char(b));
    EXPECT_EQ(ToAnsi(FromAnsi(byte)), byte) << b;
  }
}

struct IntCase {
  const char* text;
  bool ok;
  // Only read when `ok` is true.
  int value;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Leading spaces and a '+' are accepted. A trailing space, a fraction, hex, an empty text, a bare
// sign or one past INT_MAX raises EConvertError.
const IntCase kIntCases[] = {
    {"0", true, 0},           {"42", true, 42},
    {"-7", true, -7},         {"+7", true, 7},
    {"  12", true, 12},       {"2147483647", true, INT_MAX},
    {"-2147483648", true, INT_MIN},
    {"2147483648", false, 0}, {"", false, 0},
    {"-", false, 0},          {"12 ", false, 0},
    {"1.5", false, 0},        {"0x10", false, 0},
    {"-", false, 0},          {"abc", false, 0},
};

class WholeNumber : public ::testing::TestWithParam<IntCase> {};

TEST_P(WholeNumber, ConvertsOrRaisesTheConversionError) {
  const IntCase& c = GetParam();
  if (c.ok) {
    EXPECT_EQ(StrToInt(c.text), c.value);
    // The round trip compares values, so "+7" and "  12" pass even though IntToStr writes them as
    // "7" and "12".
    EXPECT_EQ(StrToInt(IntToStr(c.value)), c.value);
  } else {
    EXPECT_THROW(StrToInt(c.text), EConvertError);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WholeNumber, ::testing::ValuesIn(kIntCases));

TEST(WholeNumber, ErrorNamesTheText) {
  try {
    StrToInt(Ansi("三"));
    // Reached only if StrToInt returned instead of throwing.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("三")));
  }
}

TEST(TimeStamp, IsTwoDigitYearMonthDayHourMinute) {
  // Seconds are dropped, not rounded: 14:07:59 gives 1407, and 2024 gives "24".
  EXPECT_EQ(TimeStamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 59))), "24-0305-1407");
  EXPECT_EQ(TimeStamp(QDateTime(QDate(2031, 12, 31), QTime(0, 0))), "31-1231-0000");
  EXPECT_EQ(TimeStamp(QDateTime(QDate(2024, 1, 2), QTime(23, 5))), "24-0102-2305");
}

TEST(Random, IsTheClassicGeneratorOverZeroTo32767) {
  TRandom random;
  random.Seed(1);
  // The first values of seed * 214013 + 2531011, bits 16 to 30.
  EXPECT_EQ(random.Next(), 41);
  EXPECT_EQ(random.Next(), 18467);
  EXPECT_EQ(random.Next(), 6334);
  // Two generators given the same seed must agree value for value, and every value must fit in 15
  // bits (0 to 32767).
  TRandom again;
  again.Seed(1700000000u);
  TRandom same;
  same.Seed(1700000000u);
  for (int i = 0; i < 100; ++i) {
    const int v = again.Next();
    EXPECT_EQ(v, same.Next());
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 32767);
  }
}

struct PieceCase {
  const char* piece;
  bool unsafe;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << '"' << c.piece << '"'; }

// Only "." and ".." exactly are refused as names. An empty piece and "..." pass.
const PieceCase kPieces[] = {
    {"たろう", false}, {"", false},     {"a.b", false},  {"...", false},
    {"表", false},     // its second byte is 0x5C, which is not a backslash
    {".", true},       {"..", true},    {"a/b", true},   {"a\\b", true},
    {"../x", true},    {"a\tb", true},  {"a\nb", true},
#ifdef Q_OS_WIN
    {"a:b", true},     // a stream of the file "a"
#else
    {"a:b", false},
#endif
};

class NamePiece : public ::testing::TestWithParam<PieceCase> {};

TEST_P(NamePiece, IsRefusedOnlyWhenItCouldMoveThePath) {
  EXPECT_EQ(IsUnsafeNamePiece(Ansi(GetParam().piece)), GetParam().unsafe);
}

INSTANTIATE_TEST_SUITE_P(Table, NamePiece, ::testing::ValuesIn(kPieces));

struct RefusalCase {
  const char* what;
  const char* piece;
  // Selects which error type must be raised, and so the closing line of the message.
  FileUse use;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what << " \"" << c.piece << '"'; }

// Which piece was refused and why, then what could not be done. A control
// character shows as '?'.
const RefusalCase kRefusals[] = {
    {"児名", "../x", FileUse::Write,
     "児名「../x」には、ファイル名に使えない文字「/」が含まれています。\nファイルを作成できません。"},
    {"児名", "a\\b", FileUse::Write,
     "児名「a\\b」には、ファイル名に使えない文字「\\」が含まれています。\nファイルを作成できません。"},
    {"児名", "..", FileUse::Write, "児名「..」は、ファイル名には使えません。\nファイルを作成できません。"},
    {"児名", "a\tb", FileUse::Write,
     "児名「a?b」には、ファイル名に使えない制御文字（タブや改行など）が含まれています。\nファイルを作成できません。"},
    {"漢字", ".", FileUse::Read, "漢字「.」は、ファイル名には使えません。\nファイルを開けません。"},
    {"漢字", "../data/林", FileUse::Read,
     "漢字「../data/林」には、ファイル名に使えない文字「/」が含まれています。\nファイルを開けません。"},
};

class RefusedPiece : public ::testing::TestWithParam<RefusalCase> {};

// Each catch also checks that the error type matches the use: Write raises EFCreateError and Read
// raises EFOpenError. Any other exception escapes, and gtest reports it.
TEST_P(RefusedPiece, SaysWhichPieceAndWhy) {
  const RefusalCase& c = GetParam();
  const OutsidePiece piece{c.what, Ansi(c.piece)};
  try {
    RefuseUnsafePiece(piece, c.use);
    FAIL() << "not refused";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(c.use, FileUse::Write);
    EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
  } catch (const EFOpenError& e) {
    EXPECT_EQ(c.use, FileUse::Read);
    EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedPiece, ::testing::ValuesIn(kRefusals));

TEST(ShownFileName, NamesAFileInsideTheHomeByItsPathThere) {
  // The program folder is global state, so this test clears it at the end for the tests after it.
  SetProgramFolder(QStringLiteral("/tmp/home"));
  EXPECT_EQ(ShownFileName(QStringLiteral("/tmp/home/traces/引.txt")), QStringLiteral("traces/引.txt"));
  // Appending "a.txt" straight onto ProgramPath gives 結果/a.txt, so ProgramPath ends in a
  // separator.
  EXPECT_EQ(ShownFileName(ProgramPath("結果") + QStringLiteral("a.txt")), QStringLiteral("結果/a.txt"));
  // A file elsewhere by its full path, as the system writes paths ('\' on Windows).
  EXPECT_EQ(ShownFileName(QStringLiteral("/tmp/home2/data/a.txt")),
            QDir::toNativeSeparators(QStringLiteral("/tmp/home2/data/a.txt")));
  EXPECT_EQ(ShownFileName(QStringLiteral("/media/usb/a.txt")), QDir::toNativeSeparators(QStringLiteral("/media/usb/a.txt")));
  EXPECT_EQ(EFOpenError(QStringLiteral("/tmp/home/traces/引.txt")).Message(),
            QStringLiteral("ファイル traces/引.txt を開けません。"));
  EXPECT_EQ(EFCreateError(QStringLiteral("/tmp/home/data/a_漢字書字_山_24-0305-1407.txt")).Message(),
            QStringLiteral("ファイル data/a_漢字書字_山_24-0305-1407.txt を作成できません。"));
  // With no program folder set, even a file under /tmp/home is shown by its full native path.
  SetProgramFolder(QString());
  EXPECT_EQ(ShownFileName(QStringLiteral("/tmp/home/traces/引.txt")),
            QDir::toNativeSeparators(QStringLiteral("/tmp/home/traces/引.txt")));
}

TEST(NamePiece, RefusalRaisesTheErrorOfTheFileUse) {
  SetProgramFolder(QStringLiteral("/tmp/home"));
  // The pieces are checked before the path is built, and a refusal raises the error belonging to
  // the use.
  EXPECT_EQ(FileInFolder("結果", Ansi("a_書字.txt"), {{"児名", Ansi("a")}}, FileUse::Write),
            QStringLiteral("/tmp/home/結果/a_書字.txt"));
  EXPECT_THROW(FileInFolder("結果", Ansi(".._x.txt"), {{"児名", Ansi("..")}}, FileUse::Write), EFCreateError);
  EXPECT_THROW(FileInFolder("traces", Ansi("../x.txt"), {{"漢字", Ansi("../x")}}, FileUse::Read), EFOpenError);
  SetProgramFolder(QString());
}

// A piece that ends in a lead byte pairs it with the next byte of the
// name: here 81 + 81 5C, each harmless alone, put a backslash into the name.
TEST(NamePiece, IsJudgedOnTheNameAsItGoesIntoThePath) {
  SetProgramFolder(QStringLiteral("/tmp/home"));
  const AnsiString first = "\x81", second = "\x81\x5C";
  ASSERT_FALSE(IsUnsafeNamePiece(first));
  ASSERT_FALSE(IsUnsafeNamePiece(second));
  // Each piece passes on its own, yet the joined bytes decode to a backslash. FileInFolder must
  // judge the whole name and refuse it.
  ASSERT_TRUE(FromAnsi(first + second).contains(QLatin1Char('\\')));
  EXPECT_THROW(FileInFolder("traces", first + second + ".txt", {{"漢字", first}, {"漢字", second}}, FileUse::Read), EFOpenError);
  SetProgramFolder(QString());
}

TEST(Guard, ReportsWhatAHandlerRaisesAndGoesOn) {
  FakeDialogs dialogs;
  // RunGuarded returns true when the handler finishes, and false when it throws, after reporting
  // through the dialogs.
  EXPECT_TRUE(RunGuarded(dialogs, [] {}));
  EXPECT_FALSE(RunGuarded(dialogs, [] { throw EConvertError(QStringLiteral("x")); }));
  EXPECT_FALSE(RunGuarded(dialogs, [] { throw std::runtime_error("other"); }));
  // The handler that ran through reported nothing, so there are exactly two errors. An exception
  // other than the program's own is reported with an empty message.
  ASSERT_EQ(dialogs.errors.size(), 2u);
  EXPECT_EQ(dialogs.errors[0], EConvertError(QStringLiteral("x")).Message());
  EXPECT_EQ(dialogs.errors[1], QString());
}

}  // namespace
