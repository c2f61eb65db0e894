/*
 * Reads a results file line by line: the child's name, the set count and the last built question
 * count, then for each set its task name, aid name, question count and the lines of prompts, aids
 * and scores, plus record marks and record names for writing tasks. Faults anywhere are thrown as
 * Unreadable and caught only in ParseResultsFileLines, which turns them into the failure text. The
 * rest decodes file names and their time stamps and gives task and aid names in Unicode.
 */
#include "progress/core/ResultsFileReader.h"

#include "app/core/LessonState.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/FileEncoding.h"
#include "platform/StringList.h"
#include "records/core/ResultsFile.h"



namespace progress {
namespace {

// A reading stops at the first fault; the fault carries the reason shown
// under "読めなかったファイル".
struct Unreadable {
  QString reason;
};

// What a reason quotes of a line: enough to recognise it, never a page.
QString Quoted(const AnsiString& line) {
  QString text = FromAnsi(line);
  // Lines longer than 20 characters are cut to 20 and followed by an ellipsis.
  if (text.size() > 20) text = text.left(20) + QStringLiteral("…");
  return QStringLiteral("「%1」").arg(text);
}

// Walks the lines of a file, numbering them from 1 as a teacher would.
class LineCursor {
 public:
  // Holds a reference to the lines, so the vector must outlive the cursor; ParseResultsFileLines
  // keeps both in one scope.
  explicit LineCursor(const std::vector<AnsiString>& lines) : lines_(lines) {}

  int NextLineNumber() const { return int(next_) + 1; }
  bool AtEnd() const { return next_ >= lines_.size(); }

  const AnsiString& Take() {
    // Running out of lines means the file was cut short; the reason names the line that is
    // missing.
    if (AtEnd())
      throw Unreadable{QStringLiteral("%1行目がありません（途中で切れています）").arg(NextLineNumber())};
    return lines_[next_++];
  }

  int TakeNumber(const char* whatUtf8, int lowest, int highest) {
    // The number is read before Take because Take moves the cursor on.
    const int lineNumber = NextLineNumber();
    const AnsiString& line = Take();
    const int value = NumberOn(line, lineNumber);
    if (value < lowest || value > highest)
      throw Unreadable{QStringLiteral("%1行目の%2 %3 が %4～%5 の外です")
                           .arg(lineNumber)
                           .arg(QString::fromUtf8(whatUtf8))
                           .arg(value)
                           .arg(lowest)
                           .arg(highest)};
    return value;
  }

  // One comma-text line that must hold exactly `count` items.
  std::vector<AnsiString> TakeItems(int count) {
    const int lineNumber = NextLineNumber();
    std::vector<AnsiString> items = SplitCommaText(Take());
    // Each item line must have exactly one item per question; a mismatch usually means a damaged
    // line or a wrong question count.
    if (int(items.size()) != count)
      throw Unreadable{QStringLiteral("%1行目の項目が %2 個で、問題数 %3 と合いません")
                           .arg(lineNumber)
                           .arg(items.size())
                           .arg(count)};
    return items;
  }

  // Static so that TakeCodes can check single items; the conversion error becomes a fault quoting
  // the text.
  static int NumberOn(const AnsiString& text, int lineNumber) {
    try {
      return StrToInt(text);
    } catch (const EConvertError&) {
      throw Unreadable{QStringLiteral("%1行目%2が数ではありません").arg(lineNumber).arg(Quoted(text))};
    }
  }

 private:
  const std::vector<AnsiString>& lines_;
  size_t next_ = 0;
};

// The writer's own names, converted once.
std::vector<AnsiString> NamesOf(AnsiString (*name)(int), int count) {
  std::vector<AnsiString> names;
  for (int code = 0; code < count; ++code) names.push_back(name(code));
  return names;
}

int TaskTypeNamed(const AnsiString& name, int lineNumber) {
  // The list is built on the first call only; it holds kTaskTypeCount + 1 names so that type 0, a
  // set recorded before any set was built, is recognised too.
  static const std::vector<AnsiString> names = NamesOf(&::TaskTypeName, kTaskTypeCount + 1);
  for (int type = 0; type <= kTaskTypeCount; ++type)
    if (name == names[size_t(type)]) return type;
  throw Unreadable{QStringLiteral("%1行目の課題名%2が分かりません").arg(lineNumber).arg(Quoted(name))};
}

int AidLevelNamed(const AnsiString& name, int lineNumber) {
  // Three aid levels, 0 to 2.
  static const std::vector<AnsiString> names = NamesOf(&::AidLevelName, 3);
  for (int level = 0; level <= 2; ++level)
    if (name == names[size_t(level)]) return level;
  throw Unreadable{QStringLiteral("%1行目の応答補助%2が分かりません").arg(lineNumber).arg(Quoted(name))};
}

// A comma-text line of numbers, each checked against the codes it may hold.
std::vector<int> TakeCodes(LineCursor& cursor, int count, const char* whatUtf8, int highest) {
  // Every item of the line is reported under the line's single number.
  const int lineNumber = cursor.NextLineNumber();
  std::vector<int> codes;
  for (const AnsiString& item : cursor.TakeItems(count)) {
    const int code = LineCursor::NumberOn(item, lineNumber);
    // Codes are checked against 0 to highest; for scores highest is 3, so the later cast to Score
    // stays within the enum.
    if (code < 0 || code > highest)
      throw Unreadable{QStringLiteral("%1行目の%2 %3 が 0～%4 の外です")
                           .arg(lineNumber)
                           .arg(QString::fromUtf8(whatUtf8))
                           .arg(code)
                           .arg(highest)};
    codes.push_back(code);
  }
  return codes;
}

RecordedSet TakeSet(LineCursor& cursor) {
  RecordedSet set;
  const int taskLine = cursor.NextLineNumber();
  set.taskType = TaskTypeNamed(cursor.Take(), taskLine);
  const int aidLine = cursor.NextLineNumber();
  set.aidLevel = AidLevelNamed(cursor.Take(), aidLine);
  // The question count, 0 to kMaxQuestions, sizes every item line that follows.
  const int count = cursor.TakeNumber("問題数", 0, kMaxQuestions);
  const std::vector<AnsiString> prompts = cursor.TakeItems(count);
  const std::vector<AnsiString> aids = cursor.TakeItems(count);
  const std::vector<int> scores = TakeCodes(cursor, count, "得点", 3);
  // Defaults for sets that are not writing tasks: no record mark and an empty record name for each
  // question.
  std::vector<int> saved(size_t(count), 0);
  std::vector<AnsiString> files(static_cast<size_t>(count));
  // The two extra lines exist only for writing tasks; reading them for another task would shift
  // every following set by two lines.
  if (IsWritingTask(set.taskType)) {
    saved = TakeCodes(cursor, count, "書字記録の印", 1);
    files = cursor.TakeItems(count);
  }
  for (int j = 0; j < count; ++j)
    set.questions.push_back(RecordedQuestion{prompts[j], aids[j], Score(scores[j]), saved[j] == 1, files[j]});
  return set;
}

}  // namespace

ResultsFileParse ParseResultsFileLines(const std::vector<AnsiString>& lines) {
  // An empty line vector is rejected before the cursor ever reads.
  if (lines.empty()) return {std::nullopt, QStringLiteral("空のファイルです")};
  try {
    LineCursor cursor(lines);
    ResultsFileContents contents;
    contents.childName = cursor.Take();
    const int setCount = cursor.TakeNumber("組の数", 0, kMaxLoggedSets);
    // The third header line is kept but does not limit the sets that follow.
    contents.lastBuiltQuestionCount = cursor.TakeNumber("問題数", 0, kMaxQuestions);
    for (int s = 0; s < setCount; ++s) contents.sets.push_back(TakeSet(cursor));
    // Blank lines at the end are harmless; anything else means the set
    // count does not match what the file holds.
    while (!cursor.AtEnd()) {
      // A non-blank line after trailing blanks is still rejected.
      const int lineNumber = cursor.NextLineNumber();
      if (!cursor.Take().empty())
        throw Unreadable{QStringLiteral("%1行目に、最後の組の後の余分な行があります（組の数が合いません）")
                             .arg(lineNumber)};
    }
    return {std::move(contents), QString()};
  } catch (const Unreadable& fault) {
    return {std::nullopt, fault.reason};
  }
}

ResultsFileParse ParseResultsFile(const QByteArray& fileBytes) {
  std::vector<AnsiString> lines;
  try {
    // A text that cannot be decoded fails with the decoder's own message, before any line is
    // parsed.
    lines = SplitFileText(fileBytes);
  } catch (const EUnmappableText& refused) {
    return {std::nullopt, refused.Message()};
  }
  return ParseResultsFileLines(lines);
}

namespace {

const QString kResultsNameMark = QStringLiteral("_漢字読み書き_");

}  // namespace

// Checks the shape character by character, then lets QDate and QTime reject values that are not
// real: "25-1332-0930" has the right shape but month 13, so the result is nullopt.
std::optional<QDateTime> ParseTimeStamp(QStringView stamp) {
  // yy-mmdd-hhnn
  static constexpr char kShape[] = "00-0000-0000";
  // The stamp must be exactly 12 characters long, the length of the shape.
  if (stamp.size() != qsizetype(sizeof kShape - 1)) return std::nullopt;
  for (qsizetype i = 0; i < stamp.size(); ++i) {
    const bool digitWanted = kShape[i] == '0';
    const QChar ch = stamp[i];
    if (digitWanted ? !(ch >= u'0' && ch <= u'9') : ch != u'-') return std::nullopt;
  }
  // Reads the two digits at position at; the fields start at 0, 3, 5, 8 and 10.
  const auto two = [&](qsizetype at) { return stamp[at].digitValue() * 10 + stamp[at + 1].digitValue(); };
  // Years are 2000 plus the two digits, so 2000 to 2099.
  const QDate date(2000 + two(0), two(3), two(5));
  const QTime time(two(8), two(10));
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}

bool LooksLikeResultsFileName(const QString& fileName) {
  // Only the mark and the .txt ending are checked; the stamp may be anything.
  const qsizetype mark = fileName.lastIndexOf(kResultsNameMark);
  return mark >= 0 && fileName.endsWith(QStringLiteral(".txt"));
}

std::optional<ResultsFileName> ParseResultsFileName(const QString& fileName) {
  if (!LooksLikeResultsFileName(fileName)) return std::nullopt;
  // The last occurrence is used, so a child name that itself holds the mark stays whole.
  const qsizetype mark = fileName.lastIndexOf(kResultsNameMark);
  const qsizetype stampStart = mark + kResultsNameMark.size();
  // The stamp runs from just after the mark up to the four characters of ".txt".
  const QStringView stamp = QStringView(fileName).mid(stampStart, fileName.size() - 4 - stampStart);
  const std::optional<QDateTime> when = ParseTimeStamp(stamp);
  if (!when) return std::nullopt;
  // The child is everything before the mark and may be empty.
  return ResultsFileName{fileName.left(mark), *when};
}

QString TaskTypeTitle(int taskType) {
  // The list is built once, from the writer's names for types 0 to kTaskTypeCount.
  static const QStringList titles = [] {
    QStringList list;
    for (int type = 0; type <= kTaskTypeCount; ++type) list << FromAnsi(::TaskTypeName(type));
    return list;
  }();
  // A type outside 0 to kTaskTypeCount gives an empty string.
  return taskType >= 0 && taskType <= kTaskTypeCount ? titles[taskType] : QString();
}

QString TaskTypeShortTitle(int taskType) {
  // Indexed by task type, 0 to 5.
  static const char* const kShort[] = {"なし", "漢→読", "漢→区", "読→区", "区→書", "読→書"};
  if (taskType < 0 || taskType > kTaskTypeCount) return QString();
  return QString::fromUtf8(kShort[taskType]);
}

QString AidLevelTitle(int aidLevel) {
  static const QStringList titles{FromAnsi(::AidLevelName(0)), FromAnsi(::AidLevelName(1)), FromAnsi(::AidLevelName(2))};
  return aidLevel >= 0 && aidLevel <= 2 ? titles[aidLevel] : QString();
}

}  // namespace progress
