#pragma once
// Handwriting records: which question a press of "書字記録" records, the
// record's file name, and the marks it leaves on the question.
#include "app/core/LessonState.h"

// The position whose handwriting a press records: the question on screen in
// a writing set (task type 4 or 5). -1 when there is none: a reading or
// segment-word set, no set built, or a writing set before its first question.
int WritingRecordPosition(const LessonState& state);

// <child>_書字_<kanji>_<stamp>.txt
AnsiString WritingRecordName(const AnsiString& childName, const AnsiString& kanji,
                             const AnsiString& stamp);

// Marks position p as recorded in the current set, under fileName.
void MarkWritingRecorded(LessonState& state, int position, const AnsiString& fileName);
