// Rules of the lesson run without the window: progress texts, the question
// buttons' width and place, aid codes and copying a set into the log.
#include "lesson/core/LessonRun.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The count and the index swap places between the two functions, and the shown text puts two
// spaces before the count, as in "1 /  3".
TEST(ProgressTexts, ExactSpacesAroundTheNumbers) {
  EXPECT_EQ(SetProgressText(3, 1), Ansi("3 問中1 問"));
  EXPECT_EQ(ShownProgressText(1, 3), "1 /  3");
  EXPECT_EQ(SetProgressText(12, 3), Ansi("12 問中3 問"));
  EXPECT_EQ(ShownProgressText(3, 12), "3 /  12");
}

// One table row: a prompt of `characters` two-byte characters, the base prompt width, and the
// width expected.
struct WidthCase {
  const char* name;
  int characters;
  int promptWidth;
  int width;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class ButtonWidthTest : public testing::TestWithParam<WidthCase> {};

// Above 16 characters the width is the base times one and a half, rounded down: 550 gives 825 and
// 551 gives 826, while a base of 0 stays 0.
TEST_P(ButtonWidthTest, WidenedByHalfAbove16Characters) {
  const WidthCase& c = GetParam();
  AnsiString text;
  for (int i = 0; i < c.characters; ++i) text += Ansi("字");
  EXPECT_EQ(QuestionButtonWidth(text, c.promptWidth), c.width);
}

INSTANTIATE_TEST_SUITE_P(Widths, ButtonWidthTest,
                         testing::Values(WidthCase{"Chars16", 16, 550, 550},
                                         WidthCase{"Chars17", 17, 550, 825},
                                         WidthCase{"Empty", 0, 550, 550},
                                         WidthCase{"OddBase_Chars17", 17, 551, 826},
                                         WidthCase{"NoBaseWidth", 17, 0, 0}),
                         CaseName());

// 33 bytes make 16 characters and a leftover byte, so the width stays at the base.
TEST(ButtonWidth, OddByteDoesNotCountAsACharacter) {
  const AnsiString sixteenAndAByte = AnsiString(32, 'a') + 'b';
  EXPECT_EQ(QuestionButtonWidth(sixteenAndAByte, 550), 550);
}

// The left edge is half the window width minus half the button width plus 50, each half rounded
// down: 1225 gives 612 and 825 gives 412.
TEST(ButtonLeft, Centre50PixelsRightOfTheWindowCentre) {
  EXPECT_EQ(QuestionButtonLeft(1280, 550), 640 - 275 + 50);
  EXPECT_EQ(QuestionButtonLeft(1280, 825), 640 - 412 + 50);
  EXPECT_EQ(QuestionButtonLeft(1225, 825), 612 - 412 + 50);
}

// These are the codes written to the log: 0 for full aid, 1 for either hiding level, and 2 for
// none.
TEST(AidCode, BothHidingLevelsLogAsOne) {
  EXPECT_EQ(AidCode(AidLevel::Full), 0);
  EXPECT_EQ(AidCode(AidLevel::HideLastTwo), 1);
  EXPECT_EQ(AidCode(AidLevel::HideLastOne), 1);
  EXPECT_EQ(AidCode(AidLevel::None), 2);
}

// A set of three questions, scored and captured.
std::unique_ptr<LessonState> ScoredSet(int taskType) {
  auto s = std::make_unique<LessonState>();
  s->TaskType = taskType;
  s->QuestionCount = 3;
  // Every question of the set has been shown.
  s->QuestionIndex = 3;
  // Every slot up to kMaxQuestions is filled, not only the three, so the tests can tell whether a
  // copy stops at QuestionCount; scores run 1, 2, 3, 1… and WritingSaved alternates 0 and 1.
  for (int p = 0; p < kMaxQuestions; ++p) {
    s->QuestionScore[p] = p % 3 + 1;
    s->ScoredPrompt[p] = "prompt" + std::to_string(p);
    s->ScoredAid[p] = "aid" + std::to_string(p);
    s->WritingSaved[p] = p % 2;
    s->WritingFile[p] = "file" + std::to_string(p);
  }
  return s;
}

// RecordSet writes into row LogSetCount, here row 2, with the aid code passed as its second
// argument, and then counts the row.
TEST(RecordSet, CopiesTheSetIntoTheNextRow) {
  auto s = ScoredSet(5);
  s->LogSetCount = 2;
  ASSERT_TRUE(RecordSet(*s, 1));
  EXPECT_EQ(s->LogSetCount, 3);
  EXPECT_EQ(s->LogAidLevel[2], 1);
  EXPECT_EQ(s->LogTaskType[2], 5);
  EXPECT_EQ(s->LogQuestionCount[2], 3);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(s->LogScore[2][p], s->QuestionScore[p]);
    EXPECT_EQ(s->LogPrompt[2][p], s->ScoredPrompt[p]);
    EXPECT_EQ(s->LogAid[2][p], s->ScoredAid[p]);
    EXPECT_EQ(s->LogWritingSaved[2][p], s->WritingSaved[p]);
    EXPECT_EQ(s->LogWritingFile[2][p], s->WritingFile[p]);
  }
  // Only the set's own questions.
  EXPECT_EQ(s->LogScore[2][3], 0);
  EXPECT_EQ(s->LogPrompt[2][3], "");
}

// Task type 2 keeps scores but no handwriting marks: WritingSaved[1] is 1 in the state and 0 in
// the log, and no file name is taken.
TEST(RecordSet, ReadingSetsCopyNoHandwritingMarks) {
  auto s = ScoredSet(2);
  ASSERT_TRUE(RecordSet(*s, 0));
  EXPECT_EQ(s->LogScore[0][0], 1);
  EXPECT_EQ(s->LogWritingSaved[0][1], 0);
  EXPECT_EQ(s->LogWritingFile[0][0], "");
}

// With the log at kMaxLoggedSets, RecordSet returns false, and neither the count nor the last row
// changes.
TEST(RecordSet, FullLogTakesNothing) {
  auto s = ScoredSet(1);
  s->LogSetCount = kMaxLoggedSets;
  EXPECT_FALSE(RecordSet(*s, 2));
  EXPECT_EQ(s->LogSetCount, kMaxLoggedSets);
  EXPECT_EQ(s->LogTaskType[kMaxLoggedSets - 1], 0);
  EXPECT_EQ(s->LogAidLevel[kMaxLoggedSets - 1], 0);
}

// The first sets leave the log whole (marks and record names too); the
// rest move up in their order.
TEST(RemoveLoggedSets, MovesTheLaterSetsUp) {
  auto s = ScoredSet(5);
  // Three sets of task 5 are logged with aid codes 0, 1 and 2, a first score of 1, 2 and 3, and a
  // file name of their own.
  for (int set = 0; set < 3; ++set) {
    s->QuestionScore[0] = set + 1;
    s->WritingFile[1] = "file of set " + std::to_string(set);
    ASSERT_TRUE(RecordSet(*s, set % 3));
  }
  s->TaskType = 2;
  s->QuestionCount = 1;
  ASSERT_TRUE(RecordSet(*s, 0));  // a fourth set, of another task and size
  // Removing two leaves old row 2 as row 0 (score 3, aid 2, its own file) and the fourth set as
  // row 1.
  RemoveLoggedSets(*s, 2);
  ASSERT_EQ(s->LogSetCount, 2);
  EXPECT_EQ(s->LogScore[0][0], 3);
  EXPECT_EQ(s->LogAidLevel[0], 2);
  EXPECT_EQ(s->LogWritingFile[0][1], "file of set 2");
  EXPECT_EQ(s->LogWritingSaved[0][1], 1);
  EXPECT_EQ(s->LogTaskType[1], 2);
  EXPECT_EQ(s->LogQuestionCount[1], 1);
  EXPECT_EQ(s->LogAidLevel[1], 0);

  // Zero and negative counts remove nothing; a count above LogSetCount empties the log.
  RemoveLoggedSets(*s, 0);
  RemoveLoggedSets(*s, -1);
  EXPECT_EQ(s->LogSetCount, 2);
  RemoveLoggedSets(*s, 5);
  EXPECT_EQ(s->LogSetCount, 0);
}

// A set under way: scored in it, its end not answered.
struct UnderWayCase {
  const char* name;
  int count;
  std::vector<int> scoredInSet;  // positions
  int endAnswered;
  bool underWay;
};
void PrintTo(const UnderWayCase& c, std::ostream* os) { *os << c.name; }

class UnderWay : public testing::TestWithParam<UnderWayCase> {};

// A set is under way when some position below QuestionCount is marked in ScoredInSet and
// SetEndAnswered is 0.
TEST_P(UnderWay, OnlyWithAnAnswerAndNoDecision) {
  auto s = std::make_unique<LessonState>();
  s->QuestionCount = GetParam().count;
  for (int p : GetParam().scoredInSet) s->ScoredInSet[p] = 1;
  s->SetEndAnswered = GetParam().endAnswered;
  EXPECT_EQ(UnkeptSetUnderWay(*s), GetParam().underWay);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderWay,
                         testing::Values(UnderWayCase{"NothingScored", 3, {}, 0, false},
                                         UnderWayCase{"OneScored", 3, {1}, 0, true},
                                         UnderWayCase{"LastScored", 3, {2}, 0, true},
                                         UnderWayCase{"EndAnswered", 3, {0, 1, 2}, 1, false},
                                         // A mark beyond the set is no answer of it.
                                         UnderWayCase{"MarkBeyondTheSet", 2, {2}, 0, false},
                                         UnderWayCase{"NoSet", 0, {0}, 0, false}),
                         CaseName());

// Kept as far as it went: what the set did not score is kept unscored, not
// with the earlier set's values its slots hold.
TEST(RecordSetSoFar, KeepsOnlyWhatTheSetScored) {
  auto s = ScoredSet(4);
  s->ScoredInSet[1] = 1;
  // Only position 1 was scored, and ScoredSet gives it score 2; the row keeps the set's full count
  // of 3, positions 0 and 2 stay unscored, and the set's end now counts as answered.
  ASSERT_TRUE(RecordSetSoFar(*s, 2));
  EXPECT_EQ(s->LogSetCount, 1);
  EXPECT_EQ(s->LogQuestionCount[0], 3);
  EXPECT_EQ(s->LogAidLevel[0], 2);
  EXPECT_EQ(s->LogScore[0][1], 2);
  EXPECT_EQ(s->LogPrompt[0][1], "prompt1");
  EXPECT_EQ(s->LogAid[0][1], "aid1");
  for (int p : {0, 2}) {
    EXPECT_EQ(s->LogScore[0][p], 0) << p;
    EXPECT_EQ(s->LogPrompt[0][p], "") << p;
    EXPECT_EQ(s->LogAid[0][p], "") << p;
  }
  EXPECT_EQ(s->SetEndAnswered, 1);
  EXPECT_FALSE(UnkeptSetUnderWay(*s));

  // A full log takes nothing and leaves SetEndAnswered at 0, so the set is still under way.
  auto full = ScoredSet(1);
  full->ScoredInSet[0] = 1;
  full->LogSetCount = kMaxLoggedSets;
  EXPECT_FALSE(RecordSetSoFar(*full, 0));
  EXPECT_EQ(full->LogSetCount, kMaxLoggedSets);
  EXPECT_EQ(full->SetEndAnswered, 0);
}

}  // namespace
