#pragma once
// Handwriting records: which question a press of "書字記録" records, the
// record's file name, and the marks it leaves on the question.
#include "app/core/LessonState.h"

#include <QString>
#include <optional>

// The position whose handwriting a press records: the question on screen in
// a writing set (task type 4 or 5). -1 when there is none: a reading or
// segment-word set, no set built, or a writing set before its first question.
int WritingRecordPosition(const LessonState& state);

// <child>_書字_<kanji>_<stamp>.txt
AnsiString WritingRecordName(const AnsiString& childName, const AnsiString& kanji,
                             const AnsiString& stamp);

// The pieces of a record name as the file system holds it (Unicode).
struct WritingRecordNameParts {
  QString child;  // may be empty, may hold '_' and even "_書字_"
  QString kanji;  // one character
  QString stamp;  // yy-mmdd-hhnn
};
// The pieces of <child>_書字_<kanji>_<stamp>.txt: the kanji is the one
// character between the last "_書字_" and "_<stamp>.txt", a character that
// is not ASCII (the lessons' kanji are double-byte), the stamp a real date
// and time, the ending ".txt" in either case. nullopt for any other name.
std::optional<WritingRecordNameParts> ParseWritingRecordName(const QString& fileName);

// Marks position p as recorded in the current set, under fileName.
void MarkWritingRecorded(LessonState& state, int position, const AnsiString& fileName);
