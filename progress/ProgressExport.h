#pragma once
// The report for a parent meeting (PDF, A4 portrait) and the table as CSV.
#include "progress/core/ProgressSummary.h"

#include <QString>
#include <vector>

namespace progress {

// Each writes through a temporary file renamed over the target; false when
// the file could not be written. Both show the per-kanji table as
// ProgressTableModel defines it.
bool WriteProgressPdf(const QString& path, const ChildProgress& progress,
                      const std::vector<PracticeSuggestion>& suggestions);
bool WriteProgressCsv(const QString& path, const ChildProgress& progress);

}  // namespace progress
