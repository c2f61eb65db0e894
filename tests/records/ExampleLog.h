#pragma once
// A results log of four sets, the one that fixtures/results_example.txt
// writes out: a set recorded before any set was built, a one-question set
// never scored, a reading set with captions holding a blank and a comma and
// an unscored position, and a writing set with one question recorded and
// one not.
#include "app/core/LessonState.h"

#include <initializer_list>

namespace example {

inline void Row(AnsiString row[], std::initializer_list<const char*> utf8) {
  int j = 0;
  for (const char* s : utf8) row[j++] = Ansi(s);
}

inline void Row(int row[], std::initializer_list<int> values) {
  int j = 0;
  for (int v : values) row[j++] = v;
}

inline void FillLog(LessonState& s) {
  s.QuestionCount = 2;  // the set built last
  s.LogSetCount = 4;

  // Recorded with a registration loaded and no set built.
  s.LogTaskType[0] = 0;
  s.LogAidLevel[0] = 0;
  s.LogQuestionCount[0] = 0;

  // One question, its position never scored since start-up.
  s.LogTaskType[1] = 3;
  s.LogAidLevel[1] = 1;
  s.LogQuestionCount[1] = 1;

  s.LogTaskType[2] = 1;
  s.LogAidLevel[2] = 0;
  s.LogQuestionCount[2] = 3;
  Row(s.LogPrompt[2], {"川", "花 火", ""});
  Row(s.LogAid[2], {"かわ", "は,な", ""});
  Row(s.LogScore[2], {1, 2, 0});

  // Scored at the end-of-set screen for the second question, whose
  // handwriting was not recorded in this set: its file name is that of an
  // earlier set.
  s.LogTaskType[3] = 4;
  s.LogAidLevel[3] = 2;
  s.LogQuestionCount[3] = 2;
  Row(s.LogPrompt[3], {"さんずい　ち", "END"});
  Row(s.LogAid[3], {"池", "-"});
  Row(s.LogScore[3], {3, 1});
  Row(s.LogWritingSaved[3], {1, 0});
  Row(s.LogWritingFile[3], {"たろう_書字_池_24-0305-1407.txt", "たろう_書字_山_24-0304-0910.txt"});

  // Beyond each set's question count: never written.
  s.LogPrompt[2][3] = Ansi("外");
  s.LogScore[3][2] = 2;
  s.LogWritingFile[1][0] = Ansi("外.txt");
}

}  // namespace example
