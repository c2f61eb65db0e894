#pragma once
#include "progress/core/ResultsLibrary.h"

namespace progress {

// Reads every results file in `folder` (the program's 結果). Only reads:
// nothing in the folder is written, renamed or moved.
ResultsLibrary ReadResultsFolder(const QString& folder);

}  // namespace progress
