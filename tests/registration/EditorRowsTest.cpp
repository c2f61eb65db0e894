// The editor's rows: showing a registered kanji, the segment count box,
// confirming ("確定"), and the panel's switches.
#include "EditorFixture.h"

#include "platform/Errors.h"

#include <QTest>

namespace {

// A registration of four kanji chosen for edge cases: no segments, three, seven (one more than the
// editor's rows), and a stroke total of 100000.
class EditorRows : public EditorFixture {
 protected:
  EditorRows() {
    SetKanji(0, "一", "いち", {}, {}, 1);
    SetKanji(1, "川", "かわ", {1, 2, 3}, {"ひだり", "なか", "みぎ"}, 3);
    SetKanji(2, "鳥", "とり", {2, 3, 5, 7, 8, 10, 11}, {"a", "b", "c", "d", "e", "f", "g"}, 11);
    SetKanji(3, "山", "やま", {100000}, {"やま"}, 100000);
    form.SelectedCount = 4;
    form.ListBox2->clear();
    for (const char* k : {"一", "川", "鳥", "山"}) form.ListBox2->addItem(QString::fromUtf8(k));
    // Every row shown and filled, as an earlier kanji left them.
    for (int s = 0; s < kEditorRows; ++s) {
      // Rows start shown and filled with stale values, so each test can see which ones a show or a
      // count change clears or rewrites.
      form.SegEndCombo[s]->setEditText(QStringLiteral("9"));
      form.SegWordEdit[s]->setText(QStringLiteral("old"));
    }
  }

  // Besides counting, this checks that each row's end box, word box and label are hidden together,
  // and that the shown rows form a block starting at row 0.
  int ShownRowCount() const {
    int shown = 0;
    for (int s = 0; s < kEditorRows; ++s) {
      const bool hidden = form.SegEndCombo[s]->isHidden();
      EXPECT_EQ(form.SegWordEdit[s]->isHidden(), hidden) << s;
      EXPECT_EQ(form.SegLabel[s]->isHidden(), hidden) << s;
      if (!hidden) {
        EXPECT_EQ(shown, s) << "shown rows come first";
        ++shown;
      }
    }
    return shown;
  }

  // Shows a kanji the way a click would: set the current row, then call the click handler
  // directly.
  void Show(int row) {
    form.ListBox2->setCurrentRow(row);
    form.ListBox2Click();
  }
};

struct ShowCase {
  const char* name;
  int row;
  const char* count;  // text of ComboBox1
  std::vector<const char*> ends;
  std::vector<const char*> words;
  int endChoices;  // drop-down items of a shown end box
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

// 鳥 has seven segments but only six rows exist, so only six are filled. End boxes normally offer 1
// up to the stroke total (11 choices for 鳥). The total of 100000 for 山 yields just 99 choices.
const ShowCase kShowCases[] = {
    {"no segments hides every row", 0, "0", {}, {}, 0},
    {"three segments", 1, "3", {"1", "2", "3"}, {"ひだり", "なか", "みぎ"}, 3},
    {"seven segments show six rows", 2, "7", {"2", "3", "5", "7", "8", "10"}, {"a", "b", "c", "d", "e", "f"}, 11},
    {"a stroke total past a kanji's strokes", 3, "1", {"100000"}, {"やま"}, 99},
};

class ShowKanji : public EditorRows, public ::testing::WithParamInterface<ShowCase> {};

// Each case shows one registered kanji and checks the count box, the reading, every row and that
// nothing stored changes.
TEST_P(ShowKanji, FillsAndHidesTheRows) {
  const ShowCase& c = GetParam();
  Show(c.row);

  // The count box shows the stored count even when it exceeds the number of rows, as "7" for 鳥
  // does.
  EXPECT_EQ(form.ComboBox1->currentText(), QString::fromUtf8(c.count));
  EXPECT_EQ(form.Edit2->text(), FromAnsi(form.RegReading[c.row]));
  ASSERT_EQ(ShownRowCount(), int(c.ends.size()));
  for (int s = 0; s < kEditorRows; ++s) {
    const bool shown = s < int(c.ends.size());
    // Hidden rows are emptied, not only hidden: the stale "9" and "old" must be gone.
    EXPECT_EQ(form.SegEndCombo[s]->currentText(), shown ? QString::fromUtf8(c.ends[size_t(s)]) : QString()) << s;
    EXPECT_EQ(form.SegWordEdit[s]->text(), shown ? QString::fromUtf8(c.words[size_t(s)]) : QString()) << s;
    // A hidden end box keeps its drop-down items ("1" to "6" at start).
    EXPECT_EQ(form.SegEndCombo[s]->count(), shown ? c.endChoices : 6) << s;
  }
  // The last drop-down item is the number of choices itself, so the choices run from 1 to n.
  if (c.endChoices > 0) EXPECT_EQ(form.SegEndCombo[0]->itemText(c.endChoices - 1), QString::number(c.endChoices));
  // Showing changes nothing stored: the seventh segment of 鳥 stays.
  EXPECT_EQ(form.RegSegCount[2], 7);
  EXPECT_EQ(form.RegSegEnd[2][6], 11);
  EXPECT_EQ(form.RegSegWord[2][6], "g");
}

INSTANTIATE_TEST_SUITE_P(Table, ShowKanji, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return CaseName(info.param.name); });

struct CountCase {
  const char* name;
  const char* text;
  int shown;  // -1: the conversion error
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Counts above six show six rows and counts below zero show none. Text that is not a whole number,
// including an empty box, raises EConvertError.
const CountCase kCountCases[] = {
    {"three", "3", 3}, {"zero", "0", 0},   {"six", "6", 6},
    {"above six shows six", "9", 6},       {"below zero shows none", "-1", 0},
    {"emptied box", "", -1},               {"not a number", "x", -1},
};

class SegmentCount : public EditorRows, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SegmentCount, ShowsThatManyRows) {
  const CountCase& c = GetParam();
  // Row 1 is 川, which has three segments.
  Show(1);  // three rows shown
  form.ComboBox1->setEditText(QString::fromUtf8(c.text));
  // A conversion failure ends the case at the throw; nothing after it is checked.
  if (c.shown < 0) {
    EXPECT_THROW(form.ComboBox1Change(), EConvertError);
    return;
  }
  // Only the visible rows change: the stored count and the row texts stay as they were.
  form.ComboBox1Change();
  EXPECT_EQ(ShownRowCount(), c.shown);
  // Only "確定" stores the count; the rows keep their texts.
  EXPECT_EQ(form.RegSegCount[1], 3);
  EXPECT_EQ(form.SegWordEdit[0]->text(), QStringLiteral("ひだり"));
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentCount, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// Typing goes through the box's own line edit, so the change handler runs. Clearing the box gives
// '', whose conversion error reaches the error dialog instead of escaping the event.
TEST_F(EditorRows, TypingACountRunsTheChangeAndAnEmptiedBoxIsReported) {
  Show(1);
  QLineEdit* line = form.ComboBox1->lineEdit();
  line->selectAll();
  QTest::keyClick(line, Qt::Key_Backspace);
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);  // '' is not a whole number
  QTest::keyClicks(line, "5");
  EXPECT_EQ(ShownRowCount(), 5);
  // Setting the text from the program runs nothing.
  form.ComboBox1->setEditText(QStringLiteral("1"));
  EXPECT_EQ(ShownRowCount(), 5);
}

// --- "確定" ---

struct ConfirmRefusal {
  // A refused confirm: whether a list row stays selected, the reading and count texts, and the one
  // message expected.
  const char* name;
  bool selected;
  const char* reading;
  const char* count;
  const char* message;
};

void PrintTo(const ConfirmRefusal& c, std::ostream* os) { *os << c.name; }

// Each refusal shows exactly one message. The count check accepts only 0 to 6.
const ConfirmRefusal kRefusals[] = {
    {"no kanji selected", false, "かわ", "3", "漢字を指定してください\n"},
    {"empty reading", true, "", "3", "読みを指定して下さい\n"},
    {"count above six", true, "かわ", "7", "区分の数は0～6で指定して下さい\n"},
    {"count below zero", true, "かわ", "-1", "区分の数は0～6で指定して下さい\n"},
};

class ConfirmRefused : public EditorRows, public ::testing::WithParamInterface<ConfirmRefusal> {};

TEST_P(ConfirmRefused, ShowsTheMessageAndStoresNothing) {
  const ConfirmRefusal& c = GetParam();
  Show(1);
  // With no list row selected, the confirm has no kanji to store into.
  if (!c.selected) form.ListBox2->clearSelection();
  form.Edit2->setText(QString::fromUtf8(c.reading));
  form.ComboBox1->setEditText(QString::fromUtf8(c.count));
  form.SegWordEdit[0]->setText(QStringLiteral("new"));
  // Caption and word-box text are set beforehand so the checks can see that a refusal touches
  // neither the stored rows nor the caption.
  form.Label13->setText(QStringLiteral("確定漢字：川"));

  form.Button13Click();

  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(form.RegReading[1], Ansi("かわ"));
  EXPECT_EQ(form.RegSegCount[1], 3);
  EXPECT_EQ(form.RegSegWord[1][0], Ansi("ひだり"));
  EXPECT_EQ(form.ConfirmedKanji, Ansi("川"));
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：川"));
}

INSTANTIATE_TEST_SUITE_P(Table, ConfirmRefused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST_F(EditorRows, ConfirmStoresTheRowsAndShowsTheConfirmedKanji) {
  Show(1);
  form.Edit2->setText(QStringLiteral("セン"));
  // Row 0 gets end 2 and row 3 gets " 12" and よん; row 1 is left as showing 川 filled it.
  form.ComboBox1->setEditText(QStringLiteral("4"));  // the fourth row stays hidden
  form.SegEndCombo[0]->setEditText(QStringLiteral("2"));
  // A leading blank is accepted: " 12" is stored as 12.
  form.SegEndCombo[3]->setEditText(QStringLiteral(" 12"));
  form.SegWordEdit[3]->setText(QStringLiteral("よん"));

  form.Button13Click();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form.RegReading[1], Ansi("セン"));
  ASSERT_EQ(form.RegSegCount[1], 4);
  EXPECT_EQ(form.RegSegEnd[1][0], 2);
  // Row 1's end box was not edited, so it keeps the 2 shown from 川's stored ends.
  EXPECT_EQ(form.RegSegEnd[1][1], 2);
  EXPECT_EQ(form.RegSegEnd[1][3], 12);
  // Row 2's word was not edited and is stored again unchanged.
  EXPECT_EQ(form.RegSegWord[1][2], Ansi("みぎ"));
  EXPECT_EQ(form.RegSegWord[1][3], Ansi("よん"));
  EXPECT_EQ(form.RegStrokeTotal[1], 3);  // confirming leaves the total
  // Each confirm appends the kanji to the caption, so confirming 川 twice gives 川川 and then 川川川.
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：川川"));

  form.Button13Click();
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：川川川"));
  EXPECT_GE(form.Label13->width(), form.Label13->sizeHint().width());  // shown whole

  // A new "設定⇒" empties the confirmed kanji but leaves the caption until
  // the next "確定".
  form.Edit1->setText(QStringLiteral("山"));
  form.BitBtn1Click();
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：川川川"));
  form.ListBox2->setCurrentRow(0);
  // After the new setting, list row 0 holds 山. Confirming it starts the caption afresh because the
  // confirmed kanji was emptied.
  form.ListBox2Click();
  form.Edit2->setText(QStringLiteral("やま"));
  form.Button13Click();
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：山"));
}

// With a count of 0 no row is read, so the stored first word is left as it was.
TEST_F(EditorRows, ConfirmWithZeroSegments) {
  Show(1);
  form.ComboBox1->setEditText(QStringLiteral("0"));
  form.Button13Click();
  EXPECT_EQ(form.RegSegCount[1], 0);
  EXPECT_EQ(form.RegSegWord[1][0], Ansi("ひだり"));  // no row is read
}

struct ConvertCase {
  const char* name;
  const char* count;
  int badRow;         // row whose end box is not a number, -1 for none
  int storedCount;    // RegSegCount afterwards
  int storedEnds;     // ends stored before the error
};

void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

// "x" fails before anything is stored, so the count stays 3. Count 5 stores the count, then ends
// 5, 6, 7 from rows 0 to 2, then fails on emptied row 3. With "2a" in row 1, only row 0's end 5 is
// stored; row 1 keeps its old end 2.
const ConvertCase kConvertCases[] = {
    {"count not a number", "x", -1, 3, 0},
    {"raised count meets emptied end boxes", "5", 3, 5, 3},
    {"second end not a number", "3", 1, 3, 1},
};

class ConfirmConversion : public EditorRows, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConfirmConversion, KeepsWhatWasStoredBeforeTheError) {
  const ConvertCase& c = GetParam();
  Show(1);
  form.Edit2->setText(QStringLiteral("セン"));
  for (int s = 0; s < 3; ++s) form.SegEndCombo[s]->setEditText(QString::number(s + 5));
  // Row 1 gets "2a", which must not convert to 2; any other bad row is emptied.
  if (c.badRow >= 0) form.SegEndCombo[c.badRow]->setEditText(c.badRow == 1 ? QStringLiteral("2a") : QString());
  form.ComboBox1->setEditText(QString::fromUtf8(c.count));

  // The error escapes mid-confirm. The reading and count are already stored, ends are stored in
  // order up to the bad row, and the confirmed kanji is unchanged.
  EXPECT_THROW(form.Button13Click(), EConvertError);

  EXPECT_EQ(form.RegReading[1], Ansi("セン"));
  EXPECT_EQ(form.RegSegCount[1], c.storedCount);
  // Ends not reached keep 川's stored values s + 1, that is 1, 2 and 3.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(form.RegSegEnd[1][s], s < c.storedEnds ? s + 5 : s + 1) << s;
  EXPECT_EQ(form.RegSegWord[1][0], Ansi("ひだり"));
  EXPECT_EQ(form.ConfirmedKanji, Ansi("川"));
}

INSTANTIATE_TEST_SUITE_P(Table, ConfirmConversion, ::testing::ValuesIn(kConvertCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// --- The panel's switches, through the controls ---

TEST_F(EditorFixture, CheckBoxOpensAndClosesThePanel) {
  // Each click of the real check box shows the panel and hides BitBtn2, or the reverse.
  form.CheckBox1->click();
  EXPECT_FALSE(form.Panel1->isHidden());
  EXPECT_TRUE(form.BitBtn2->isHidden());
  form.CheckBox1->click();
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_FALSE(form.BitBtn2->isHidden());
}

// Button11 clears the selection in every grade list but keeps each list's items.
TEST_F(EditorFixture, ClearButtonDeselectsEveryGradeList) {
  Select(0, 1);
  Select(1, 2);
  form.Button11->click();
  for (TListBox* list : form.GradeList) EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(form.GradeList[0]->count(), 5);
}

}  // namespace
