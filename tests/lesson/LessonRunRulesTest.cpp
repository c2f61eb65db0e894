// Rules of the lesson run without the window: progress texts, the question
// buttons' width and place, aid codes and copying a set into the log.
#include "lesson/core/LessonRun.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

TEST(ProgressTexts, ExactSpacesAroundTheNumbers) {
  EXPECT_EQ(SetProgressText(3, 1), Ansi("3 問中1 問"));
  EXPECT_EQ(ShownProgressText(1, 3), "1 /  3");
  EXPECT_EQ(SetProgressText(12, 3), Ansi("12 問中3 問"));
  EXPECT_EQ(ShownProgressText(3, 12), "3 /  12");
}

struct WidthCase {
  const char* name;
  int characters;
  int promptWidth;
  int width;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class ButtonWidthTest : public testing::TestWithParam<WidthCase> {};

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

TEST(ButtonWidth, OddByteDoesNotCountAsACharacter) {
  const AnsiString sixteenAndAByte = AnsiString(32, 'a') + 'b';
  EXPECT_EQ(QuestionButtonWidth(sixteenAndAByte, 550), 550);
}

TEST(ButtonLeft, Centre50PixelsRightOfTheWindowCentre) {
  EXPECT_EQ(QuestionButtonLeft(1280, 550), 640 - 275 + 50);
  EXPECT_EQ(QuestionButtonLeft(1280, 825), 640 - 412 + 50);
  EXPECT_EQ(QuestionButtonLeft(1225, 825), 612 - 412 + 50);
}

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
  s->QuestionIndex = 3;
  for (int p = 0; p < kMaxQuestions; ++p) {
    s->QuestionScore[p] = p % 3 + 1;
    s->ScoredPrompt[p] = "prompt" + std::to_string(p);
    s->ScoredAid[p] = "aid" + std::to_string(p);
    s->WritingSaved[p] = p % 2;
    s->WritingFile[p] = "file" + std::to_string(p);
  }
  return s;
}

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

TEST(RecordSet, ReadingSetsCopyNoHandwritingMarks) {
  auto s = ScoredSet(2);
  ASSERT_TRUE(RecordSet(*s, 0));
  EXPECT_EQ(s->LogScore[0][0], 1);
  EXPECT_EQ(s->LogWritingSaved[0][1], 0);
  EXPECT_EQ(s->LogWritingFile[0][0], "");
}

TEST(RecordSet, FullLogTakesNothing) {
  auto s = ScoredSet(1);
  s->LogSetCount = kMaxLoggedSets;
  EXPECT_FALSE(RecordSet(*s, 2));
  EXPECT_EQ(s->LogSetCount, kMaxLoggedSets);
  EXPECT_EQ(s->LogTaskType[kMaxLoggedSets - 1], 0);
  EXPECT_EQ(s->LogAidLevel[kMaxLoggedSets - 1], 0);
}

}  // namespace
