// The catalogue load: the rules on plain state, then through the window's
// hidden button and the start-up sequence.
#include "app/TForm1.h"
#include "platform/Errors.h"
#include "registration/core/Catalogue.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Cell of grade g (0..5) on data row r (0-based) in the fixtures: "g1r0".
AnsiString Cell(int g, int r) { return "g" + std::to_string(g + 1) + "r" + std::to_string(r); }

// Joins the cells of data row r with commas and no quoting, so row 0 reads "g1r0,g2r0,...,g6r0"
// and each line has exactly one field per grade.
AnsiString FullRow(int r) {
  AnsiString line;
  // The comma goes before every cell but the first, so the line has no leading or trailing comma
  // to add an extra field.
  for (int g = 0; g < kGrades; ++g) line += (g ? "," : "") + Cell(g, r);
  return line;
}

// Line 1 and `rows` full data rows.
std::vector<AnsiString> Catalogue(int rows, const AnsiString& counts = "80,160,200,202,193,191") {
  std::vector<AnsiString> lines{counts};
  for (int r = 0; r < rows; ++r) lines.push_back(FullRow(r));
  return lines;
}

std::vector<AnsiString> With(std::vector<AnsiString> lines, std::initializer_list<AnsiString> more) {
  lines.insert(lines.end(), more);
  return lines;
}

// The index counts from the counts line: Replace(Catalogue(200), 51, ...) changes data row 50,
// which is why that case expects 50 full rows.
std::vector<AnsiString> Replace(std::vector<AnsiString> lines, int index, const AnsiString& line) {
  lines[size_t(index)] = line;
  return lines;
}

// The loader reads a TStringList, so the lines are added in order and left as they are.
TStringList ToList(const std::vector<AnsiString>& lines) {
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  return list;
}

// The exception a case expects from LoadCatalogue: none, EListError or EConvertError.
enum class Raised { None, ListIndex, NotANumber };

struct CatalogueCase {
  const char* name;
  std::vector<AnsiString> lines;
  Raised raised;
  std::vector<int> counts;  // GradeCount afterwards
  int fullRows;             // data rows stored whole, from the top
  std::vector<AnsiString> nextRow;  // cells of the row after them stored before the error
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

// These are the numbers of the default counts line of Catalogue, so cases that keep that line
// expect them back in GradeCount.
const std::vector<int> kShipped{80, 160, 200, 202, 193, 191};

// The empty file has no counts line, so the first read fails and every count stays 0. Five counts
// are stored before the sixth field throws. The count "2 0" splits into two counts, 2 and 0, and
// pushes the rest one grade along, so the 6 is dropped.
const CatalogueCase kCatalogueCases[] = {
    {"exactly_201_lines", Catalogue(200), Raised::None, kShipped, 200, {}},
    {"200_lines_stop_before_row_200", Catalogue(199), Raised::ListIndex, kShipped, 199, {}},
    {"empty_file", {}, Raised::ListIndex, {0, 0, 0, 0, 0, 0}, 0, {}},
    {"five_counts", Catalogue(200, "1,2,3,4,5"), Raised::ListIndex, {1, 2, 3, 4, 5, 0}, 0, {}},
    {"count_not_a_number", Catalogue(200, "1,2,x,4,5,6"), Raised::NotANumber, {1, 2, 0, 0, 0, 0}, 0, {}},
    {"count_with_blank_inside_splits", Catalogue(200, "1,2 0,3,4,5,6"), Raised::None, {1, 2, 0, 3, 4, 5}, 200, {}},
    {"short_row_stores_its_first_cells", Replace(Catalogue(200), 51, "a,b,c"), Raised::ListIndex, kShipped, 50, {"a", "b", "c"}},
    {"empty_row_in_the_required_rows", Replace(Catalogue(200), 8, ""), Raised::ListIndex, kShipped, 7, {}},
    // Rows 201 to 210 are read up to the largest grade count, while their
    // lines hold six fields.
    {"grade_4_rows_201_and_202", Catalogue(202), Raised::None, kShipped, 202, {}},
    {"rows_past_the_largest_count_are_not_read", Catalogue(210), Raised::None, kShipped, 202, {}},
    {"all_210_rows", Catalogue(210, "80,160,200,210,193,191"), Raised::None, {80, 160, 200, 210, 193, 191}, 210, {}},
    {"row_211_is_never_read", Catalogue(215, "80,160,200,250,193,191"), Raised::None, {80, 160, 200, 250, 193, 191},
     210, {}},
    {"counts_within_200_read_no_extra_row", Catalogue(205, "80,160,200,199,193,191"), Raised::None,
     {80, 160, 200, 199, 193, 191}, 200, {}},
    {"empty_line_ends_the_extra_rows", With(Catalogue(201), {"", FullRow(202)}), Raised::None, kShipped, 201, {}},
    {"short_line_ends_the_extra_rows", With(Catalogue(200), {"a,b,c,d,e", FullRow(201)}), Raised::None, kShipped, 200, {}},
    {"notes_after_line_201_load_as_before", With(Catalogue(200), {"made by hand", "2024"}), Raised::None, kShipped, 200,
     {}},
    // A trailing line of notes with six or more fields is not a row.
    {"six_field_notes_after_the_counted_rows", With(Catalogue(202), {"notes,by,the,teacher,of,grade 4"}), Raised::None,
     kShipped, 202, {}},
    {"seven_field_notes_after_200_rows", With(Catalogue(200, "80,160,200,200,193,191"), {"a,b,c,d,e,f,g"}),
     Raised::None, {80, 160, 200, 200, 193, 191}, 200, {}},
};

class CatalogueLoad : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueLoad, StoresWhatItReadsBeforeAnyError) {
  const CatalogueCase& c = GetParam();
  auto state = std::make_unique<LessonState>();
  std::vector<std::pair<int, AnsiString>> appended;
  // The list is rebuilt from c.lines on each call, and each callback records its (grade, cell)
  // pair in call order.
  auto load = [&] {
    LoadCatalogue(*state, ToList(c.lines), [&](int g, const AnsiString& k) { appended.emplace_back(g, k); });
  };
  // EXPECT_THROW catches the expected exception, so the checks below still run and see what the
  // load stored before it threw.
  switch (c.raised) {
    case Raised::None: load(); break;
    case Raised::ListIndex: EXPECT_THROW(load(), EListError); break;
    case Raised::NotANumber: EXPECT_THROW(load(), EConvertError); break;
  }

  EXPECT_EQ(std::vector<int>(state->GradeCount, state->GradeCount + kGrades), c.counts);
  // Calls are expected row by row, grade 0 to grade 5 within a row. After them come the first
  // cells of the broken row, from grade 0 upward.
  std::vector<std::pair<int, AnsiString>> expected;
  for (int r = 0; r < c.fullRows; ++r)
    for (int g = 0; g < kGrades; ++g) expected.emplace_back(g, Cell(g, r));
  for (size_t g = 0; g < c.nextRow.size(); ++g) expected.emplace_back(int(g), c.nextRow[g]);
  EXPECT_EQ(appended, expected);
  // The catalogue cells match what was appended, and nothing more is stored.
  for (int g = 0; g < kGrades; ++g)
    for (int r = 0; r < kCatalogRows; ++r) {
      // The catalogue must hold Cell(g, r) for each full row and empty text for every cell that
      // was never stored.
      const bool stored = r < c.fullRows || (r == c.fullRows && size_t(g) < c.nextRow.size());
      if (r < c.fullRows) EXPECT_EQ(state->KanjiCatalog[g][r], Cell(g, r)) << g << "," << r;
      if (!stored) EXPECT_EQ(state->KanjiCatalog[g][r], "") << g << "," << r;
    }
}

// Each case's name becomes the test's name, just as PrintTo names it in failure messages.
INSTANTIATE_TEST_SUITE_P(Files, CatalogueLoad, ::testing::ValuesIn(kCatalogueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A catalogue whose data rows are all empty but for the given first rows.
std::vector<AnsiString> Sparse(std::initializer_list<const char*> firstRows) {
  // Even with all counts at zero, 200 data rows are still required, so padding to 201 lines of six
  // empty fields lets the load finish without error.
  std::vector<AnsiString> lines{"0,0,0,0,0,0"};
  for (const char* row : firstRows) lines.push_back(Ansi(row));
  while (lines.size() < 201) lines.push_back(",,,,,");
  return lines;
}

// Gathers each grade's appended cells into a list of its own, indexed by the grade the callback
// passes.
std::vector<std::vector<AnsiString>> LoadIntoLists(LessonState& state, const std::vector<AnsiString>& lines) {
  std::vector<std::vector<AnsiString>> lists(kGrades);
  LoadCatalogue(state, ToList(lines), [&](int g, const AnsiString& k) { lists[size_t(g)].push_back(k); });
  return lists;
}

TEST(CatalogueCells, EmptyCellsLeaveNoGapAndExtraFieldsAreIgnored) {
  auto state = std::make_unique<LessonState>();
  // The first row has eight fields, but only six are read, so 七 and 八 reach no list. In the second
  // row the unquoted " " at grade 1 becomes empty and is skipped, while c goes to grade 2.
  const auto lists = LoadIntoLists(*state, Sparse({"一,二,,四,五,六,七,八", "右, ,c,,,", ",,三,,,"}));
  EXPECT_EQ(lists[0], (std::vector<AnsiString>{Ansi("一"), Ansi("右")}));
  EXPECT_EQ(lists[1], (std::vector<AnsiString>{Ansi("二")}));  // an unquoted blank cell is empty
  EXPECT_EQ(lists[2], (std::vector<AnsiString>{"c", Ansi("三")}));
  EXPECT_EQ(lists[5], (std::vector<AnsiString>{Ansi("六")}));
  EXPECT_EQ(state->KanjiCatalog[2][0], "");
  // The catalogue keeps the file's row index: 三 is second in grade 2's list but is stored at row
  // 2, and row 0 stays empty.
  EXPECT_EQ(state->KanjiCatalog[2][2], Ansi("三"));  // the file's row, not the list's position
  EXPECT_EQ(state->KanjiCatalog[1][1], "");
}

TEST(CatalogueCells, AQuotedBlankCellIsNotEmpty) {
  auto state = std::make_unique<LessonState>();
  // The quotes keep the two spaces, so the cell counts as not empty and is appended.
  const auto lists = LoadIntoLists(*state, Sparse({"\"  \",,,,,"}));
  EXPECT_EQ(lists[0], (std::vector<AnsiString>{"  "}));
}

// ---- Through the window --------------------------------------------------

std::vector<int> ListSizes(const TForm1& form) {
  std::vector<int> sizes;
  // GradeList holds one list widget per grade, and its item count is the number of cells appended
  // for that grade.
  for (TListBox* list : form.GradeList) sizes.push_back(list->count());
  return sizes;
}

// The start-up reads this dictionary as one entry, as the DictCount of 1 in the first window test
// shows.
const std::vector<AnsiString> kOneEntryDictionary{Ansi("一"), Ansi("1画"), Ansi("区切り,1"), Ansi("ことば,いち")};

TEST(CatalogueStartUp, FillsTheGradeListsAndThenLoadsTheDictionary) {
  TestPlatform tp;
  TempHome home;
  // The counts line is followed by two filled rows and then rows 2 to 201, 202 data rows in all.
  // Grade 0 gets 一 and 右, grade 1 gets 二, and grade 3 gets 五, 六 and 七.
  std::vector<AnsiString> lines = Catalogue(0, "2,1,0,3,0,0");
  lines.push_back(Ansi("一,二,,五,,"));
  lines.push_back(Ansi("右,,,六,,"));
  for (int r = 2; r < 202; ++r) lines.push_back(r == 2 ? Ansi(",,,七,,") : AnsiString(",,,,,"));
  home.WriteLines(QStringLiteral("traces/小学校漢字.csv"), lines);
  home.WriteLines(QStringLiteral("traces/KDic.txt"), kOneEntryDictionary);
  TForm1 form(tp.platform);
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(ListSizes(form), (std::vector<int>{2, 1, 0, 3, 0, 0}));
  EXPECT_EQ(form.GradeList[0]->item(1)->text(), QStringLiteral("右"));
  EXPECT_EQ(form.GradeList[3]->item(2)->text(), QStringLiteral("七"));
  EXPECT_EQ(form.DictCount, 1);
}

TEST(CatalogueStartUp, AFailedLoadReportsOnceAndSkipsTheDictionary) {
  TestPlatform tp;
  TempHome home;
  std::vector<AnsiString> lines = Catalogue(0, "1,0,0,0,0,0");
  lines.push_back(Ansi("一,,,,,"));
  lines.push_back(Ansi("二,,,"));  // row 2 has four fields
  home.WriteLines(QStringLiteral("traces/小学校漢字.csv"), lines);
  home.WriteLines(QStringLiteral("traces/KDic.txt"), kOneEntryDictionary);
  TForm1 form(tp.platform);
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  // The message is that of EListError(4): field index 4 was asked for in a row with only four
  // fields.
  EXPECT_EQ(tp.dialogs.errors[0], EListError(4).Message());
  // What was read before the error stays: the first row and the first
  // four cells of the second.
  EXPECT_EQ(ListSizes(form), (std::vector<int>{2, 0, 0, 0, 0, 0}));
  // GradeCount comes from the counts line, not from the cells appended, so it stays 1 while grade
  // 0's list holds two.
  EXPECT_EQ(form.GradeCount[0], 1);
  EXPECT_EQ(form.KanjiCatalog[0][1], Ansi("二"));
  // The dictionary loads only after a catalogue load without error, so it stays empty here.
  EXPECT_EQ(form.DictCount, 0);
  EXPECT_EQ(form.DictKanji[0], "");
}

TEST(CatalogueStartUp, AMissingFileNamesIt) {
  TestPlatform tp;
  TempHome home;
  home.WriteLines(QStringLiteral("traces/KDic.txt"), kOneEntryDictionary);
  TForm1 form(tp.platform);
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  // The error names the missing catalogue file, and here too the dictionary is not loaded.
  EXPECT_TRUE(tp.dialogs.errors[0].contains(QStringLiteral("小学校漢字.csv")));
  EXPECT_EQ(form.DictCount, 0);
}

TEST(CatalogueStartUp, ReadsAFileWithAByteOrderMark) {
  TestPlatform tp;
  TempHome home;
  // A UTF-8 byte order mark opens the file, the counts line ends in LF and the data rows in CRLF.
  // 1 + 199 data rows make up the 200 required.
  QByteArray utf8("\xEF\xBB\xBF" "1,0,0,0,0,0\n");
  utf8 += QStringLiteral("学,,,,,\n").toUtf8();
  for (int r = 1; r < 200; ++r) utf8 += ",,,,,\r\n";
  home.Write(QStringLiteral("traces/小学校漢字.csv"), utf8);
  home.WriteLines(QStringLiteral("traces/KDic.txt"), kOneEntryDictionary);
  TForm1 form(tp.platform);
  EXPECT_TRUE(tp.dialogs.errors.empty());
  ASSERT_EQ(form.GradeList[0]->count(), 1);
  EXPECT_EQ(form.GradeList[0]->item(0)->text(), QStringLiteral("学"));
  // The cell, read as UTF-8, is stored as the same kanji in the catalogue's AnsiString form.
  EXPECT_EQ(form.KanjiCatalog[0][0], Ansi("学"));
}

}  // namespace
