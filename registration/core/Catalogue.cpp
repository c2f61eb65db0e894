#include "registration/core/Catalogue.h"

#include "platform/Convert.h"

#include <algorithm>

namespace {

void StoreRow(LessonState& state, int row, const TStringList& fields, const CatalogueAppend& append) {
  for (int g = 0; g < kGrades; ++g) {
    state.KanjiCatalog[g][row] = fields[g];
    if (state.KanjiCatalog[g][row] != "") append(g, state.KanjiCatalog[g][row]);
  }
}

}  // namespace

void LoadCatalogue(LessonState& state, const TStringList& lines, const CatalogueAppend& append) {
  TStringList fields;
  fields.SetCommaText(lines[0]);
  for (int g = 0; g < kGrades; ++g) state.GradeCount[g] = StrToInt(fields[g]);

  // Data row r (0-based) stands on line r + 1.
  for (int row = 0; row < kCatalogRequiredRows; ++row) {
    fields.SetCommaText(lines[row + 1]);
    StoreRow(state, row, fields, append);
  }
  // The extra rows are read only as far as the largest grade count calls
  // for, so a line of notes after the data is never taken for kanji.
  const int largestCount = *std::max_element(state.GradeCount, state.GradeCount + kGrades);
  const int lastRow = std::min(largestCount, kCatalogRows);
  for (int row = kCatalogRequiredRows; row < lastRow; ++row) {
    if (row + 1 >= lines.Count()) break;
    fields.SetCommaText(lines[row + 1]);
    if (fields.Count() < kGrades) break;
    StoreRow(state, row, fields, append);
  }
}
