#include "records/core/WritingRecord.h"

int WritingRecordPosition(const LessonState& state) {
  if (!IsWritingTask(state.TaskType)) return -1;
  return state.QuestionIndex - 1;  // -1 before the first question
}

AnsiString WritingRecordName(const AnsiString& childName, const AnsiString& kanji,
                             const AnsiString& stamp) {
  return childName + Ansi("_書字_") + kanji + "_" + stamp + ".txt";
}

void MarkWritingRecorded(LessonState& state, int position, const AnsiString& fileName) {
  state.WritingSaved[position] = 1;
  state.WritingFile[position] = fileName;
}
