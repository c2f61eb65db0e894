// The catalogue rule on any file: it either reads or raises one of the
// program's errors, hands on only non-empty cells of grades 1 to 6, and
// never more cells than the catalogue holds.
#include "FuzzInput.h"
#include "registration/core/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LessonState state;
  for (auto& grade : state.KanjiCatalog)
    for (AnsiString& cell : grade) cell.clear();
  const TStringList lines = FuzzLines(FuzzBytes(data, size));

  int handed = 0;
  try {
    LoadCatalogue(state, lines, [&](int grade, const AnsiString& kanji) {
      FUZZ_CHECK(grade >= 0 && grade < kGrades);
      FUZZ_CHECK(!kanji.empty());
      ++handed;
    });
  } catch (const EPlatformError&) {
  }
  FUZZ_CHECK(handed <= kGrades * kCatalogRows);
  return 0;
}
