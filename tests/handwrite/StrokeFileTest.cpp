// Stroke trace files: the handwriting box's strokes written and read back,
// the reading rules, and what a bad file leaves in the box.
#include "handwrite/THandwriteBox.h"
#include "handwrite/core/StrokeTrace.h"
#include "platform/Errors.h"
#include "platform/StringList.h"
#include "support/TempHome.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The eight-line example: one stroke from (10, 20) to (13, 24).
QByteArray ExampleFile() { return JoinFileText({Ansi("画数"), "1", Ansi("点数"), "2", "10", "20", "13", "24"}); }

// Tests the stroke trace file of THandwriteBox. SaveStrokes writes a label line, the stroke count
// and a second label line, then for each stroke its point count followed by x and y lines.
// LoadStrokes, and ReadStrokeTraceFile for a whole trace, read that layout back. The fixture gives
// each test a TempHome and a fresh box owned by a widget. Parameterised suites list files that
// must read like the eight-line example and files that must raise, each with what the box must
// hold afterwards. The last tests call ReadStrokeTraceFile and TraceStrokes directly.
class StrokeFile : public ::testing::Test {
 protected:
  // A 結果 folder already exists in it, since saving there succeeds while saving into nowhere/
  // fails.
  TempHome home;
  QWidget owner;
  // Parented to owner, so Qt deletes it with the fixture.
  THandwriteBox* box = new THandwriteBox(&owner);

  // The ASSERTs end the helper before the coordinate reads when the counts are wrong.
  void ExpectExampleStroke(const THandwriteBox& b) {
    ASSERT_EQ(b.StrokeCount, 1);
    ASSERT_EQ(b.PointCount[0], 2);
    EXPECT_EQ(b.StrokeX[0][0], 10);
    EXPECT_EQ(b.StrokeY[0][0], 20);
    EXPECT_EQ(b.StrokeX[0][1], 13);
    EXPECT_EQ(b.StrokeY[0][1], 24);
  }
};

TEST_F(StrokeFile, SavesTheExampleStrokeAsItsEightLines) {
  box->StrokeCount = 1;
  box->PointCount[0] = 2;
  box->StrokeX[0][0] = 10, box->StrokeY[0][0] = 20, box->StrokeX[0][1] = 13, box->StrokeY[0][1] = 24;
  // A stroke still being written is not saved.
  box->PointCount[1] = 5;
  // Only the first StrokeCount slots are written, so the 5 in PointCount[1] adds nothing.
  box->SaveStrokes(home.Path("結果/a.txt"));
  EXPECT_EQ(home.Read("結果/a.txt"), ExampleFile());
}

TEST_F(StrokeFile, EmptyBoxSavesThreeLinesAndLoadsBackEmpty) {
  box->SaveStrokes(home.Path("結果/a.txt"));
  // An empty box still writes the three header lines: label, 0, label.
  EXPECT_EQ(home.Read("結果/a.txt"), JoinFileText({Ansi("画数"), "0", Ansi("点数")}));
  // A non-zero count before loading shows that the load sets it rather than leaving it.
  box->StrokeCount = 3;
  box->LoadStrokes(home.Path("結果/a.txt"));
  EXPECT_EQ(box->StrokeCount, 0);
}

TEST_F(StrokeFile, SaveThenLoadGivesTheSameStrokesPointForPoint) {
  // Every stroke slot filled, the first with 1000 points, with coordinates
  // of every sign and size.
  box->StrokeCount = kMaxStrokes;
  for (int s = 0; s < kMaxStrokes; ++s) {
    // Stroke s gets kMaxPoints - 37·s points: 1000, 963, 926 and so on.
    box->PointCount[s] = kMaxPoints - s * 37;
    for (int j = 0; j < box->PointCount[s]; ++j) {
      // x spans -2000 to 2000, so negative numbers are written and read back.
      box->StrokeX[s][j] = (s * 7919 + j * 104729) % 4001 - 2000;
      // Every third y sits near INT_MIN and the rest near INT_MAX, so both ends of int must
      // survive the text round trip.
      box->StrokeY[s][j] = j % 3 == 0 ? INT_MIN + s : INT_MAX - j;
    }
  }
  box->SaveStrokes(home.Path("結果/a.txt"));
  QWidget otherOwner;
  // A separate box with its own owner, so nothing read comes from box's own arrays.
  auto* loaded = new THandwriteBox(&otherOwner);
  loaded->LoadStrokes(home.Path("結果/a.txt"));
  ASSERT_EQ(loaded->StrokeCount, box->StrokeCount);
  // Three header lines, one point-count line per stroke and two lines per point; the CR LF count
  // then shows every line, the last included, ends in CR LF.
  int lines = 3 + kMaxStrokes;
  for (int s = 0; s < kMaxStrokes; ++s) {
    ASSERT_EQ(loaded->PointCount[s], box->PointCount[s]);
    lines += 2 * box->PointCount[s];
    for (int j = 0; j < box->PointCount[s]; ++j) {
      ASSERT_EQ(loaded->StrokeX[s][j], box->StrokeX[s][j]) << s << "," << j;
      ASSERT_EQ(loaded->StrokeY[s][j], box->StrokeY[s][j]) << s << "," << j;
    }
  }
  EXPECT_EQ(home.Read("結果/a.txt").count("\r\n"), lines);
}

TEST_F(StrokeFile, SaveIntoAMissingFolderRaisesTheCreationError) {
  // Saving does not create the missing folder, and the error is EFCreateError.
  EXPECT_THROW(box->SaveStrokes(home.Path("nowhere/a.txt")), EFCreateError);
  EXPECT_FALSE(home.Exists("nowhere"));
}

TEST_F(StrokeFile, LoadingChangesOnlyTheStrokes) {
  home.Write("結果/a.txt", ExampleFile());
  box->PenWidth = 9;
  // PenWidth 9 must survive the load, so loading touches only the stroke fields.
  box->LoadStrokes(home.Path("結果/a.txt"));
  ExpectExampleStroke(*box);
  EXPECT_EQ(box->PenWidth, 9);
}

// Files that read the same as the example.
struct SameCase {
  const char* name;
  QByteArray bytes;
};
// Lets gtest print a case by its name in failure output.
void PrintTo(const SameCase& c, std::ostream* os) { *os << c.name; }

class ReadsLikeTheExample : public StrokeFile, public ::testing::WithParamInterface<SameCase> {};

TEST_P(ReadsLikeTheExample, OneStroke) {
  home.Write("結果/a.txt", GetParam().bytes);
  box->LoadStrokes(home.Path("結果/a.txt"));
  ExpectExampleStroke(*box);
}

// The FF FE byte order mark followed by the QString's UTF-16 code units, two bytes each.
QByteArray Utf16LE(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadsLikeTheExample,
    ::testing::Values(
        SameCase{"example", ExampleFile()},
        SameCase{"other_words_on_lines_1_and_3", JoinFileText({"strokes", "1", "points", "2", "10", "20", "13", "24"})},
        SameCase{"empty_lines_1_and_3", JoinFileText({"", "1", "", "2", "10", "20", "13", "24"})},
        SameCase{"lone_LF", QByteArray("a\n1\nb\n2\n10\n20\n13\n24\n")},
        SameCase{"lone_CR_no_final_end", QByteArray("a\r1\rb\r2\r10\r20\r13\r24")},
        SameCase{"extra_lines_after", JoinFileText({"a", "1", "b", "2", "10", "20", "13", "24", "99", "x", ""})},
        SameCase{"utf8_bom", QByteArray("\xEF\xBB\xBF") + QStringLiteral("画数\r\n1\r\n点数\r\n2\r\n10\r\n20\r\n13\r\n24\r\n").toUtf8()},
        SameCase{"utf16_bom", Utf16LE(QStringLiteral("画数\r\n1\r\n点数\r\n2\r\n10\r\n20\r\n13\r\n24\r\n"))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrokeFile, NegativeCountsReadNothing) {
  home.Write("結果/a.txt", JoinFileText({"", "-3", ""}));
  box->StrokeCount = 2;
  box->LoadStrokes(home.Path("結果/a.txt"));
  // A negative stroke count reads as no strokes.
  EXPECT_EQ(box->StrokeCount, 0);
  // A stroke of a negative count has no points; the next count follows it.
  home.Write("結果/b.txt", JoinFileText({"", "2", "", "-2", "2", "1", "2", "3", "4"}));
  box->LoadStrokes(home.Path("結果/b.txt"));
  ASSERT_EQ(box->StrokeCount, 2);
  EXPECT_EQ(box->PointCount[0], 0);
  ASSERT_EQ(box->PointCount[1], 2);
  EXPECT_EQ(box->StrokeX[1][1], 3);
  EXPECT_EQ(box->StrokeY[1][1], 4);
}

// Files that fail, and what stays stored. Before each load the box holds
// 5 strokes, the first of 7 points from (99, 98).
enum class Raised { Open, List, Convert, Capacity };
struct BadCase {
  const char* name;
  std::vector<const char*> lines;  // none: the file does not exist
  Raised error;
  // What the box must hold after the error: stroke count, first stroke's point count and first
  // point, and second stroke's point count.
  int strokeCount, pointCount0, x00, y00, pointCount1;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadFile : public StrokeFile, public ::testing::WithParamInterface<BadCase> {};

// Every case starts from the same stored values, so each value that changed shows how far the load
// got before raising.
TEST_P(BadFile, RaisesAndKeepsWhatWasRead) {
  const BadCase& c = GetParam();
  box->StrokeCount = 5;
  box->PointCount[0] = 7;
  box->PointCount[1] = 7;
  box->StrokeX[0][0] = 99;
  box->StrokeY[0][0] = 98;
  // A case with no lines writes no file, so the load meets a missing file.
  if (!c.lines.empty()) {
    std::vector<AnsiString> lines;
    for (const char* line : c.lines) lines.push_back(Ansi(line));
    home.Write("結果/bad.txt", JoinFileText(lines));
  }
  try {
    box->LoadStrokes(home.Path("結果/bad.txt"));
    FAIL() << "no error raised";
  } catch (const EFOpenError&) {
    EXPECT_EQ(c.error, Raised::Open);
  } catch (const EListError&) {
    EXPECT_EQ(c.error, Raised::List);
  } catch (const EConvertError&) {
    EXPECT_EQ(c.error, Raised::Convert);
  } catch (const ECapacityError& e) {
    EXPECT_EQ(c.error, Raised::Capacity);
    // The capacity message must name the file and contain 上限.
    EXPECT_TRUE(e.Message().contains(QStringLiteral("bad.txt")));
    EXPECT_TRUE(e.Message().contains(QStringLiteral("上限"))) << e.what();
  }
  EXPECT_EQ(box->StrokeCount, c.strokeCount);
  EXPECT_EQ(box->PointCount[0], c.pointCount0);
  EXPECT_EQ(box->StrokeX[0][0], c.x00);
  EXPECT_EQ(box->StrokeY[0][0], c.y00);
  EXPECT_EQ(box->PointCount[1], c.pointCount1);
}

// Stroke counts one past and exactly at capacity, as text.
const std::string kTooManyStrokes = std::to_string(kMaxStrokes + 1);
const std::string kAllStrokes = std::to_string(kMaxStrokes);

// Counts are stored as they are read. no_point_count sets StrokeCount to 2 before failing,
// x_not_a_number sets PointCount[0] but no x, and "20 " fails on its trailing space after x 10 is
// stored. A stroke count past capacity changes nothing, and a 1001-point stroke raises after
// stroke 0 is stored, leaving PointCount[1] at 7.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    ::testing::Values(
        BadCase{"missing_file", {}, Raised::Open, 5, 7, 99, 98, 7},
        BadCase{"empty_file", {""}, Raised::List, 5, 7, 99, 98, 7},
        BadCase{"stroke_count_not_a_number", {"画数", "two", "点数"}, Raised::Convert, 5, 7, 99, 98, 7},
        BadCase{"no_point_count", {"画数", "2", "点数"}, Raised::List, 2, 7, 99, 98, 7},
        BadCase{"short_after_an_x", {"画数", "2", "点数", "2", "10", "20", "13"}, Raised::List, 2, 2, 10, 20, 7},
        BadCase{"x_not_a_number", {"画数", "1", "点数", "2", "1O", "20"}, Raised::Convert, 1, 2, 99, 98, 7},
        BadCase{"y_not_a_number", {"画数", "1", "点数", "2", "10", "20 "}, Raised::Convert, 1, 2, 10, 98, 7},
        BadCase{"one_stroke_more_than_a_trace_holds", {"画数", kTooManyStrokes.c_str(), "点数"}, Raised::Capacity, 5, 7, 99, 98, 7},
        BadCase{"stroke_of_1001_points", {"画数", "2", "点数", "1", "10", "20", "1001"}, Raised::Capacity, 2, 1, 10, 20, 7},
        BadCase{"full_capacity_fits_but_lines_are_missing", {"画数", kAllStrokes.c_str(), "点数", "1000"}, Raised::List, kMaxStrokes, 1000, 99, 98, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The file read whole, as the stroke check, the sheets and the progress
// window's replay read traces: the strokes point by point, a stroke of no
// points kept in its place.
TEST_F(StrokeFile, ReadWholeGivesTheStrokesInOrder) {
  // Three strokes, the second of 0 points, which stays an empty stroke in its place.
  home.Write("結果/a.txt", JoinFileText({"", "3", "", "2", "10", "20", "13", "24", "0", "1", "7", "8"}));
  const auto trace = ReadStrokeTraceFile(home.Path("結果/a.txt"), 1);
  // With divisor 1 the coordinates come back unchanged; with 15, (10, 20) and (13, 24) both become
  // (0, 1), so division truncates.
  EXPECT_EQ(TraceStrokes(*trace), (std::vector<std::vector<QPoint>>{{{10, 20}, {13, 24}}, {}, {{7, 8}}}));
  // Model traces: divided by 15 as they are read.
  EXPECT_EQ(TraceStrokes(*ReadStrokeTraceFile(home.Path("結果/a.txt"), 15)).front(),
            (std::vector<QPoint>{{0, 1}, {0, 1}}));
  // A missing file raises EFOpenError rather than giving an empty trace.
  EXPECT_THROW(ReadStrokeTraceFile(home.Path("結果/none.txt"), 1), EFOpenError);
}

// Counts that a trace cannot hold, as a box's arrays might carry them, are
// taken within it.
TEST(TraceStrokes, TakesCountsWithinATrace) {
  auto trace = std::make_unique<StrokeTrace>();
  // A negative stroke count gives no strokes.
  trace->strokeCount = -1;
  EXPECT_TRUE(TraceStrokes(*trace).empty());
  // Past capacity only kMaxStrokes strokes are taken; a point count over kMaxPoints is cut to
  // kMaxPoints, and a negative one gives an empty stroke.
  trace->strokeCount = kMaxStrokes + 5;
  trace->pointCount[0] = kMaxPoints + 1;
  trace->pointCount[1] = -4;
  const auto strokes = TraceStrokes(*trace);
  ASSERT_EQ(strokes.size(), size_t(kMaxStrokes));
  EXPECT_EQ(strokes[0].size(), size_t(kMaxPoints));
  EXPECT_TRUE(strokes[1].empty());
}

}  // namespace
