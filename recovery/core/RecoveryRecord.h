#pragma once
// The recovery record: what a results file written now would hold, for
// which child, how many of its sets no results file holds yet, and when
// the last of them was kept. Written after every kept set and every
// results file, read back at the next start after a crash.
//
// A text file like every other file of the program (CP932, CR LF):
//   漢字の読み書き 記録していない結果 1     the mark and the form's version
//   <unwritten sets>                      whole number, 0 .. the file's sets
//   <last kept>                           yyyy-MM-dd HH:mm:ss, local time
//   <line count>                          lines of the results file below
//   <the results file's lines>            child, set count, ... as written
#include "platform/Ansi.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace recovery {

struct RecoveryRecord {
  int unwrittenSets = 0;
  QDateTime lastKept;                     // when the last set was kept
  std::vector<AnsiString> resultsLines;   // the results file, line by line
  // The child: the first line of the results file.
  AnsiString Child() const { return resultsLines.empty() ? AnsiString() : resultsLines.front(); }
  friend bool operator==(const RecoveryRecord&, const RecoveryRecord&) = default;
};

std::vector<AnsiString> RecordLines(const RecoveryRecord& record);

// Either the record or why it cannot be read (a damaged record).
struct RecordParse {
  std::optional<RecoveryRecord> record;
  QString failure;
};
RecordParse ParseRecordLines(const std::vector<AnsiString>& lines);

// The results file name for recovered sets: the child's name stamped with
// the minute of the last kept set, or the first later minute whose name is
// free, so that no existing file is ever replaced.
using FileNameTaken = std::function<bool(const AnsiString& fileName)>;
AnsiString FreeResultsFileName(const AnsiString& child, const QDateTime& lastKept, const FileNameTaken& taken);

}  // namespace recovery
