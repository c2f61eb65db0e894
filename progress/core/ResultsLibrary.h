#pragma once
// Every results file of the results folder, sorted by child: the child is
// the name on a file's first line. Files that look like results files but
// cannot be read are kept aside with their reason.
#include "progress/core/ProgressSummary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace progress {

struct UnreadableFile {
  QString fileName;
  QString childInName;  // the name part of the file name, for sorting by child
  QString reason;
};

struct ResultsLibrary {
  std::map<QString, std::vector<LessonFile>> filesByChild;
  std::vector<UnreadableFile> unreadable;

  QStringList Children() const;
  // The unreadable files whose name carries this child's name.
  std::vector<UnreadableFile> UnreadableOf(const QString& child) const;
  // The child's progress. A file that repeats the sets of an earlier file
  // of the same day adds only its later sets, whichever child the earlier
  // file names (a run that served two children).
  ChildProgress ProgressOf(const QString& child) const;

  // First lines seen so far, converted once each.
  std::map<AnsiString, QString> childNames;
};

// Takes one file by name and bytes. Names that are not results file names
// (handwriting records, anything else) are passed over.
void AddResultsFile(ResultsLibrary& library, const QString& fileName, const QByteArray& bytes);
// A file the folder lists but that could not be opened.
void AddUnopenableFile(ResultsLibrary& library, const QString& fileName);

}  // namespace progress
