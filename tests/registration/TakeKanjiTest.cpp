// "設定⇒": the order of collection, the two-byte cutting, the six-kanji
// limit, the dictionary check, and what each refusal leaves stored.
#include "EditorFixture.h"

#include "platform/Errors.h"
#include "registration/core/Editor.h"

namespace {

// One table row: the grade-list rows selected first, then the text typed into Edit1, the single
// message expected, and the registered kanji afterwards.
struct TakeCase {
  const char* name;
  std::vector<std::pair<int, int>> selected;  // (grade, row), both from 0
  const char* typed;
  const char* message;                    // null: taken
  std::vector<std::string> kanji;         // the registration afterwards
};

// gtest prints a failing case by its name alone.
void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

const char* const kTooMany = "選択漢字は6個以内です！";
const char* const kNotElementary = "検索漢字に小学校漢字以外の文字があります";

// In the fixture, grade 0 lists 一 山 川 木 犬 and grade 1 lists 休 花, and 川 and 犬 are registered
// beforehand. A count over six leaves 川 犬 as they were, but a dictionary refusal leaves the kanji
// already collected from the lists, such as 山 花 when 一犬 is typed after them. In "a山" the first
// two-byte cut is "a" plus the first byte of 山, which matches no entry.
const TakeCase kTakeCases[] = {
    {"nothing selected and nothing typed", {}, "", nullptr, {}},
    {"lists only in grade and row order", {{1, 0}, {0, 3}, {0, 1}}, "", nullptr, {"山", "木", "休"}},
    {"typed only", {}, "二三", nullptr, {"二", "三"}},
    {"lists first then typed", {{1, 1}}, "山一", nullptr, {"花", "山", "一"}},
    {"trailing odd byte is dropped", {}, "山a", nullptr, {"山"}},
    {"half-width character shifts the cut", {{0, 0}}, "a山", kNotElementary, {"一"}},
    {"six in all", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "二三", nullptr, {"一", "山", "川", "木", "二", "三"}},
    {"seven in all", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, "二三休", kTooMany, {"川", "犬"}},
    {"seven from the lists", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}}, "", kTooMany, {"川", "犬"}},
    {"seven typed", {}, "一二三山川木休", kTooMany, {"川", "犬"}},
    {"selected and typed is taken twice", {{0, 3}}, "木", nullptr, {"木", "木"}},
    {"listed kanji without an entry is taken", {{0, 4}}, "", nullptr, {"犬"}},
    {"typed kanji missing from the dictionary", {{0, 1}, {1, 1}}, "一犬", kNotElementary, {"山", "花"}},
};

class TakeKanjiTable : public EditorFixture, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakeKanjiTable, TakesOrRefuses) {
  const TakeCase& c = GetParam();
  // Selections are made before the text is typed; the order of collection comes from grade and
  // row, not from the order of clicks.
  for (auto [grade, row] : c.selected) Select(grade, row);
  form.Edit1->setText(QString::fromUtf8(c.typed));

  form.BitBtn1Click();

  EXPECT_EQ(Kanji(), c.kanji);
  if (c.message) {
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    // A refusal leaves the shown list empty even though the stored readings are kept.
    EXPECT_EQ(form.ListBox2->count(), 0);
    // Readings and the confirmed kanji are untouched by a refusal.
    EXPECT_EQ(form.RegReading[0], Ansi("かわ"));
    EXPECT_EQ(form.RegReading[1], Ansi("いぬ"));
    EXPECT_EQ(form.ConfirmedKanji, Ansi("川"));
  } else {
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ListBox2Items(), c.kanji);
    EXPECT_TRUE(form.ListBox2->selectedItems().isEmpty());
    // A successful take clears the reading of each slot taken.
    for (int k = 0; k < form.SelectedCount; ++k) EXPECT_TRUE(form.RegReading[k].empty()) << k;
    EXPECT_TRUE(form.ConfirmedKanji.empty());
  }
  // The teacher's input stays as it was.
  EXPECT_EQ(form.Edit1->text(), QString::fromUtf8(c.typed));
  // The grade-list selections are not cleared by taking.
  EXPECT_EQ(form.GradeList[0]->selectedItems().size() + form.GradeList[1]->selectedItems().size(),
            qsizetype(c.selected.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, TakeKanjiTable, ::testing::ValuesIn(kTakeCases),
                         [](const auto& info) { return CaseName(info.param.name); });

using TakeKanjiSegments = EditorFixture;

TEST_F(TakeKanjiSegments, ComeFromTheFirstDictionaryEntryOrStay) {
  // Position 0 had 川 with three segments; 犬 has no entry and keeps them.
  Select(0, 4);
  form.Edit1->setText(QStringLiteral("休山"));
  form.BitBtn1Click();

  ASSERT_EQ(form.SelectedCount, 3);
  EXPECT_EQ(form.RegSegCount[0], 3);
  EXPECT_EQ(form.RegSegWord[0][2], Ansi("みぎ"));
  // 犬 has no dictionary entry, so slot 0 keeps 川's three segments and its stroke total of 3.
  EXPECT_EQ(form.RegStrokeTotal[0], 3);

  EXPECT_EQ(form.RegSegCount[1], 2);
  EXPECT_EQ(form.RegSegEnd[1][0], 2);
  EXPECT_EQ(form.RegSegEnd[1][1], 6);
  EXPECT_EQ(form.RegSegWord[1][0], Ansi("にんべん"));
  EXPECT_EQ(form.RegSegWord[1][1], Ansi("き"));
  EXPECT_EQ(form.RegStrokeTotal[1], 6);

  // 山 has two entries: the first, one segment ending at 3.
  EXPECT_EQ(form.RegSegCount[2], 1);
  EXPECT_EQ(form.RegSegEnd[2][0], 3);
  EXPECT_EQ(form.RegSegWord[2][0], Ansi("やま"));
  EXPECT_EQ(form.RegStrokeTotal[2], 3);
}

TEST_F(TakeKanjiSegments, EntryWithNoSegmentsKeepsTheStrokeTotal) {
  // An entry with zero segments copies a segment count of zero but leaves the stroke total at the
  // preset 9.
  form.DictSegCount[0] = 0;  // 一
  form.RegStrokeTotal[0] = 9;
  form.Edit1->setText(QStringLiteral("一"));
  form.BitBtn1Click();
  EXPECT_EQ(form.RegSegCount[0], 0);
  EXPECT_EQ(form.RegStrokeTotal[0], 9);
}

TEST_F(TakeKanjiSegments, OnlyLoadedEntriesAreLookedUp) {
  // Only the first DictCount entries are searched, so 川, the third, counts as missing.
  form.DictCount = 2;  // 一 and 山
  form.Edit1->setText(QStringLiteral("川"));
  form.BitBtn1Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{kNotElementary});
}

TEST_F(TakeKanjiSegments, GradeCountPastItsListRaisesTheListErrorAfterCollecting) {
  form.GradeCount[0] = 7;  // the list holds five
  Select(0, 1);
  // Row 1 (山) is collected into slot 0 before a row past the list's five items is read and throws.
  EXPECT_THROW(form.BitBtn1Click(), EListError);
  // 山 has replaced the first kanji; the count is not changed.
  EXPECT_EQ(form.SelectedKanji[0], Ansi("山"));
  EXPECT_EQ(form.SelectedCount, 2);
  EXPECT_EQ(form.ListBox2->count(), 0);
  EXPECT_EQ(form.RegReading[0], Ansi("かわ"));
}

TEST_F(TakeKanjiSegments, ItemsBelowTheGradeCountAreNeverTaken) {
  // Rows from GradeCount on are not scanned, so the selected 川 at row 2 is ignored.
  form.GradeCount[0] = 2;  // 一 and 山 only
  Select(0, 1);
  Select(0, 2);
  form.BitBtn1Click();
  EXPECT_EQ(Kanji(), std::vector<std::string>{"山"});
}

TEST(CutTypedKanji, CutsTwoBytesAtATime) {
  EXPECT_EQ(CutTypedKanji(""), std::vector<AnsiString>{});
  EXPECT_EQ(CutTypedKanji("a"), std::vector<AnsiString>{});
  // Bytes are cut in pairs and a trailing odd byte is dropped: "abc" gives only "ab".
  EXPECT_EQ(CutTypedKanji("abc"), std::vector<AnsiString>{"ab"});
  EXPECT_EQ(CutTypedKanji(Ansi("山川")), (std::vector<AnsiString>{Ansi("山"), Ansi("川")}));
}

}  // namespace
