/*
 * Records the teacher's score for the question on screen. The correct count is recounted from the
 * per-slot state each time, not kept as a running total.
 */
#include "records/core/Scoring.h"

#include "platform/Convert.h"

#include <algorithm>

bool ScoreQuestion(LessonState& state, int code, const AnsiString& promptCaption,
                   const AnsiString& aidCaption) {
  if (state.QuestionIndex == 0) return false;
  // QuestionIndex counts the questions shown so far, so with question 1 on screen the slot is 0.
  const int p = state.QuestionIndex - 1;
  state.QuestionScore[p] = code;
  state.ScoredInSet[p] = 1;
  state.CorrectCount = CorrectQuestions(state);
  state.ScoredPrompt[p] = promptCaption;
  state.ScoredAid[p] = aidCaption;
  return true;
}

// Only slots marked in this set count, within both QuestionCount and kMaxQuestions.
int CorrectQuestions(const LessonState& state) {
  int correct = 0;
  for (int p = 0; p < std::min(state.QuestionCount, kMaxQuestions); ++p)
    if (state.ScoredInSet[p] == 1 && state.QuestionScore[p] == kScoreCorrect) ++correct;
  return correct;
}

AnsiString CorrectCountCaption(int correctCount) {
  return IntToStr(correctCount) + Ansi(" 問正答");
}
