#pragma once
// The report for a parent meeting (PDF, A4 portrait) and the table as CSV.
#include "progress/core/ProgressSummary.h"

#include <QString>
#include <vector>

namespace progress {

// Each writes through a temporary file renamed over the target; false when
// the file could not be written.
bool WriteProgressPdf(const QString& path, const ChildProgress& progress,
                      const std::vector<PracticeSuggestion>& suggestions);
bool WriteProgressCsv(const QString& path, const ChildProgress& progress);

// Column headers of the per-kanji table, shared by the window and the PDF.
QString TallyPartTitle(int part);                  // 0 回数, 1 正答, 2 WA, 3 NR
QString TallyColumnTitle(int taskType, int part);  // short task name over the part

}  // namespace progress
