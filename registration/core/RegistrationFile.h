#pragma once
// Registration files in data/: the child's name, the kanji count, and five
// lines per kanji (kanji, reading, segment count, segment ends and segment
// words as comma text), 2 + 5n lines in all.
#include "app/core/LessonState.h"
#include "platform/StringList.h"

#include <QString>
#include <vector>

// True when every kanji of the registration has a reading.
bool AllReadingsSet(const LessonState& state);

// <name>_漢字書字_<kanji...>_<stamp>.txt
AnsiString RegistrationFileName(const LessonState& state, const AnsiString& name, const AnsiString& stamp);

// Full path of that file in data/. The name and every kanji are pieces from
// outside the program: one that could move the path raises EFCreateError.
QString RegistrationFilePath(const LessonState& state, const AnsiString& name, const AnsiString& stamp);

// The lines of the file for the current registration.
std::vector<AnsiString> RegistrationLines(const LessonState& state, const AnsiString& name);

// Reads the registration from line 2 on (line 1, the name, is the caller's):
// the count, then each kanji's five lines. A missing line or field raises
// EListError, a number that is not whole EConvertError; a kanji count
// outside 0..6 or a segment count outside 0..7 raises ECapacityError naming
// the line, before that count is stored. What was read before an error
// stays. Each kanji's stroke total becomes the end of its last segment.
void ReadRegistration(LessonState& state, const TStringList& lines);
