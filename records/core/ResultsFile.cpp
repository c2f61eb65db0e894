/*
 * Builds the results file's name and its lines from the results log. Task and aid codes become
 * their names, and each logged set becomes a fixed run of lines. Texts and Numbers turn the first
 * n entries of a log row into items that ToCommaText joins into one line.
 */
#include "records/core/ResultsFile.h"

#include "platform/Convert.h"
#include "platform/StringList.h"

namespace {

std::vector<AnsiString> Texts(const AnsiString row[], int n) {
  return std::vector<AnsiString>(row, row + n);
}

std::vector<AnsiString> Numbers(const int row[], int n) {
  std::vector<AnsiString> items;
  items.reserve(size_t(n));
  for (int j = 0; j < n; ++j) items.push_back(IntToStr(row[j]));
  return items;
}

}  // namespace

AnsiString TaskTypeName(int taskType) {
  static const char* const kNames[] = {"課題なし",       "漢字－読み",     "漢字－区ことば",
                                       "読み－区ことば", "区ことば－書字", "読み－書字"};
  // A code outside 0..5 still yields a line, an empty one, so every set keeps its fixed number of
  // lines.
  if (taskType < 0 || taskType > 5) return AnsiString();
  return Ansi(kNames[taskType]);
}

AnsiString AidLevelName(int aidLevel) {
  static const char* const kNames[] = {"答表示", "答前半表示", "答非表示"};
  if (aidLevel < 0 || aidLevel > 2) return AnsiString();
  return Ansi(kNames[aidLevel]);
}

AnsiString ResultsFileName(const AnsiString& childName, const AnsiString& stamp) {
  return childName + Ansi("_漢字読み書き_") + stamp + ".txt";
}

std::vector<AnsiString> ResultsFileLines(const LessonState& state, const AnsiString& childName) {
  // The third header line is QuestionCount, the count of the set built last, not of any logged
  // set.
  std::vector<AnsiString> lines{childName, IntToStr(state.LogSetCount),
                                IntToStr(state.QuestionCount)};
  for (int s = 0; s < state.LogSetCount; ++s) {
    // Only the first n entries of each row are written, where n is this set's own question count.
    const int n = state.LogQuestionCount[s];
    lines.push_back(TaskTypeName(state.LogTaskType[s]));
    lines.push_back(AidLevelName(state.LogAidLevel[s]));
    lines.push_back(IntToStr(n));
    lines.push_back(ToCommaText(Texts(state.LogPrompt[s], n)));
    lines.push_back(ToCommaText(Texts(state.LogAid[s], n)));
    lines.push_back(ToCommaText(Numbers(state.LogScore[s], n)));
    // Writing sets take 8 lines and the others take 6, so a reader must know the task type to find
    // the next set. For example, one reading set and one writing set give 3 + 6 + 8 = 17 lines.
    if (IsWritingTask(state.LogTaskType[s])) {
      lines.push_back(ToCommaText(Numbers(state.LogWritingSaved[s], n)));
      lines.push_back(ToCommaText(Texts(state.LogWritingFile[s], n)));
    }
  }
  return lines;
}
