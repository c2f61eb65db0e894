/*
 * Finds the question a handwriting record belongs to, builds the record's file name and marks the
 * question as recorded. It also splits a record name back into its child, kanji and stamp,
 * checking that each piece is plausible.
 */
#include "records/core/WritingRecord.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

int WritingRecordPosition(const LessonState& state) {
  if (!IsWritingTask(state.TaskType)) return -1;
  // QuestionIndex counts the questions shown, so question 1 on screen is position 0.
  return state.QuestionIndex - 1;  // -1 before the first question
}

AnsiString WritingRecordName(const AnsiString& childName, const AnsiString& kanji,
                             const AnsiString& stamp) {
  return childName + Ansi("_書字_") + kanji + "_" + stamp + ".txt";
}

void MarkWritingRecorded(LessonState& state, int position, const AnsiString& fileName) {
  state.WritingSaved[position] = 1;
  state.WritingFile[position] = fileName;
}

std::optional<WritingRecordNameParts> ParseWritingRecordName(const QString& fileName) {
  // The child's part is greedy: the kanji is the one before the stamp.
  static const QRegularExpression name(
      QStringLiteral("^(.*)_書字_(.)_([0-9]{2})-([0-9]{2})([0-9]{2})-([0-9]{2})([0-9]{2})\\.txt$"),
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  // Because the child part is greedy, "a_書字_x_書字_字_24-0315-0930.TXT" gives child "a_書字_x", kanji
  // "字" and stamp "24-0315-0930".
  const QRegularExpressionMatch match = name.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  const QString kanji = match.captured(2);
  const char32_t character = kanji.toUcs4().front();
  // This rejects an ASCII, unprintable or space character, so a name with "_書字_a_" is not a
  // record.
  if (character < 0x80 || !QChar::isPrint(character) || QChar::isSpace(character)) return std::nullopt;
  const auto number = [&](int group) { return match.captured(group).toInt(); };
  // The year is 2000 + yy. QDate refuses a month 13 or a 30 February, and QTime refuses hour 24 or
  // minute 60.
  if (!QDate(2000 + number(3), number(4), number(5)).isValid() || !QTime(number(6), number(7)).isValid())
    return std::nullopt;
  // The stamp is cut from the name itself, from the year to the minutes, so its dashes stay.
  const qsizetype stampFrom = match.capturedStart(3);
  return WritingRecordNameParts{match.captured(1), kanji, fileName.mid(stampFrom, match.capturedEnd(7) - stampFrom)};
}
