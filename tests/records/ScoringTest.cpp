// The score buttons on the question on screen: codes, captured captions,
// the correct-answer count and its label.
#include "records/core/Scoring.h"
#include "RecordsWindow.h"

#include <gtest/gtest.h>

namespace {

struct ScoreCase {
  const char* name;
  int index;                     // QuestionIndex at the presses, in a set of 3
  const char* prompt;            // captions of BitBtn2 and BitBtn3
  const char* aid;
  int scoreBefore[3];            // QuestionScore of the three positions before
  int inSetBefore[3];            // 1 where the current set scored them (else an earlier set did)
  const char* presses;           // C 正答, W WA, N NR, in order
  int code;                      // slot index - 1 afterwards
  int correctAfter;              // questions of the set scored 正答
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

// The count is of questions, not of presses: "2 問正答" means two questions
// of the set now stand at 正答.
const ScoreCase kCases[] = {
    {"correct twice counts once", 2, "山", "やま", {0, 0, 0}, {0, 0, 0}, "CC", 1, 1},
    {"correct then wrong no longer counts", 2, "山", "やま", {0, 0, 0}, {0, 0, 0}, "CW", 2, 0},
    {"wrong then correct counts", 2, "山", "やま", {0, 0, 0}, {0, 0, 0}, "WC", 1, 1},
    {"no response on a fresh set shows none", 1, "山", "や＊", {0, 0, 0}, {0, 0, 0}, "N", 3, 0},
    {"the set's earlier correct answers count", 3, "川", "かわ", {1, 1, 0}, {1, 1, 0}, "C", 1, 3},
    {"the set's earlier correct answers stay when this one is wrong", 3, "川", "かわ", {1, 1, 0}, {1, 1, 0}, "N", 3, 2},
    {"an earlier set's correct slots do not count", 1, "川", "かわ", {0, 1, 1}, {0, 0, 0}, "C", 1, 1},
    {"end-of-set screen rescores the last question", 3, "END", "-", {1, 2, 1}, {1, 1, 1}, "W", 2, 1},
};

class ScoreButtons : public RecordsWindow, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreButtons, ScoreTheQuestionOnScreen) {
  const ScoreCase& c = GetParam();
  OnScreen(1, 3, c.index);
  for (int p = 0; p < 3; ++p) {
    form.QuestionScore[p] = c.scoreBefore[p];
    form.ScoredInSet[p] = c.inSetBefore[p];
    form.ScoredPrompt[p] = Ansi("前");
  }
  SetCaption(form.BitBtn2, Ansi(c.prompt));
  SetCaption(form.BitBtn3, Ansi(c.aid));

  for (const char* p = c.presses; *p; ++p) {
    if (*p == 'C') form.BitBtn11->click();
    if (*p == 'W') form.BitBtn13->click();
    if (*p == 'N') form.BitBtn12->click();
  }

  const int slot = c.index - 1;
  EXPECT_EQ(form.QuestionScore[slot], c.code);
  EXPECT_EQ(form.ScoredInSet[slot], 1);
  EXPECT_EQ(form.ScoredPrompt[slot], Ansi(c.prompt));
  EXPECT_EQ(form.ScoredAid[slot], Ansi(c.aid));
  EXPECT_EQ(form.CorrectCount, c.correctAfter);
  // Every press that scores shows the count, WA and NR too.
  EXPECT_EQ(form.Label17->text(), QString::number(c.correctAfter) + U(" 問正答"));
  // The other positions keep their scores and captions.
  for (int p = 0; p < 3; ++p) {
    if (p == slot) continue;
    EXPECT_EQ(form.QuestionScore[p], c.scoreBefore[p]) << p;
    EXPECT_EQ(form.ScoredPrompt[p], Ansi("前")) << p;
  }
  EXPECT_EQ(form.QuestionIndex, c.index);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreButtons, ::testing::ValuesIn(kCases),
                         CaseName<::testing::TestParamInfo<ScoreCase>>);

// The label shows its design caption, or the last set's figure, until a
// score press of the set on screen.
TEST_F(RecordsWindow, LabelKeepsTheLastFigureUntilTheSetsFirstScore) {
  EXPECT_EQ(form.Label17->text(), U("＊問正答です"));
  OnScreen(1, 3, 1);
  form.Label17->setText(U("5 問正答"));
  form.CorrectCount = 0;  // the lesson run's reset at the first question
  EXPECT_EQ(form.Label17->text(), U("5 問正答"));
  form.BitBtn13->click();
  EXPECT_EQ(form.Label17->text(), U("0 問正答"));
}

// Before the first question of a set there is no question to score: every
// press leaves the scores, the count and the label as they were.
TEST_F(RecordsWindow, ScorePressBeforeTheFirstQuestionDoesNothing) {
  OnScreen(1, 3, 0);
  form.CorrectCount = 4;
  form.Label17->setText(U("4 問正答"));
  form.QuestionScore[0] = 2;
  form.ScoredPrompt[0] = Ansi("前");
  SetCaption(form.BitBtn2, Ansi("-"));

  form.BitBtn11->click();
  form.BitBtn13->click();
  form.BitBtn12->click();

  EXPECT_EQ(form.CorrectCount, 4);
  EXPECT_EQ(form.Label17->text(), U("4 問正答"));
  EXPECT_EQ(form.QuestionScore[0], 2);
  EXPECT_EQ(form.ScoredPrompt[0], Ansi("前"));
  for (int p = 1; p < kMaxQuestions; ++p) EXPECT_EQ(form.QuestionScore[p], 0) << p;
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
