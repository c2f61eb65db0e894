/*
 * Plain rules on the lesson state: the two progress captions, the size and place of a question
 * button, the log code of an aid level, and the results log. RecordSet copies the finished set
 * into the next log row; RecordSetSoFar does the same for a set cut short and blanks its unscored
 * slots; RemoveLoggedSets drops rows from the front. UnkeptSetUnderWay turns false once
 * RecordSetSoFar has marked the set's end answered, so the same set is not kept twice.
 */
#include "lesson/core/LessonRun.h"

#include "platform/Convert.h"

#include <algorithm>

AnsiString SetProgressText(int count, int shown) {
  return IntToStr(count) + Ansi(" 問中") + IntToStr(shown) + Ansi(" 問");
}

AnsiString ShownProgressText(int shown, int count) {
  return IntToStr(shown) + " /  " + IntToStr(count);
}

int QuestionButtonWidth(const AnsiString& text, int promptWidth) {
  // With promptWidth 200, a 17-character text gets a 300-pixel button; the product is truncated,
  // so 201 gives 301.
  return CharCount(text) > 16 ? promptWidth * 3 / 2 : promptWidth;
}

int QuestionButtonLeft(int windowOuterWidth, int buttonWidth) {
  // A window 800 wide and a button 300 wide give 400 - 150 + 50 = 300.
  return windowOuterWidth / 2 - buttonWidth / 2 + 50;
}

int AidCode(AidLevel level) {
  switch (level) {
    case AidLevel::Full: return 0;
    case AidLevel::HideLastTwo:
    case AidLevel::HideLastOne: return 1;
    case AidLevel::None: return 2;
  }
  // Reached only for a value outside the four named levels.
  return 0;
}

bool RecordSet(LessonState& s, int aidCode) {
  if (s.LogSetCount >= kMaxLoggedSets) return false;
  const int row = s.LogSetCount;
  s.LogAidLevel[row] = aidCode;
  s.LogTaskType[row] = s.TaskType;
  s.LogQuestionCount[row] = s.QuestionCount;
  // Only the first QuestionCount slots are copied; the row's later slots keep whatever an earlier
  // use of the row left there.
  for (int p = 0; p < s.QuestionCount; ++p) {
    s.LogScore[row][p] = s.QuestionScore[p];
    s.LogPrompt[row][p] = s.ScoredPrompt[p];
    s.LogAid[row][p] = s.ScoredAid[p];
  }
  if (IsWritingTask(s.TaskType)) {
    for (int p = 0; p < s.QuestionCount; ++p) {
      s.LogWritingSaved[row][p] = s.WritingSaved[p];
      s.LogWritingFile[row][p] = s.WritingFile[p];
    }
  }
  s.LogSetCount = row + 1;
  return true;
}

void RemoveLoggedSets(LessonState& s, int count) {
  const int gone = std::clamp(count, 0, s.LogSetCount);
  // With 5 rows and count 2, rows 0..2 take rows 2..4 and the count becomes 3; every slot up to
  // kMaxQuestions moves, and rows 3 and 4 keep stale copies beyond the count.
  for (int row = 0; row + gone < s.LogSetCount; ++row) {
    const int from = row + gone;
    s.LogAidLevel[row] = s.LogAidLevel[from];
    s.LogTaskType[row] = s.LogTaskType[from];
    s.LogQuestionCount[row] = s.LogQuestionCount[from];
    for (int p = 0; p < kMaxQuestions; ++p) {
      s.LogScore[row][p] = s.LogScore[from][p];
      s.LogPrompt[row][p] = s.LogPrompt[from][p];
      s.LogAid[row][p] = s.LogAid[from][p];
      s.LogWritingSaved[row][p] = s.LogWritingSaved[from][p];
      s.LogWritingFile[row][p] = s.LogWritingFile[from][p];
    }
  }
  s.LogSetCount -= gone;
}

bool UnkeptSetUnderWay(const LessonState& s) {
  if (s.SetEndAnswered != 0) return false;
  // The scan is capped at kMaxQuestions so an oversized QuestionCount never reads past
  // ScoredInSet.
  for (int p = 0; p < std::min(s.QuestionCount, kMaxQuestions); ++p)
    if (s.ScoredInSet[p] == 1) return true;
  return false;
}

bool RecordSetSoFar(LessonState& s, int aidCode) {
  if (!RecordSet(s, aidCode)) return false;
  // The row RecordSet has just filled.
  const int row = s.LogSetCount - 1;
  for (int p = 0; p < s.QuestionCount; ++p) {
    if (s.ScoredInSet[p] == 1) continue;
    s.LogScore[row][p] = 0;
    s.LogPrompt[row][p].clear();
    s.LogAid[row][p].clear();
  }
  // Counts the end as answered, so UnkeptSetUnderWay now reports nothing left to keep.
  s.SetEndAnswered = 1;
  return true;
}

QString FullLogMessage() {
  return QStringLiteral(
             "結果の記録は%1セットまでです。このセットは記録されません。\n"
             "これまでの結果を、いま「結果の記録」で書き出してください。\n")
      .arg(kMaxLoggedSets);
}
