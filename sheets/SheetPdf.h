#pragma once
// A practice sheet as a PDF file.
#include "sheets/core/SheetData.h"

#include <QString>

namespace sheets {

// Writes the document through a temporary file in the same folder that is
// renamed over `path` only once the whole PDF is written: false, with
// nothing left at `path` that was not there before, when it cannot be.
bool WriteSheetsPdf(const QString& path, const SheetDocument& document);

}  // namespace sheets
