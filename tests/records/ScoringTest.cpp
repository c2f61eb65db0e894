// The score buttons on the question on screen: codes, captured captions,
// the correct-answer count and its label.
#include "records/core/Scoring.h"
#include "RecordsWindow.h"

#include <gtest/gtest.h>

namespace {

struct ScoreCase {
  const char* name;
  int index, count;              // QuestionIndex and QuestionCount at the presses
  const char* prompt;            // captions of BitBtn2 and BitBtn3
  const char* aid;
  int correctBefore;             // CorrectCount before the presses
  const char* labelBefore;       // caption of Label17 before; null: the design caption
  const char* presses;           // C 正答, W WA, N NR, in order
  int code;                      // slot index - 1 afterwards
  int correctAfter;
  const char* labelAfter;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

const ScoreCase kCases[] = {
    {"correct twice counts two", 2, 3, "山", "やま", 0, nullptr, "CC", 1, 2, "2 問正答"},
    {"correct then wrong keeps the count", 2, 3, "山", "やま", 0, nullptr, "CW", 2, 1, "1 問正答"},
    {"no response leaves the label", 1, 3, "山", "や＊", 0, nullptr, "N", 3, 0, "＊問正答です"},
    {"wrong answer leaves the label", 1, 3, "山", "や＊", 0, nullptr, "W", 2, 0, "＊問正答です"},
    {"label keeps the last set's figure after the reset", 1, 3, "川", "かわ", 0, "5 問正答", "WN", 3, 0,
     "5 問正答"},
    {"count goes on from the current set", 3, 3, "川", "かわ", 2, "2 問正答", "C", 1, 3, "3 問正答"},
    {"end-of-set screen rescores the last question", 3, 3, "END", "-", 1, "1 問正答", "C", 1, 2,
     "2 問正答"},
};

class ScoreButtons : public RecordsWindow, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreButtons, ScoreTheQuestionOnScreen) {
  const ScoreCase& c = GetParam();
  OnScreen(1, c.count, c.index);
  form.CorrectCount = c.correctBefore;
  if (c.labelBefore) form.Label17->setText(U(c.labelBefore));
  SetCaption(form.BitBtn2, Ansi(c.prompt));
  SetCaption(form.BitBtn3, Ansi(c.aid));
  // Another position holds an earlier set's score, which stays.
  const int other = c.index == 1 ? 1 : 0;
  form.QuestionScore[other] = 3;
  form.ScoredPrompt[other] = Ansi("前");

  for (const char* p = c.presses; *p; ++p) {
    if (*p == 'C') form.BitBtn11->click();
    if (*p == 'W') form.BitBtn13->click();
    if (*p == 'N') form.BitBtn12->click();
  }

  const int slot = c.index - 1;
  EXPECT_EQ(form.QuestionScore[slot], c.code);
  EXPECT_EQ(form.ScoredPrompt[slot], Ansi(c.prompt));
  EXPECT_EQ(form.ScoredAid[slot], Ansi(c.aid));
  EXPECT_EQ(form.CorrectCount, c.correctAfter);
  EXPECT_EQ(form.Label17->text(), U(c.labelAfter));
  EXPECT_EQ(form.QuestionScore[other], 3);
  EXPECT_EQ(form.ScoredPrompt[other], Ansi("前"));
  EXPECT_EQ(form.QuestionIndex, c.index);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreButtons, ::testing::ValuesIn(kCases),
                         CaseName<::testing::TestParamInfo<ScoreCase>>);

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
