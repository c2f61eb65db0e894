/*
 * Writes and reads the recovery record: a mark line, the unwritten-set count, the last-kept time
 * and the count of results lines, then those lines. Parsing checks the lines in order and throws a
 * local Damaged carrying a Japanese reason at the first fault. That throw is caught once and
 * returned as an empty record with the reason. The results part must also pass the results file
 * reader.
 */
#include "recovery/core/RecoveryRecord.h"

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/TimeStamp.h"
#include "progress/core/ResultsFileReader.h"
#include "records/core/ResultsFile.h"

namespace recovery {
namespace {

const char kMark[] = "漢字の読み書き 記録していない結果 1";
// One format serves writing and parsing, so the time, seconds included, reads back as it was
// written.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

struct Damaged {
  QString reason;
};

// A line that is not a whole number becomes Damaged, naming its 1-based line and what it should
// hold.
int NumberOn(const std::vector<AnsiString>& lines, size_t index, const char* whatUtf8) {
  try {
    return StrToInt(lines[index]);
  } catch (const EConvertError&) {
    throw Damaged{QStringLiteral("%1行目（%2）が数ではありません").arg(index + 1).arg(QString::fromUtf8(whatUtf8))};
  }
}

}  // namespace

std::vector<AnsiString> RecordLines(const RecoveryRecord& record) {
  std::vector<AnsiString> lines{Ansi(kMark), IntToStr(record.unwrittenSets),
                                ToAnsi(record.lastKept.toString(kTimeFormat)),
                                IntToStr(int(record.resultsLines.size()))};
  lines.insert(lines.end(), record.resultsLines.begin(), record.resultsLines.end());
  return lines;
}

RecordParse ParseRecordLines(const std::vector<AnsiString>& lines) {
  try {
    if (lines.empty()) throw Damaged{QStringLiteral("空のファイルです")};
    if (lines[0] != Ansi(kMark)) throw Damaged{QStringLiteral("1行目が記録の印ではありません")};
    if (lines.size() < 4) throw Damaged{QStringLiteral("%1行目がありません（途中で切れています）").arg(lines.size() + 1)};
    RecoveryRecord record;
    record.unwrittenSets = NumberOn(lines, 1, "記録していないセットの数");
    record.lastKept = QDateTime::fromString(FromAnsi(lines[2]), kTimeFormat);
    if (!record.lastKept.isValid()) throw Damaged{QStringLiteral("3行目が日時ではありません")};
    const int count = NumberOn(lines, 3, "行の数");
    // The count must match exactly. A file of 10 lines leaves 6 results lines, so a count of 5 is
    // damaged.
    if (count < 0 || size_t(count) != lines.size() - 4)
      throw Damaged{QStringLiteral("結果の行が %1 行あるはずが、%2 行です").arg(count).arg(lines.size() - 4)};
    record.resultsLines.assign(lines.begin() + 4, lines.end());
    const progress::ResultsFileParse results = progress::ParseResultsFileLines(record.resultsLines);
    if (!results.Ok()) throw Damaged{QStringLiteral("結果の部分が読めません（%1）").arg(results.failure)};
    // The unwritten count must lie between 0 and the number of sets the results part holds.
    if (record.unwrittenSets < 0 || record.unwrittenSets > int(results.contents->sets.size()))
      throw Damaged{QStringLiteral("記録していないセットの数 %1 が、結果のセット数と合いません").arg(record.unwrittenSets)};
    return {std::move(record), QString()};
  } catch (const Damaged& damaged) {
    return {std::nullopt, damaged.reason};
  }
}

AnsiString FreeResultsFileName(const AnsiString& child, const QDateTime& lastKept, const FileNameTaken& taken) {
  QDateTime when = lastKept;
  AnsiString name = ResultsFileName(child, TimeStamp(when));
  // A day has 1440 minutes: a lesson's results never need more.
  for (int minute = 0; minute < 1440 && taken(name); ++minute) {
    when = when.addSecs(60);
    name = ResultsFileName(child, TimeStamp(when));
  }
  return name;
}

}  // namespace recovery
