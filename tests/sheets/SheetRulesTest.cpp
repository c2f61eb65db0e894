// The rules of the practice sheets on plain data: where squares stand, how
// a long 筆順 row wraps, what each page holds, the quiz order, the とめ /
// はね / はらい rule on the model's pace, and the file a sheet is saved as.
#include "model/core/ModelScale.h"
#include "platform/Errors.h"
#include "sheets/core/ModelStrokes.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetFile.h"
#include "sheets/core/SheetLayout.h"
#include "sheets/core/SheetSources.h"
#include "sheets/core/StrokeEnds.h"
#include "support/TempHome.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

using namespace sheets;

// Turns a UTF-8 literal into a QString for the Japanese texts below.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The whole page, in the same units as the layout's rectangles.
const QRectF kPage(0, 0, kPageWidth, kPageHeight);

// Counts only an overlap of positive area, so squares that merely share an edge do not overlap.
bool Overlap(const QRectF& a, const QRectF& b) { return a.intersected(b).width() > 1e-6 && a.intersected(b).height() > 1e-6; }

// ---- the kanji block, per stroke count ------------------------------------

struct BlockCase {
  // The kanji's stroke count, one 筆順 square per stroke.
  int strokes;
  std::vector<int> orderRows;  // squares in each 筆順 row
  double orderSquare;          // their size, mm
};

// Runs the block checks once for each BlockCase below.
class KanjiBlockLayoutTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(KanjiBlockLayoutTest, OneSquarePerStrokeInEvenRowsAndEverythingInsideItsHalfPage) {
  const BlockCase c = GetParam();
  // Both halves of a page are checked, since each slot is laid out on its own.
  for (int slot = 0; slot < kKanjiPerPage; ++slot) {
    SCOPED_TRACE(testing::Message() << c.strokes << " strokes, slot " << slot);
    const KanjiBlockLayout l = LayoutKanjiBlock(slot, c.strokes);
    ASSERT_EQ(int(l.order.size()), c.strokes);
    EXPECT_EQ(l.orderRows, int(c.orderRows.size()));
    // Rows read left to right, top to bottom, with the counts expected.
    size_t i = 0;
    for (size_t row = 0; row < c.orderRows.size(); ++row)
      for (int k = 0; k < c.orderRows[row]; ++k, ++i) {
        // Every square shares the top of the first square in its row.
        EXPECT_DOUBLE_EQ(l.order[i].top(), l.order[i - k].top());
        if (k > 0) EXPECT_GT(l.order[i].left(), l.order[i - 1].right());
        // A new row starts below the last square of the row before it.
        if (row > 0 && k == 0) EXPECT_GT(l.order[i].top(), l.order[i - 1].bottom());
      }
    // Every part inside the half page, inside the printable area, and
    // nothing on top of anything else.
    std::vector<QRectF> parts{l.large, l.info, l.orderLabel, l.tracingLabel, l.practiceLabel};
    parts.insert(parts.end(), l.order.begin(), l.order.end());
    parts.insert(parts.end(), l.tracing.begin(), l.tracing.end());
    parts.insert(parts.end(), l.practice.begin(), l.practice.end());
    for (size_t a = 0; a < parts.size(); ++a) {
      // Each part must lie inside its half page and the printable area, and no two parts may
      // overlap; every pair is checked.
      EXPECT_TRUE(l.block.contains(parts[a])) << "part " << a;
      EXPECT_TRUE(ContentArea().contains(parts[a])) << "part " << a;
      for (size_t b = a + 1; b < parts.size(); ++b) EXPECT_FALSE(Overlap(parts[a], parts[b])) << a << " and " << b;
    }
    // The writing rows: squares all of one size, eight across.
    EXPECT_EQ(l.tracing.size(), 8u);
    EXPECT_EQ(l.practice.size(), 8u);
    for (const QRectF& square : l.order) EXPECT_DOUBLE_EQ(square.width(), l.orderSquare);
    // With the cases below, this pins the 筆順 square at 15 mm: 22 strokes still give 15, while 24
    // give 14.
    EXPECT_EQ(l.orderSquare < kOrderSquare, c.strokes > 22);  // legible squares up to 22 strokes
    // A single row may grow up to the writing square; wrapped rows stay at or below the 筆順 square.
    EXPECT_LE(l.orderSquare, l.orderRows == 1 ? kWriteSquare : kOrderSquare);
    EXPECT_DOUBLE_EQ(l.orderSquare, c.orderSquare);
    for (const QRectF& square : l.practice) EXPECT_DOUBLE_EQ(square.width(), square.height());
    // The tracing row starts below the last 筆順 square, or below the label when there are no
    // squares.
    EXPECT_GT(l.tracing.front().top(), l.order.empty() ? l.orderLabel.bottom() : l.order.back().bottom());
  }
}

// n squares of size s with 2 mm gaps fill n·s + 2(n − 1) = 190, so s = 192/n − 2: 10 strokes give
// 17.2, and 6 strokes would give 30, capped at 22; 12 strokes wrap to 6 + 6 and are held at 15; 24
// wrap to 12 + 12, and 192/12 − 2 = 14.
INSTANTIATE_TEST_SUITE_P(StrokeCounts, KanjiBlockLayoutTest,
                         // 190 mm across, 2 mm between squares.
                         ::testing::Values(BlockCase{1, {1}, 22}, BlockCase{6, {6}, 22}, BlockCase{10, {10}, 17.2},
                                           BlockCase{11, {11}, 192.0 / 11 - 2}, BlockCase{12, {6, 6}, 15},
                                           BlockCase{13, {7, 6}, 15}, BlockCase{20, {10, 10}, 15},
                                           BlockCase{22, {11, 11}, 15}, BlockCase{24, {12, 12}, 14}));

// Two blocks of 20 strokes, two 筆順 rows each, still fit on one page without meeting.
TEST(SheetLayout, TheTwoHalvesOfAPageDoNotMeet) {
  const KanjiBlockLayout top = LayoutKanjiBlock(0, 20);
  const KanjiBlockLayout bottom = LayoutKanjiBlock(1, 20);
  EXPECT_FALSE(Overlap(top.block, bottom.block));
  EXPECT_GT(bottom.practice.back().top(), top.practice.back().bottom());
  EXPECT_TRUE(kPage.contains(bottom.practice.back()));
}

// WrapRows makes the fewest rows of at most perRow squares, with sizes differing by at most one
// and the longer rows first: 23 at 11 needs 3 rows, 23 = 7·3 + 2, giving 8, 8, 7.
TEST(SheetLayout, WrapRowsKeepsRowsEven) {
  const struct {
    int count, perRow;
    std::vector<int> rows;
  } cases[] = {{0, 11, {}},          {1, 11, {1}},          {11, 11, {11}},   {12, 11, {6, 6}},
               {13, 11, {7, 6}},     {20, 11, {10, 10}},    {23, 11, {8, 8, 7}}, {5, 0, {}}};
  for (const auto& c : cases) EXPECT_EQ(WrapRows(c.count, c.perRow), c.rows) << c.count << " at " << c.perRow;
}

// ---- pages ------------------------------------------------------------------

TEST(SheetLayout, PagePlans) {
  using K = PagePlan::Kind;
  // Each plan is a kind, the index of its first kanji, and how many kanji it holds: two per kanji
  // page, up to 12 per quiz or answer page, so 13 kanji give quiz pages of 12 and 1.
  const struct {
    int kanji;
    bool quiz;
    std::vector<PagePlan> pages;
  } cases[] = {
      {0, true, {}},
      {1, false, {{K::Kanji, 0, 1}}},
      {1, true, {{K::Kanji, 0, 1}, {K::Quiz, 0, 1}, {K::Answers, 0, 1}}},
      {6, false, {{K::Kanji, 0, 2}, {K::Kanji, 2, 2}, {K::Kanji, 4, 2}}},
      {6, true, {{K::Kanji, 0, 2}, {K::Kanji, 2, 2}, {K::Kanji, 4, 2}, {K::Quiz, 0, 6}, {K::Answers, 0, 6}}},
      {5, false, {{K::Kanji, 0, 2}, {K::Kanji, 2, 2}, {K::Kanji, 4, 1}}},
      {13, true, {{K::Kanji, 0, 2}, {K::Kanji, 2, 2}, {K::Kanji, 4, 2}, {K::Kanji, 6, 2}, {K::Kanji, 8, 2},
                  {K::Kanji, 10, 2}, {K::Kanji, 12, 1}, {K::Quiz, 0, 12}, {K::Quiz, 12, 1}, {K::Answers, 0, 12},
                  {K::Answers, 12, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanPages(c.kanji, c.quiz), c.pages) << c.kanji << " kanji, quiz " << c.quiz;
}

TEST(SheetLayout, QuizCellsFillThreeAcrossAndStayOnThePage) {
  for (const int count : {1, 6, 12, 13}) {
    SCOPED_TRACE(count);
    const QuizPageLayout first = LayoutQuizPage(0, count);
    // The first page takes at most 12 cells; the second page takes the rest.
    ASSERT_EQ(int(first.cells.size()), std::min(count, 12));
    for (size_t i = 0; i < first.cells.size(); ++i) {
      const QuizCell& cell = first.cells[i];
      EXPECT_TRUE(ContentArea().contains(cell.square));
      EXPECT_DOUBLE_EQ(cell.square.width(), kQuizSquare);
      // The reading sits above its square; 1e-9 absorbs rounding in the arithmetic.
      EXPECT_LE(cell.text.bottom(), cell.square.top() + 1e-9);  // the reading over its square
      EXPECT_FALSE(Overlap(cell.square, first.intro));
      if (i % kQuizColumns > 0) EXPECT_GT(cell.square.left(), first.cells[i - 1].square.right());
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(cell.square, first.cells[j].square));
      EXPECT_FALSE(Overlap(cell.square, first.score));
      EXPECT_FALSE(Overlap(cell.text, first.score));
    }
    EXPECT_EQ(int(LayoutQuizPage(1, count).cells.size()), std::max(0, count - 12));
  }
}

// ---- the quiz -----------------------------------------------------------------

TEST(SheetQuiz, OrderIsAPermutationFixedByTheSeed) {
  // Two generators on one seed must give the same order; a third, seeded one higher, is compared
  // for 6 kanji only.
  for (const int count : {1, 6, 20}) {
    TRandom a, b, c;
    a.Seed(1733000000);
    b.Seed(1733000000);
    c.Seed(1733000001);
    const std::vector<int> order = QuizOrder(a, count);
    EXPECT_EQ(order, QuizOrder(b, count));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The sorted order must be 0 to count − 1, each value exactly once.
    std::vector<int> all(size_t(count), 0);
    for (int i = 0; i < count; ++i) all[size_t(i)] = i;
    EXPECT_EQ(sorted, all);
    // A single kanji has only one possible order, so only the count of 6 is compared against the
    // third seed.
    if (count == 6) EXPECT_NE(order, QuizOrder(c, count));  // another second, another order
  }
  TRandom random;
  // A count of 0 gives an empty order even from an unseeded generator.
  EXPECT_TRUE(QuizOrder(random, 0).empty());
}

TEST(SheetQuiz, TheHintIsTheFirstSegmentWord) {
  // The hint is the first segment's word in 「」; no segments, or an empty first word, give an empty
  // hint rather than a bare 「」.
  EXPECT_EQ(QuizHint(SheetKanji{U("休"), U("やすむ"), {{2, U("にんべん")}, {6, U("き")}}, {}}), U("「にんべん」"));
  EXPECT_EQ(QuizHint(SheetKanji{U("一"), U("いち"), {}, {}}), QString());
  EXPECT_EQ(QuizHint(SheetKanji{U("一"), U("いち"), {{1, QString()}}, {}}), QString());
}

// The same generator serves both calls; only the document made with the quiz gets an order, one
// entry per kanji.
TEST(SheetQuiz, ADocumentShufflesOnlyWithTheQuiz) {
  std::vector<SheetKanji> kanji(6);
  TRandom random;
  random.Seed(99);
  EXPECT_TRUE(MakeSheetDocument(U("さくら"), QDate(2025, 4, 1), kanji, {false, false}, random).quizOrder.empty());
  EXPECT_EQ(MakeSheetDocument(U("さくら"), QDate(2025, 4, 1), kanji, {true, false}, random).quizOrder.size(), 6u);
}

// ---- the model's scaling ----------------------------------------------------

TEST(SheetModel, SquaresScaleLikeTheModelPanel) {
  // The model panel's own cases: 384 wide, 1950 -> 192 and 3899 -> 382;
  // 520 wide, 1950 -> 260; 0..14 -> 0.
  const struct {
    // A model coordinate, the square's width, and the expected scaled value.
    int c, width, expected;
  } cases[] = {{1950, 384, 192}, {3899, 384, 382}, {1950, 520, 260}, {14, 384, 0}, {15, 200, 0}, {15, 520, 2}};
  for (const auto& c : cases) {
    // Both coordinates scale alike: 1950 at width 384 gives 192 and at width 520 gives 260, while
    // the smallest coordinates fall to 0.
    EXPECT_EQ(ScaleToSquare(QPoint(c.c, c.c), c.width), QPoint(c.expected, c.expected)) << c.c << " at " << c.width;
    // The sheet's scaling must match the model panel's function applied to the coordinate
    // converted to pixels.
    EXPECT_EQ(ScaleToSquare(QPoint(c.c, 0), c.width).x(), ScaleModelCoordinate(c.c / kModelUnitsPerPixel, c.width));
  }
  EXPECT_EQ(PenWidthForSquare(384), 7);  // width div 50
  EXPECT_EQ(PenWidthForSquare(709), 14);
}

TEST(SheetModel, ReadsAShippedTraceAndRefusesAMissingOne) {
  const std::vector<ModelStroke> kyuu = ReadModelStrokes(SourcePath(U("traces/休.txt")));
  // 休 has six strokes, and every point lies within the model's coordinate range.
  ASSERT_EQ(kyuu.size(), 6u);
  for (const ModelStroke& stroke : kyuu)
    for (const QPoint& p : stroke) EXPECT_TRUE(p.x() >= 0 && p.x() < kModelUnits && p.y() >= 0 && p.y() < kModelUnits);
  EXPECT_EQ(ReadModelStrokes(SourcePath(U("traces/議.txt"))).size(), 20u);
  // A missing trace throws EFOpenError.
  EXPECT_THROW(ReadModelStrokes(SourcePath(U("traces/no-such-kanji.txt"))), EFOpenError);
  // A kanji that would lead outside the traces folder is refused with the same exception.
  EXPECT_THROW(ModelTracePath(SourcePath(U("traces")), U("../休")), EFOpenError);
}

// ---- とめ, はね, はらい from the pace ----------------------------------------

// A stroke along (dx, dy) per step in 260-square pixels: `speeds` gives
// the length of each step in turn.
ModelStroke Paced(QPoint start, QPointF direction, const std::vector<double>& speeds) {
  // The first point is the start converted to model units; at keeps pixel units, and each step
  // adds direction × speed and is converted and rounded again, so speed 1.2 downward from (100,
  // 40) gives the point for (100, 41.2).
  ModelStroke stroke{start * kModelUnitsPerPixel};
  QPointF at = start;
  for (double speed : speeds) {
    at += direction * speed;
    stroke.push_back((at * kModelUnitsPerPixel).toPoint());
  }
  return stroke;
}

std::vector<double> Speeds(std::initializer_list<std::pair<double, int>> pieces) {
  std::vector<double> speeds;
  // Expands each (speed, count) piece into count equal steps: {{1.2, 2}, {5, 1}} gives 1.2, 1.2,
  // 5.
  for (auto [speed, count] : pieces) speeds.insert(speeds.end(), size_t(count), speed);
  return speeds;
}

TEST(SheetStrokeEnds, ClassifiedByTheEndSpeed) {
  const QPointF down(0, 1);
  const struct {
    const char* what;
    ModelStroke stroke;
    StrokeEnd expected;
  } cases[] = {
      {"brakes to 1.1: stop", Paced({100, 40}, down, Speeds({{1.2, 2}, {3, 2}, {5, 20}, {3, 2}, {1.1, 2}})), StrokeEnd::Stop},
      {"cruises to the end: sweep", Paced({100, 40}, down, Speeds({{1.2, 2}, {3, 2}, {5, 22}})), StrokeEnd::Sweep},
      {"brakes at a turn, then fast: hook", Paced({100, 40}, down, Speeds({{1.2, 2}, {5, 20}, {1.1, 2}, {4, 3}})), StrokeEnd::Hook},
      {"a mid-speed end: nothing", Paced({100, 40}, down, Speeds({{5, 20}, {2.1, 2}})), StrokeEnd::Plain},
      {"one step: nothing", Paced({100, 40}, down, {3}), StrokeEnd::Plain},
      {"no points", ModelStroke{}, StrokeEnd::Plain},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyStrokeEnd(c.stroke), c.expected) << c.what;
}

// Only a long downward stop gets とめ: the same stop run sideways is not marked, a short stop of
// 1.2·2 + 3·8 + 1.1·2 = 28.6 px is not, while the post runs 1.2·2 + 5·20 + 1.1·2 = 104.6 px; a
// sweep is marked even when it heads down and to the left.
TEST(SheetStrokeEnds, OnlyLongDownwardStopsAreMarked) {
  const std::vector<double> stop = Speeds({{1.2, 2}, {5, 20}, {1.1, 2}});   // about 100 px
  const std::vector<double> shortStop = Speeds({{1.2, 2}, {3, 8}, {1.1, 2}});  // a dot
  const std::vector<ModelStroke> strokes{
      Paced({40, 100}, QPointF(1, 0), stop),                     // a bar: not marked
      Paced({100, 40}, QPointF(0, 1), stop),                     // a post: とめ
      Paced({100, 40}, QPointF(0, 1), shortStop),                // a dot: not marked
      Paced({100, 40}, QPointF(-0.6, 0.8), Speeds({{5, 20}})),      // a sweep: はらい
  };
  // Marks carry the index of their stroke; unmarked strokes are left out of the list.
  EXPECT_EQ(MarkedEnds(strokes), (std::vector<EndMark>{{1, StrokeEnd::Stop}, {3, StrokeEnd::Sweep}}));
  EXPECT_EQ(EndMarkWord(StrokeEnd::Stop), U("とめ"));
  EXPECT_EQ(EndMarkWord(StrokeEnd::Hook), U("はね"));
  EXPECT_EQ(EndMarkWord(StrokeEnd::Sweep), U("はらい"));
}

TEST(SheetStrokeEnds, ShippedModels) {
  using E = StrokeEnd;
  // The marks expected from the shipped traces, by stroke index; any stroke not listed gets no
  // mark.
  const struct {
    const char* kanji;
    std::vector<EndMark> marks;
  } cases[] = {
      // ノ sweeps; the post of にんべん stops; 木: bar, post (stop), two sweeps.
      {"休", {{0, E::Sweep}, {1, E::Stop}, {3, E::Stop}, {4, E::Sweep}, {5, E::Sweep}}},
      // 亅 hooks; the left and right strokes sweep.
      // 亅 hooks, ノ sweeps, the long right dot stops heading down.
      {"小", {{0, E::Hook}, {1, E::Sweep}, {2, E::Stop}}},
      // The second stroke brakes at its corner and then sweeps on: a sweep.
      {"水", {{0, E::Hook}, {1, E::Sweep}, {2, E::Sweep}, {3, E::Sweep}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MarkedEnds(ReadModelStrokes(SourcePath(U("traces/") + U(c.kanji) + U(".txt")))), c.marks) << c.kanji;
}

// ---- where the kanji come from ---------------------------------------------

TEST(SheetSources, ReadingFromTheDictionary) {
  // The first kun reading wins, with its dots and dashes dropped (やす.む gives やすむ, ひと- gives ひと);
  // with only an on reading, it is given in hiragana (ギ gives ぎ); a line without readings gives an
  // empty string.
  const struct {
    const char* line;
    const char* reading;
  } cases[] = {{"6画,キュウ,やす.む,やす.まる", "やすむ"}, {"1画,イチ,イツ,ひと-,ひと.つ", "ひと"},
               {"20画,ギ", "ぎ"},                       {"8画,ウ,あめ,あま-,-さめ", "あめ"},
               {"5画", ""},                             {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ReadingFromDictionaryLine(U(c.line)), U(c.reading)) << c.line;
}

// 休 comes from さくら's newest registration, not たろう's newer one nor さくら's older one; 森 only from
// たろう's; 雨 from the dictionary; 龍 from nowhere, so it is listed as missing.
TEST(SheetSources, LookUpPrefersTheChildsNewestRegistrationThenAnyThenTheDictionary) {
  const std::vector<RegistrationContent> newestFirst{
      {U("たろう"), {{U("休"), U("きゅう"), {{6, U("やすむ")}}}}},
      {U("さくら"), {{U("休"), U("やすむ"), {{2, U("にんべん")}, {6, U("き")}}}}},
      {U("さくら"), {{U("休"), U("やすみ"), {}}}},
      {U("たろう"), {{U("森"), U("もり"), {{4, U("き")}, {12, U("はやし")}}}}},
  };
  TStringList dictionary;
  // A dictionary entry: the kanji, its stroke and readings line, the segment ends, and the segment
  // words.
  for (const char* line : {"雨", "8画,ウ,あめ,あま-,-さめ", "区切り,2,4,8", "ことば,よこたて,おれたて,てんてんてんてん"})
    dictionary.Add(Ansi(line));
  QStringList missing;
  const std::vector<RegisteredKanji> found =
      LookUpKanji({U("休"), U("森"), U("雨"), U("龍")}, U("さくら"), newestFirst, dictionary, missing);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].reading, U("やすむ"));
  EXPECT_EQ(found[0].segments.size(), 2u);
  EXPECT_EQ(found[1].reading, U("もり"));
  EXPECT_EQ(found[2].reading, U("あめ"));
  ASSERT_EQ(found[2].segments.size(), 3u);
  // The segment ends 2, 4, 8 pair up with the words in order, so the third segment ends at stroke
  // 8.
  EXPECT_EQ(found[2].segments[2].lastStroke, 8);
  EXPECT_EQ(found[2].segments[2].word, U("てんてんてんてん"));
  EXPECT_EQ(missing, QStringList{U("龍")});
}

TEST(SheetSources, ChooseKanjiKeepsTheOrderAskedFor) {
  const std::vector<RegisteredKanji> all{{U("休"), U("やすむ"), {}}, {U("花"), U("はな"), {}}, {U("森"), U("もり"), {}}};
  QStringList missing;
  // The result follows the order asked for, 森 before 休, though 休 comes first in all; a kanji not
  // found goes to missing.
  const std::vector<RegisteredKanji> chosen = ChooseKanji(all, {U("森"), U("休"), U("雨")}, missing);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].kanji, U("森"));
  EXPECT_EQ(chosen[1].kanji, U("休"));
  EXPECT_EQ(missing, QStringList{U("雨")});
}

// ---- the saved file ------------------------------------------------------------

TEST(SheetFile, NameAndFolder) {
  // Child's name, 練習プリント and the date as two-digit year, then month and day; without a name there
  // is no leading underscore.
  EXPECT_EQ(SheetFileName(U("さくら"), QDate(2025, 4, 1)), U("さくら_練習プリント_25-0401.pdf"));
  EXPECT_EQ(SheetFileName(QString(), QDate(2026, 12, 15)), U("練習プリント_26-1215.pdf"));
  const ProgramFolders portable{U("/media/usb/漢字/"), U("/media/usb/漢字/traces/"), U("/media/usb/漢字/data/"),
                                U("/media/usb/漢字/結果/")};
  const ProgramFolders installed{U("/home/t/Documents/漢字の読み書き/"), U("/usr/share/kanjilesson/traces/"),
                                 U("/home/t/Documents/漢字の読み書き/data/"), U("/home/t/Documents/漢字の読み書き/結果/")};
  // The portable folders give the program's own folder without its trailing slash; the installed
  // folders give the documents folder passed in.
  EXPECT_EQ(SheetFolder(portable, U("/home/t/Documents")), U("/media/usb/漢字"));
  EXPECT_EQ(SheetFolder(installed, U("/home/t/Documents")), U("/home/t/Documents"));
}

}  // namespace
