// The dictionary rule on any file: it either reads or raises one of the
// program's errors, and every count it leaves stays within the arrays.
#include "FuzzInput.h"
#include "registration/core/Dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LessonState state;
  state.DictCount = 0;
  const TStringList lines = FuzzLines(FuzzBytes(data, size));

  bool read = true;
  try {
    LoadDictionary(state, lines);
  } catch (const EPlatformError&) {
    read = false;
  }
  FUZZ_CHECK(state.DictCount >= 0 && state.DictCount <= kDictCapacity);
  if (read) FUZZ_CHECK(state.DictCount * 4 == lines.Count());
  for (int e = 0; e < state.DictCount; ++e)
    FUZZ_CHECK(state.DictSegCount[e] >= 0 && state.DictSegCount[e] <= kMaxSegments);
  return 0;
}
