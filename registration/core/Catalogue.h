#pragma once
// The kanji catalogue: which kanji each school grade teaches.
//
// The catalogue file holds the counts of grades 1 to 6 on its first line,
// then one data row per line, six cells per row (cell g = a kanji of grade
// g, or empty). Each grade has room for 210 rows. Rows 1 to 200 must all be
// there with six fields each; rows 201 to 210 are read only up to the
// largest grade count on line 1 (grade 4 has 202 kanji), and only while
// their lines exist and hold six fields: the first missing, empty or shorter
// line there ends the reading quietly.
#include "app/core/LessonState.h"
#include "platform/StringList.h"

#include <functional>

// The rows every catalogue must have, and the extra rows read when present.
constexpr int kCatalogRequiredRows = 200;

// Called for each non-empty cell, in row order and grade order within a
// row: grade 0..5 and the cell's kanji.
using CatalogueAppend = std::function<void(int grade, const AnsiString& kanji)>;

// Reads the catalogue lines into GradeCount and KanjiCatalog, handing each
// non-empty cell to `append`. Errors leave at once (EListError for a
// missing line or field, EConvertError for a count that is not a whole
// number); whatever was stored and appended before stays.
void LoadCatalogue(LessonState& state, const TStringList& lines, const CatalogueAppend& append);
