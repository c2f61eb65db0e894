// write_school_year FOLDER CHILD [LESSONS]: a school year of generated
// lessons for one child, with handwriting records, for trying the progress
// window (the picture in docs/progress.md was taken on one).
#include "SchoolYear.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: write_school_year FOLDER CHILD [LESSONS]\n");
    return 2;
  }
  SchoolYearPlan plan;
  plan.child = args[2];
  plan.lessons = args.size() > 3 ? args[3].toInt() : 120;
  plan.withHandwriting = true;
  const int written = WriteSchoolYear(args[1], plan);
  std::printf("%d results files\n", written);
  return written == plan.lessons ? 0 : 1;
}
