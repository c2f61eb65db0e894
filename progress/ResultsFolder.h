#pragma once
#include "progress/core/ResultsLibrary.h"

#include <atomic>

namespace progress {

// Reads every results file in `folder` (the program's 結果). Only reads:
// nothing in the folder is written, renamed or moved. When `stop` becomes
// true the reading ends at the next file, with what it has read so far.
ResultsLibrary ReadResultsFolder(const QString& folder, const std::atomic<bool>* stop = nullptr);

}  // namespace progress
