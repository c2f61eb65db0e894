#pragma once
// Reading the results files in 結果 back: the file name's child and lesson
// time, and the file's sets, questions and scores. Every function here is
// pure: bytes in, values out. A damaged or foreign file gives a reason in
// Japanese, never an exception.
#include "app/core/LessonState.h"
#include "platform/Ansi.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace progress {

// Task types as the task buttons number them; 0 is a set recorded before
// any set was built.
constexpr int kTaskTypeCount = 5;
// The writing tasks are the program's own rule.
using ::IsWritingTask;

// Score codes as the score buttons store them.
enum class Score { Unscored = 0, Correct = 1, Wrong = 2, NoResponse = 3 };

struct RecordedQuestion {
  AnsiString prompt;       // caption of the prompt button when scored
  AnsiString aid;          // caption of the answer-aid button (the kanji in writing sets)
  Score score = Score::Unscored;
  bool writingSaved = false;  // writing sets: handwriting recorded in this set
  AnsiString writingFile;     // writing sets: record name held for the position
  friend bool operator==(const RecordedQuestion&, const RecordedQuestion&) = default;
};

struct RecordedSet {
  int taskType = 0;  // 0 .. 5
  int aidLevel = 0;  // 0 全表示, 1 前半表示, 2 非表示
  std::vector<RecordedQuestion> questions;
  friend bool operator==(const RecordedSet&, const RecordedSet&) = default;
};

struct ResultsFileContents {
  AnsiString childName;
  int lastBuiltQuestionCount = 0;  // the header's third line
  std::vector<RecordedSet> sets;
  friend bool operator==(const ResultsFileContents&, const ResultsFileContents&) = default;
};

// Either the contents or why the file could not be read.
struct ResultsFileParse {
  std::optional<ResultsFileContents> contents;
  QString failure;  // empty when contents holds the file
  bool Ok() const { return contents.has_value(); }
};

// The one entry point from raw bytes: the whole file as it lies on disk
// (CP932, UTF-8 with or without a byte-order mark, UTF-16 with one; any
// line ends). Any input gives a result; nothing is thrown.
ResultsFileParse ParseResultsFile(const QByteArray& fileBytes);

// The same from lines already split (CP932 text).
ResultsFileParse ParseResultsFileLines(const std::vector<AnsiString>& lines);

// <child>_漢字読み書き_<yy-mmdd-hhnn>.txt, the name given in Unicode as the
// file system holds it.
struct ResultsFileName {
  QString childName;     // the part before "_漢字読み書き_" (may be empty)
  QDateTime lessonTime;  // local time, years 2000 to 2099
};
// nullopt for any other name, or for a stamp that is not a real date.
std::optional<ResultsFileName> ParseResultsFileName(const QString& fileName);
// True for names of the form above, whatever the stamp holds; such files
// are the program's results files, and one that cannot be read is damaged.
bool LooksLikeResultsFileName(const QString& fileName);

// "yy-mmdd-hhnn" -> local date and time (20yy); nullopt when not a real one.
std::optional<QDateTime> ParseTimeStamp(QStringView stamp);

// Task and aid names as the results file writes them, in Unicode.
QString TaskTypeTitle(int taskType);       // "漢字－読み" ... ; "課題なし" for 0
QString TaskTypeShortTitle(int taskType);  // "漢→読" ..., for narrow columns
QString AidLevelTitle(int aidLevel);       // "答表示", "答前半表示", "答非表示"

}  // namespace progress
