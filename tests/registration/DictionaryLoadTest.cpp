// The segment dictionary load: the rules on plain state, then through the
// window's hidden button at start-up.
#include "app/TForm1.h"
#include "platform/Errors.h"
#include "registration/core/Dictionary.h"
#include "registration/core/Editor.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Expected contents of one dictionary slot after a load. The ends and words hold only the values
// after each line's leading label field, so "区切り,2,6" gives ends {2, 6}.
struct Entry {
  AnsiString kanji;
  std::vector<int> ends;
  std::vector<AnsiString> words;
};

// The four lines of a well-formed entry.
std::vector<AnsiString> EntryLines(const char* kanji, const char* ends, const char* words) {
  // Lines in order: kanji, a second line, the ends line, the words line. The second line is fixed
  // text here because the load ignores it, as the second_line_may_hold_anything case shows.
  return {Ansi(kanji), Ansi("画数と読み"), Ansi(ends), Ansi(words)};
}

// Concatenates the groups in the order given so several entries form one file. An empty list of
// groups gives no lines, which is how the empty_file case is built.
std::vector<AnsiString> Join(std::initializer_list<std::vector<AnsiString>> parts) {
  std::vector<AnsiString> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// Raw lines of two entries. The first field of each ends and words line is a label that the load
// drops, so 休 ends up with two ends and two words.
const std::vector<AnsiString> kKyu = EntryLines("休", "区切り,2,6", "ことば,にんべん,き");
const std::vector<AnsiString> kKoku = EntryLines("国", "区切り,2,7,8", "ことば,くにがまえ,たま,よこ");
// The same two entries as LoadDictionary should store them, label fields removed.
const Entry kKyuStored{Ansi("休"), {2, 6}, {Ansi("にんべん"), Ansi("き")}};
const Entry kKokuStored{Ansi("国"), {2, 7, 8}, {Ansi("くにがまえ"), Ansi("たま"), Ansi("よこ")}};

// Lines of n small entries, named by number.
std::vector<AnsiString> ManyEntries(int n) {
  std::vector<AnsiString> lines;
  for (int e = 0; e < n; ++e) {
    // Each entry is four lines: kanji "k<e>", an empty second line, one end of 1 and one word "a".
    // For n = 1050 that is 4200 lines, and the last kanji is "k1049".
    lines.push_back("k" + std::to_string(e));
    lines.push_back("");
    lines.push_back("e,1");
    lines.push_back("w,a");
  }
  return lines;
}

// Copies the lines into the list type that LoadDictionary reads, keeping their order.
TStringList ToList(const std::vector<AnsiString>& lines) {
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  return list;
}

// Which exception, if any, a case expects from the load.
enum class Raised { None, ListIndex, NotANumber, Capacity };

struct DictionaryCase {
  const char* name;
  std::vector<AnsiString> lines;
  Raised raised;
  int dictCount;                // DictCount afterwards (it starts at 0)
  std::vector<Entry> stored;    // entries as they stand afterwards, from entry 1
};

void PrintTo(const DictionaryCase& c, std::ostream* os) { *os << c.name; }

// On every error dictCount stays 0, while stored lists what was written before the throw,
// including the half-filled failing entry. In segment_end_not_a_number, 国 already has its count of
// 3 and its first end, 2, when "x" fails, so the expected ends are {2, 0, 0} and it has no words.
// The eight_ends case leaves 器 with no ends at all, so that refusal comes before any end is
// stored.
const DictionaryCase kDictionaryCases[] = {
    {"two_entries", Join({kKyu, kKoku}), Raised::None, 2, {kKyuStored, kKokuStored}},
    {"empty_file", {}, Raised::None, 0, {}},
    {"second_line_may_hold_anything", {Ansi("休"), "\"unclosed, 1", Ansi("区切り,2,6"), Ansi("ことば,にんべん,き")},
     Raised::None, 1, {kKyuStored}},
    {"fields_after_the_kanji_are_ignored", {Ansi("休 やすむ"), "", Ansi("区切り,2,6"), Ansi("ことば,にんべん,き")},
     Raised::None, 1, {kKyuStored}},
    {"last_entry_lacks_its_words_line", Join({kKyu, {Ansi("国"), "", Ansi("区切り,2,7,8")}}), Raised::ListIndex, 0,
     {kKyuStored, {Ansi("国"), {2, 7, 8}, {}}}},
    {"last_entry_lacks_its_ends_line", Join({kKyu, {Ansi("国"), ""}}), Raised::ListIndex, 0,
     {kKyuStored, {Ansi("国"), {}, {}}}},
    {"extra_blank_line_at_the_end", Join({kKyu, {""}}), Raised::ListIndex, 0, {kKyuStored}},
    {"empty_kanji_line", Join({kKyu, EntryLines("", "区切り,3", "ことば,さん")}), Raised::ListIndex, 0, {kKyuStored}},
    {"segment_end_not_a_number", Join({kKyu, EntryLines("国", "区切り,2,x,8", "ことば,a,b,c")}), Raised::NotANumber, 0,
     {kKyuStored, {Ansi("国"), {2, 0, 0}, {}}}},
    {"ends_line_with_only_its_label", EntryLines("一", "区切り", "ことば"), Raised::None, 1, {{Ansi("一"), {}, {}}}},
    {"ends_line_with_no_field_at_all", EntryLines("一", "", "ことば,いち"), Raised::None, 1,
     {{Ansi("一"), {}, {Ansi("いち")}}}},
    {"more_words_than_ends_are_kept", EntryLines("一", "区切り,1", "ことば,いち,に,さん"), Raised::None, 1,
     {{Ansi("一"), {1}, {Ansi("いち"), Ansi("に"), Ansi("さん")}}}},
    {"fewer_words_than_ends_leave_them_empty", EntryLines("国", "区切り,2,7,8", "ことば,くにがまえ"), Raised::None, 1,
     {{Ansi("国"), {2, 7, 8}, {Ansi("くにがまえ"), "", ""}}}},
    {"blank_splits_a_word_quotes_keep_it", EntryLines("国", "区切り,2,8", "ことば,くに がまえ,\"た ま\""), Raised::None,
     1, {{Ansi("国"), {2, 8}, {Ansi("くに"), Ansi("がまえ"), Ansi("た ま")}}}},
    {"seven_segments", EntryLines("器", "区切り,3,6,7,8,9,12,15", "ことば,1,2,3,4,5,6,7"), Raised::None, 1,
     {{Ansi("器"), {3, 6, 7, 8, 9, 12, 15}, {"1", "2", "3", "4", "5", "6", "7"}}}},
    {"eight_ends_refused", Join({kKyu, EntryLines("器", "区切り,1,2,3,4,5,6,7,8", "ことば,a")}), Raised::Capacity, 0,
     {kKyuStored, {Ansi("器"), {}, {}}}},
    {"eight_words_refused", Join({kKyu, EntryLines("器", "区切り,1,2", "ことば,1,2,3,4,5,6,7,8")}), Raised::Capacity, 0,
     {kKyuStored, {Ansi("器"), {1, 2}, {}}}},
};

// Runs once for each row of kDictionaryCases.
class DictionaryLoad : public ::testing::TestWithParam<DictionaryCase> {};

TEST_P(DictionaryLoad, StoresEntriesAndCountsThemOnlyAtTheEnd) {
  const DictionaryCase& c = GetParam();
  // A fresh state, so every slot starts empty and DictCount starts at 0, as the dictCount field
  // assumes.
  auto state = std::make_unique<LessonState>();
  auto load = [&] { LoadDictionary(*state, ToList(c.lines)); };
  // The switch only checks which exception is raised. The state checks below run in every case, so
  // a failed load is also checked for what it left stored.
  switch (c.raised) {
    case Raised::None: load(); break;
    case Raised::ListIndex: EXPECT_THROW(load(), EListError); break;
    case Raised::NotANumber: EXPECT_THROW(load(), EConvertError); break;
    case Raised::Capacity: EXPECT_THROW(load(), ECapacityError); break;
  }
  // A load sets DictCount only after the whole file has been read. Any error therefore leaves the
  // count as it was.
  EXPECT_EQ(state->DictCount, c.dictCount);
  // Checks each expected entry and also the slot just after it, which must still be empty, without
  // going past kDictCapacity. For two_entries that is slots 0, 1 and 2.
  for (size_t e = 0; e <= c.stored.size() && e < size_t(kDictCapacity); ++e) {
    // Past the expected entries a slot must equal a default Entry: an empty kanji, no ends and no
    // words.
    const Entry expected = e < c.stored.size() ? c.stored[e] : Entry{};
    EXPECT_EQ(state->DictKanji[e], expected.kanji) << "entry " << e;
    EXPECT_EQ(state->DictSegCount[e], int(expected.ends.size())) << "entry " << e;
    // Every one of the kMaxSegments places is checked, so places beyond an entry's count must hold
    // 0 and an empty word.
    for (int s = 0; s < kMaxSegments; ++s) {
      EXPECT_EQ(state->DictSegEnd[e][s], size_t(s) < expected.ends.size() ? expected.ends[size_t(s)] : 0)
          << "entry " << e << " segment " << s;
      EXPECT_EQ(state->DictSegWord[e][s], size_t(s) < expected.words.size() ? expected.words[size_t(s)] : "")
          << "entry " << e << " segment " << s;
    }
  }
}

// Each test is named from its case's name field.
INSTANTIATE_TEST_SUITE_P(Files, DictionaryLoad, ::testing::ValuesIn(kDictionaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing load must not reset a count set before it. The count stays 5 even though 休 was stored
// before the blank line failed.
TEST(DictionaryLoadErrors, AFailedLoadKeepsTheEarlierCount) {
  auto state = std::make_unique<LessonState>();
  state->DictCount = 5;
  EXPECT_THROW(LoadDictionary(*state, ToList(Join({kKyu, {""}}))), EListError);
  EXPECT_EQ(state->DictCount, 5);
}

// Both 休 entries are kept in file order with their own segment counts. DictEntryOf returns the
// earlier one, index 0.
TEST(DictionaryLoadErrors, DuplicatesAreKeptInFileOrderAndTheFirstIsFound) {
  auto state = std::make_unique<LessonState>();
  LoadDictionary(*state, ToList(Join({kKyu, EntryLines("休", "区切り,6", "ことば,やすむ"), kKoku})));
  ASSERT_EQ(state->DictCount, 3);
  EXPECT_EQ(state->DictKanji[0], Ansi("休"));
  EXPECT_EQ(state->DictKanji[1], Ansi("休"));
  EXPECT_EQ(state->DictSegCount[0], 2);
  EXPECT_EQ(state->DictSegCount[1], 1);
  EXPECT_EQ(state->DictKanji[2], Ansi("国"));
  EXPECT_EQ(DictEntryOf(*state, Ansi("休")), 0);
}

// 1050 four-line entries fill the array exactly, and the last one lands in slot 1049.
TEST(DictionaryCapacity, HoldsExactly1050Entries) {
  auto state = std::make_unique<LessonState>();
  LoadDictionary(*state, ToList(ManyEntries(kDictCapacity)));
  EXPECT_EQ(state->DictCount, kDictCapacity);
  EXPECT_EQ(state->DictKanji[kDictCapacity - 1], "k1049");
}

// The 1051st entry's kanji line is 4 × 1050 + 1 = 4201. The message must name that line and the
// limit, and all 1050 earlier entries stay stored while DictCount remains 0.
TEST(DictionaryCapacity, RefusesThe1051stEntryNamingTheLimitAndTheLine) {
  auto state = std::make_unique<LessonState>();
  state->DictCount = 0;
  try {
    LoadDictionary(*state, ToList(ManyEntries(kDictCapacity + 1)));
    FAIL() << "no error";
  } catch (const ECapacityError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("1050"))) << error.what();
    EXPECT_TRUE(error.Message().contains(QStringLiteral("4201"))) << error.what();  // the 1051st kanji line
  }
  EXPECT_EQ(state->DictCount, 0);
  EXPECT_EQ(state->DictKanji[kDictCapacity - 1], "k1049");
}

TEST(DictionaryCapacity, RefusesALongLineNamingIt) {
  auto state = std::make_unique<LessonState>();
  try {
    LoadDictionary(*state, ToList(Join({kKyu, EntryLines("器", "区切り,1,2,3,4,5,6,7,8", "ことば")})));
    FAIL() << "no error";
  } catch (const ECapacityError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("7 個まで"))) << error.what();
    EXPECT_TRUE(error.Message().contains(QStringLiteral(" 7 行目"))) << error.what();
  }
}

// ---- Through the window at start-up ----------------------------------------

void WriteSmallCatalogue(const TempHome& home) {
  // A header line, then empty six-field rows up to 201 lines in all. Only the two kanji rows have
  // content, and the bad-file test below sees two items in the first grade list.
  std::vector<AnsiString> lines{"2,0,0,0,0,0", Ansi("休,,,,,"), Ansi("国,,,,,")};
  while (lines.size() < 201) lines.push_back(",,,,,");
  home.WriteLines(QStringLiteral("traces/小学校漢字.csv"), lines);
}

// Constructing the form reads the catalogue and KDic.txt with no error dialog. Entry 1 is 国, whose
// first word is くにがまえ.
TEST(DictionaryStartUp, LoadsAfterTheCatalogue) {
  TestPlatform tp;
  TempHome home;
  WriteSmallCatalogue(home);
  home.WriteLines(QStringLiteral("traces/KDic.txt"), Join({kKyu, kKoku}));
  TForm1 form(tp.platform);
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(form.DictCount, 2);
  EXPECT_EQ(form.DictSegWord[1][0], Ansi("くにがまえ"));
}

// The trailing blank line makes the load throw the list-index error, and start-up shows that
// error's message in a single dialog. The entries already stored remain, DictCount stays 0, and
// the catalogue is still loaded.
TEST(DictionaryStartUp, ABadFileIsReportedAndLeavesTheDictionaryEmpty) {
  TestPlatform tp;
  TempHome home;
  WriteSmallCatalogue(home);
  home.WriteLines(QStringLiteral("traces/KDic.txt"), Join({kKyu, kKoku, {""}}));
  TForm1 form(tp.platform);
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(tp.dialogs.errors[0], EListError(0).Message());
  EXPECT_EQ(form.DictCount, 0);
  EXPECT_EQ(form.DictKanji[1], Ansi("国"));  // stored, but never counted
  EXPECT_EQ(form.GradeList[0]->count(), 2);  // the catalogue had loaded
}

// With no KDic.txt, the single error must name the file, and the count stays 0.
TEST(DictionaryStartUp, AMissingFileNamesIt) {
  TestPlatform tp;
  TempHome home;
  WriteSmallCatalogue(home);
  TForm1 form(tp.platform);
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(QStringLiteral("KDic.txt")));
  EXPECT_EQ(form.DictCount, 0);
}

}  // namespace
