#include "records/core/Scoring.h"

#include "platform/Convert.h"

bool ScoreQuestion(LessonState& state, int code, const AnsiString& promptCaption,
                   const AnsiString& aidCaption) {
  if (state.QuestionIndex == 0) return false;
  const int p = state.QuestionIndex - 1;
  state.QuestionScore[p] = code;
  if (code == kScoreCorrect) ++state.CorrectCount;
  state.ScoredPrompt[p] = promptCaption;
  state.ScoredAid[p] = aidCaption;
  return true;
}

AnsiString CorrectCountCaption(int correctCount) {
  return IntToStr(correctCount) + Ansi(" 問正答");
}
