// Practice sheets written as PDF and read back with pdftotext and pdfinfo:
// A4 portrait, the pages expected, the readings, segment words and stroke
// counts as text (the Japanese font travels with the file), the strokes as
// vector lines, and a failed write leaving nothing behind.
#include "platform/UiFont.h"
#include "sheets/SheetPdf.h"
#include "sheets/core/ModelStrokes.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetSources.h"
#include "support/TempHome.h"
#include "SheetPdfSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace sheets;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

SheetKanji Kanji(const char* kanji, const char* reading, std::vector<Segment> segments) {
  return WithModel({U(kanji), U(reading), std::move(segments)}, SourcePath(U("traces")));
}

// A registration of six kanji of 1 to 20 strokes.
std::vector<SheetKanji> SixKanji() {
  return {Kanji("一", "いち", {{1, U("いち")}}),
          Kanji("休", "やすむ", {{2, U("にんべん")}, {6, U("き")}}),
          Kanji("議", "ぎ", {{7, U("ごんべん")}, {20, U("ぎ")}}),
          Kanji("鉄", "てつ", {{8, U("かねへん")}, {13, U("うしなう")}}),
          Kanji("花", "はな", {{3, U("くさかんむり")}, {7, U("か")}}),
          Kanji("学", "がく", {{3, U("ツ")}, {5, U("わかんむり")}, {8, U("こ")}})};
}

SheetDocument Document(std::vector<SheetKanji> kanji, SheetOptions options) {
  TRandom random;
  random.Seed(1733000000);
  return MakeSheetDocument(U("さくら"), QDate(2025, 4, 1), std::move(kanji), options, random);
}

class SheetPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = PopplerMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  }
  QTemporaryDir out;
};

TEST_F(SheetPdfTest, SixKanjiWithTheQuiz) {
  const SheetDocument document = Document(SixKanji(), {true, false});
  const QString path = out.filePath(U("さくら_練習プリント_25-0401.pdf"));
  ASSERT_TRUE(WriteSheetsPdf(path, document));

  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 5);  // three pages of kanji, the quiz, its answers
  EXPECT_TRUE(info.pageSize.contains(U("(A4)"))) << info.pageSize.toStdString();
  EXPECT_TRUE(info.pageSize.startsWith(U("595"))) << "portrait: " << info.pageSize.toStdString();

  const QStringList pages = PdfText(path).split(u'\f');
  ASSERT_GE(pages.size(), 5);
  // Each kanji page holds its two kanji: reading, stroke count, segment words.
  const struct {
    int page;
    const char* texts[6];
  } expected[] = {
      {0, {"いち", "1画", "「いち」", "やすむ", "6画", "「にんべん」"}},
      {1, {"ぎ", "20画", "「ごんべん」", "てつ", "13画", "「かねへん」"}},
      {2, {"はな", "7画", "「くさかんむり」", "がく", "8画", "「わかんむり」"}},
  };
  for (const auto& e : expected)
    for (const char* text : e.texts) EXPECT_TRUE(pages[e.page].contains(U(text))) << e.page << ": " << text;
  for (int p = 0; p < 3; ++p) {
    EXPECT_TRUE(pages[p].contains(U("さくら"))) << p;
    EXPECT_TRUE(pages[p].contains(U("なぞり書き"))) << p;
    EXPECT_TRUE(pages[p].contains(U("練習"))) << p;
  }
  EXPECT_TRUE(pages[1].contains(U("「議」の筆順（全20画）")));
  // The quiz asks every reading in the shuffled order, without hints; the
  // answer page follows in the same order.
  const QStringList laidOut = PdfText(path, true).split(u'\f');
  ASSERT_GE(laidOut.size(), 5);
  for (const QString& page : {laidOut[3], laidOut[4]}) {
    // Read across the page, row by row, the readings come in quiz order.
    int last = page.indexOf(U("(1)"));
    for (int position = 0; position < 6; ++position) {
      const QString reading = document.kanji[size_t(document.quizOrder[size_t(position)])].reading;
      const int at = page.indexOf(QRegularExpression(QStringLiteral("\\s%1\\s").arg(reading)), last);
      EXPECT_GT(at, last) << position + 1 << " " << reading.toStdString() << "\n" << page.toStdString();
      last = at;
    }
    EXPECT_FALSE(page.contains(U("ヒント")));
  }
  EXPECT_TRUE(pages[3].contains(U("読みのテスト")));
  EXPECT_TRUE(pages[4].contains(U("こたえ")));

  // Text in the Japanese font, embedded; strokes as vector lines, no image.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("/FontFile"));
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

TEST_F(SheetPdfTest, PageCounts) {
  const struct {
    int kanji;
    bool quiz;
    int pages;
  } cases[] = {{1, false, 1}, {1, true, 3}, {2, false, 1}, {3, true, 4}, {6, false, 3}, {6, true, 5}};
  for (const auto& c : cases) {
    std::vector<SheetKanji> kanji = SixKanji();
    kanji.resize(size_t(c.kanji));
    const QString path = out.filePath(QStringLiteral("%1-%2.pdf").arg(c.kanji).arg(c.quiz));
    ASSERT_TRUE(WriteSheetsPdf(path, Document(kanji, {c.quiz, false})));
    EXPECT_EQ(ReadPdfInfo(path).pages, c.pages) << c.kanji << " kanji, quiz " << c.quiz;
  }
}

TEST_F(SheetPdfTest, QuizHintsAreTheFirstSegmentWords) {
  const QString path = out.filePath(U("hints.pdf"));
  ASSERT_TRUE(WriteSheetsPdf(path, Document(SixKanji(), {true, true})));
  const QStringList pages = PdfText(path).split(u'\f');
  ASSERT_GE(pages.size(), 5);
  for (const char* hint : {"ヒント 「にんべん」", "ヒント 「ごんべん」", "ヒント 「かねへん」", "ヒント 「ツ」"})
    EXPECT_TRUE(pages[3].contains(U(hint))) << hint;
  EXPECT_FALSE(pages[4].contains(U("ヒント")));  // the answers need none
}

// The readings and segment words are set in the textbook typeface, the
// rest in the UI font.
TEST_F(SheetPdfTest, ReadingsAndSegmentWordsAreInTheTextbookFace) {
  if (TextbookFontFamily() != U("Klee One")) GTEST_SKIP() << "fonts-klee (tools/packages.sh) is not installed";
  const QString path = out.filePath(U("faces.pdf"));
  ASSERT_TRUE(WriteSheetsPdf(path, Document(SixKanji(), {true, true})));
  const QString fonts = RunPoppler(QStringLiteral("pdffonts"), {path});
  EXPECT_TRUE(fonts.contains(U("KleeOne"))) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains(U("NotoSansCJK"))) << fonts.toStdString();
}

// A model trace may hold a stroke without points, or no stroke at all.
TEST_F(SheetPdfTest, ModelsWithEmptyStrokes) {
  SheetKanji odd{U("休"), U("やすむ"), {{2, U("にんべん")}}, {{}, {QPoint(100, 100)}, {QPoint(500, 500), QPoint(3000, 3000)}}};
  SheetKanji none{U("一"), U("いち"), {}, {}};
  const QString path = out.filePath(U("odd.pdf"));
  ASSERT_TRUE(WriteSheetsPdf(path, Document({odd, none}, {true, true})));
  EXPECT_EQ(ReadPdfInfo(path).pages, 3);
  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(U("3画")));
  EXPECT_TRUE(text.contains(U("0画")));
}

TEST_F(SheetPdfTest, AFailedWriteLeavesNothingBehind) {
  const QString missingFolder = out.filePath(U("no-such-folder/sheet.pdf"));
  EXPECT_FALSE(WriteSheetsPdf(missingFolder, Document(SixKanji(), {})));
  EXPECT_FALSE(QFile::exists(missingFolder));
  // An earlier sheet of the same name stays whole until the new one is done.
  const QString path = out.filePath(U("sheet.pdf"));
  ASSERT_TRUE(WriteSheetsPdf(path, Document(SixKanji(), {})));
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{U("sheet.pdf")});  // no temporary file left
}

}  // namespace
