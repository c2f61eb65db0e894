// Registration files: any file either reads or raises one of the program's
// errors, storing nothing. A registration that reads is written as the
// program writes it and read again: the second reading gives the same
// registration (whenever the written file reads as CP932). Then it builds
// a question set of every task type at every aid level, with the model
// range of each writing question.
#include "FuzzInput.h"
#include "lesson/core/QuestionSet.h"
#include "model/core/Pacing.h"
#include "registration/core/RegistrationFile.h"

namespace {

void Clear(LessonState& state) {
  state.SelectedCount = 0;
  for (int k = 0; k < kMaxKanji; ++k) {
    state.RegSegCount[k] = 0;
    state.RegStrokeTotal[k] = 0;
  }
}

bool SameRegistration(const LessonState& a, const LessonState& b) {
  if (a.SelectedCount != b.SelectedCount) return false;
  for (int k = 0; k < a.SelectedCount; ++k) {
    if (a.SelectedKanji[k] != b.SelectedKanji[k] || a.RegReading[k] != b.RegReading[k] ||
        a.RegSegCount[k] != b.RegSegCount[k] || a.RegStrokeTotal[k] != b.RegStrokeTotal[k])
      return false;
    for (int s = 0; s < a.RegSegCount[k]; ++s)
      if (a.RegSegEnd[k][s] != b.RegSegEnd[k][s] || a.RegSegWord[k][s] != b.RegSegWord[k][s])
        return false;
  }
  return true;
}

void BuildEverySet(LessonState& state) {
  if (!SetSizeRefusal(1, state.SelectedCount).isEmpty()) return;
  for (int taskType = 1; taskType <= 5; ++taskType)
    for (AidLevel level : {AidLevel::Full, AidLevel::HideLastTwo, AidLevel::HideLastOne, AidLevel::None}) {
      SetItems items;
      BuildItems(state, taskType, 1, level, items);
      FUZZ_CHECK(items.Count == state.SelectedCount);
      if (!IsWritingTask(taskType)) continue;
      for (int i = 0; i < items.Count; ++i) {
        const int strokes = StrokesInRange(kMaxStrokes, state.ItemModelFrom[i], state.ItemModelTo[i]);
        FUZZ_CHECK(strokes >= 0 && strokes <= kMaxStrokes);
      }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LessonState first;
  static LessonState second;
  Clear(first);
  Clear(second);
  const TStringList lines = FuzzLines(FuzzBytes(data, size));

  try {
    ReadRegistration(first, lines);
  } catch (const EPlatformError&) {
    FUZZ_CHECK(first.SelectedCount == 0);
    for (int k = 0; k < kMaxKanji; ++k) FUZZ_CHECK(first.RegSegCount[k] == 0 && first.RegStrokeTotal[k] == 0);
    return 0;
  }

  const std::vector<AnsiString> written = RegistrationLines(first, lines[0]);
  const QByteArray writtenBytes = JoinFileText(written);
  if (!ReadsBackAsCp932(writtenBytes)) return 0;
  const TStringList again = FuzzLines(writtenBytes);
  ReadRegistration(second, again);  // any error here is a finding
  FUZZ_CHECK(again[0] == lines[0]);
  FUZZ_CHECK(SameRegistration(first, second));
  BuildEverySet(first);
  return 0;
}
