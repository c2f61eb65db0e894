#pragma once
// A school year of lessons for made-up children, written into a results
// folder through the program's own results writer: the benchmark loads
// them, and the picture of the progress window in docs/progress.md shows them.
#include <QString>

struct SchoolYearPlan {
  QString child;
  int lessons = 120;             // results files, spread over the school days
  unsigned seed = 1;
  bool withHandwriting = false;  // also write the handwriting records the files name
};

// Writes the plan's results files (and records) into folder; returns the
// number of results files written.
int WriteSchoolYear(const QString& folder, const SchoolYearPlan& plan);
