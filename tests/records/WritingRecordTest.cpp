// "書字記録": record files of the handwriting box and the marks they leave.
#include "RecordsWindow.h"
#include "records/core/WritingRecord.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each row is one run: taskType, count and index go straight to OnScreen, and fileName is the only
// file the 結果 folder may hold afterwards; every row expects the same stamp, so names differ only
// by child and kanji.
struct RecordCase {
  const char* name;
  int taskType, count, index;
  const char* child;
  const char* kanji;     // QuestionAid of the position on screen
  const char* fileName;  // in 結果
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

// Only task types 4 and 5 appear here, with index 1 to count; an empty child still yields a name,
// which then starts with the underscore.
const RecordCase kRecords[] = {
    {"first question", 5, 3, 1, "たろう", "川", "たろう_書字_川_24-0305-1407.txt"},
    {"segment words to writing", 4, 3, 2, "たろう", "池", "たろう_書字_池_24-0305-1407.txt"},
    {"end-of-set screen records the last question", 4, 3, 3, "たろう", "山",
     "たろう_書字_山_24-0305-1407.txt"},
    {"empty child name", 5, 2, 2, "", "池", "_書字_池_24-0305-1407.txt"},
};

class WritingRecord : public RecordsWindow, public ::testing::WithParamInterface<RecordCase> {};

// The kanji of the name comes from the aid of slot index - 1 and the child from Edit9; one stroke
// keeps the box from being empty.
TEST_P(WritingRecord, TheBoxIsRecordedAndMarked) {
  const RecordCase& c = GetParam();
  OnScreen(c.taskType, c.count, c.index);
  const int p = c.index - 1;
  form.QuestionAid[p] = Ansi(c.kanji);
  form.Edit9->setText(U(c.child));
  form.WritingFile[p] = Ansi("earlier.txt");
  // Picks a slot other than p: slot 1 when p is 0, else slot 0. Its file name must survive,
  // showing the press touches only slot p.
  form.WritingFile[0 == p ? 1 : 0] = Ansi("other.txt");
  WriteOneStroke(*form.WriteBox);

  form.Button9->click();

  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(home.Files(U("結果")), QStringList{U(c.fileName)});
  EXPECT_EQ(home.Read(U("結果/") + U(c.fileName)), kOneStrokeRecord);
  EXPECT_EQ(form.WritingSaved[p], 1);
  EXPECT_EQ(form.WritingFile[p], Ansi(c.fileName));
  EXPECT_EQ(form.WritingFile[0 == p ? 1 : 0], Ansi("other.txt"));
  // With index 2, only WritingSaved[1] becomes 1; every other slot up to kMaxQuestions stays 0.
  for (int q = 0; q < kMaxQuestions; ++q)
    if (q != p) EXPECT_EQ(form.WritingSaved[q], 0) << q;
  EXPECT_EQ(Messages(), std::vector<QString>{U("書字を記録しました\n")});
}

INSTANTIATE_TEST_SUITE_P(Table, WritingRecord, ::testing::ValuesIn(kRecords),
                         CaseName<::testing::TestParamInfo<RecordCase>>);

struct NothingCase {
  const char* name;
  int taskType, count, index;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

// Rows cover no set at all, task types 1 to 3 at any index, and types 4 and 5 at index 0, before
// any question is on screen.
const NothingCase kNothing[] = {
    {"no set built", 0, 0, 0},
    {"kanji to reading", 1, 3, 2},
    {"kanji to segment words", 2, 3, 1},
    {"reading to segment words", 3, 3, 3},
    {"writing set before its first question", 4, 3, 0},
    {"reading to writing before its first question", 5, 3, 0},
};

class NothingToRecord : public RecordsWindow, public ::testing::WithParamInterface<NothingCase> {};

// The box has no strokes here, yet the message is the no-record one, not the empty-box one of the
// next test, so the question check comes before the box check.
TEST_P(NothingToRecord, SaysSoAndWritesNothing) {
  const NothingCase& c = GetParam();
  OnScreen(c.taskType, c.count, c.index);
  // Aids and a child are set so that only a recordable question is missing; WritingFile[0] must
  // come through unchanged.
  for (int p = 0; p < 3; ++p) form.QuestionAid[p] = Ansi("川");
  form.Edit9->setText(U("たろう"));
  form.WritingFile[0] = Ansi("earlier.txt");

  form.Button9->click();

  EXPECT_EQ(Messages(), std::vector<QString>{U("書字の記録はありません\n")});
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(home.Files(U("結果")).isEmpty());
  for (int p = 0; p < kMaxQuestions; ++p) EXPECT_EQ(form.WritingSaved[p], 0) << p;
  EXPECT_EQ(form.WritingFile[0], Ansi("earlier.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, NothingToRecord, ::testing::ValuesIn(kNothing),
                         CaseName<::testing::TestParamInfo<NothingCase>>);

// A question on screen but nothing written in the box: a record of no
// strokes would only be listed for replay. Nothing is written or marked.
TEST_F(RecordsWindow, EmptyBoxSaysSoAndWritesNothing) {
  // Task type 5 at index 2 records in kRecords, so only the empty box differs.
  OnScreen(5, 3, 2);
  form.QuestionAid[1] = Ansi("池");
  form.Edit9->setText(U("たろう"));
  form.WritingFile[1] = Ansi("earlier.txt");
  // Guards the premise: with strokes left in the box, the test would check another path.
  ASSERT_EQ(form.WriteBox->StrokeCount, 0);

  // QTest::mouseClick sends real press and release events, so the message must also come through
  // the mouse path.
  QTest::mouseClick(form.Button9, Qt::LeftButton);

  EXPECT_EQ(Messages(), std::vector<QString>{U("書字欄に字が書かれていません\n")});
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(home.Files(U("結果")).isEmpty());
  EXPECT_EQ(form.WritingSaved[1], 0);
  EXPECT_EQ(form.WritingFile[1], Ansi("earlier.txt"));
}

// A second record in the same minute replaces the first; one in a later
// minute leaves both, and the question names the later one.
TEST_F(RecordsWindow, RecordsOfOneQuestionByTheMinute) {
  OnScreen(5, 3, 2);
  form.QuestionAid[1] = Ansi("池");
  form.Edit9->setText(U("たろう"));
  const QString first = U("たろう_書字_池_24-0305-1407.txt");
  const QString later = U("たろう_書字_池_24-0305-1408.txt");

  WriteOneStroke(*form.WriteBox);
  form.Button9->click();
  // Changing the point count makes the second file's content differ, so the read-back below shows
  // the second write replaced the first.
  form.WriteBox->PointCount[0] = 1;  // the second record holds one point less
  // The name carries only minutes, so 20 s later the name is the same and the first file is
  // overwritten.
  tp.clock.now = tp.clock.now.addSecs(20);  // 14:07:50
  form.Button9->click();

  EXPECT_EQ(home.Files(U("結果")), QStringList{first});
  EXPECT_EQ(home.Read(U("結果/") + first),
            QByteArray("\x89\xe6\x90\x94\r\n1\r\n\x93\x5f\x90\x94\r\n1\r\n10\r\n20\r\n"));
  // The box stays as it is, so the third press still has a stroke to record.
  EXPECT_EQ(form.WriteBox->StrokeCount, 1);  // recording leaves the box as it is

  // 15 s more crosses into minute 08, giving a second name beside the first.
  tp.clock.now = tp.clock.now.addSecs(15);  // 14:08:05
  form.Button9->click();

  EXPECT_EQ(home.Files(U("結果")), (QStringList{first, later}));
  EXPECT_EQ(form.WritingSaved[1], 1);
  EXPECT_EQ(form.WritingFile[1], ToAnsi(later));
  // Each of the three presses that records shows one message.
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

// --- Reading a record's name back --------------------------------------------

struct NameCase {
  // A null child marks a name that ParseWritingRecordName must reject; kanji and stamp are then
  // not read.
  const char* name;
  const char* fileName;
  const char* child;  // null: not a record name
  const char* kanji;
  const char* stamp;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The child is everything before the last "_書字_", so it may hold underscores and the marker
// itself. The kanji is one character, which may be kana but not ASCII or a space. The stamp is
// yy-MMdd-HHmm with a real month and hour, and .txt may be in capitals.
const NameCase kNames[] = {
    {"as the program writes it", "さくら_書字_右_26-1215-0900.txt", "さくら", "右", "26-1215-0900"},
    {"child with underscores", "ゆう_き_書字_議_26-1215-0900.txt", "ゆう_き", "議", "26-1215-0900"},
    {"child holding the marker itself", "a_書字_b_書字_右_26-1215-0900.txt", "a_書字_b", "右", "26-1215-0900"},
    {"empty child", "_書字_池_24-0305-1407.txt", "", "池", "24-0305-1407"},
    {"kana as the kanji", "たろう_書字_あ_24-0305-1407.txt", "たろう", "あ", "24-0305-1407"},
    {"ending in capitals", "さくら_書字_右_26-1215-0900.TXT", "さくら", "右", "26-1215-0900"},
    {"the first minute of a year", "さくら_書字_右_00-0101-0000.txt", "さくら", "右", "00-0101-0000"},
    // Not a record name: today's check against the question on screen.
    {"a copy", "さくら_書字_右_26-1215-0900 (1).txt", nullptr, "", ""},
    {"no stamp", "さくら_書字_右.txt", nullptr, "", ""},
    {"two characters", "さくら_書字_右左_26-1215-0900.txt", nullptr, "", ""},
    {"no kanji", "さくら_書字__26-1215-0900.txt", nullptr, "", ""},
    {"an ASCII character", "さくら_書字_._26-1215-0900.txt", nullptr, "", ""},
    {"an ideographic space", "さくら_書字_　_26-1215-0900.txt", nullptr, "", ""},
    {"no month 13", "さくら_書字_右_26-1315-0900.txt", nullptr, "", ""},
    {"no 24 o'clock", "さくら_書字_右_26-1215-2400.txt", nullptr, "", ""},
    {"full-width digits", "さくら_書字_右_２６-1215-0900.txt", nullptr, "", ""},
    {"a results file", "さくら_漢字読み書き_26-1215-0900.txt", nullptr, "", ""},
    {"another ending", "さくら_書字_右_26-1215-0900.csv", nullptr, "", ""},
    {"empty", "", nullptr, "", ""},
};

// On a presence mismatch ASSERT returns at once, so an absent result's fields are never read.
void ExpectParts(const QString& fileName, const NameCase& expected) {
  const std::optional<WritingRecordNameParts> parts = ParseWritingRecordName(fileName);
  ASSERT_EQ(parts.has_value(), expected.child != nullptr);
  if (!parts) return;
  EXPECT_EQ(parts->child, U(expected.child));
  EXPECT_EQ(parts->kanji, U(expected.kanji));
  EXPECT_EQ(parts->stamp, U(expected.stamp));
}

class RecordName : public ::testing::TestWithParam<NameCase> {};

TEST_P(RecordName, GivesTheChildTheKanjiAndTheStamp) { ExpectParts(U(GetParam().fileName), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, RecordName, ::testing::ValuesIn(kNames),
                         CaseName<::testing::TestParamInfo<NameCase>>);

// What the program writes reads back as it was made.
TEST(RecordName, ReadsBackWhatTheProgramNames) {
  // A name made by WritingRecordName, with an underscore in the child, must parse back to the same
  // three parts; the row's name and empty fileName are not used here.
  ExpectParts(FromAnsi(WritingRecordName(Ansi("み_な"), Ansi("鏡"), "26-1231-2359")),
              {"made", "", "み_な", "鏡", "26-1231-2359"});
}
