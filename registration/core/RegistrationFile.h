#pragma once
// Registration files in data/: the child's name, the kanji count, and five
// lines per kanji (kanji, reading, segment count, segment ends and segment
// words as comma text), 2 + 5n lines in all.
#include "app/core/LessonState.h"
#include "platform/Errors.h"
#include "platform/StringList.h"

#include <QString>
#include <vector>

// The kanji of the registration that have no reading, each once, in
// registration order; empty when every kanji has one.
std::vector<AnsiString> KanjiWithoutReading(const LessonState& state);

// <name>_漢字書字_<kanji...>_<stamp>.txt
AnsiString RegistrationFileName(const LessonState& state, const AnsiString& name, const AnsiString& stamp);

// Full path of that file in data/. The name and every kanji are pieces from
// outside the program: one that could move the path raises EFCreateError.
QString RegistrationFilePath(const LessonState& state, const AnsiString& name, const AnsiString& stamp);

// The lines of the file for the current registration.
std::vector<AnsiString> RegistrationLines(const LessonState& state, const AnsiString& name);

// A registration file that cannot be read: the message names the file and
// the line, and says what is wrong there.
class ERegistrationFileError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A registration as its file holds it, read whole before anything of it is
// stored.
struct RegistrationRead {
  AnsiString name;  // line 1
  int count = 0;
  AnsiString kanji[kMaxKanji];
  AnsiString reading[kMaxKanji];
  int segCount[kMaxKanji] = {};
  int segEnd[kMaxKanji][kMaxSegments] = {};
  AnsiString segWord[kMaxKanji][kMaxSegments];
};

// Reads every line and field the registration needs. Any damage raises
// ERegistrationFileError naming `path` (as the teacher knows it; the
// message names no file when it is empty) and the line: a missing line, a
// count or segment end that is not a whole number, a kanji count outside
// 0..6 or a segment count outside 0..7, an ends or words line with fewer
// fields than the segment count. Lines after the last kanji, and fields
// after the count, are not read.
RegistrationRead ParseRegistration(const TStringList& lines, const QString& path);

// A registration of no kanji cannot be taught: ERegistrationFileError
// naming the count's line.
void RefuseEmptyRegistration(const RegistrationRead& read, const QString& path);

// Stores a registration read whole: the count and each kanji's text,
// reading, segments, and as its stroke total the end of its last segment
// (a kanji of no segments keeps the total its position held). The name is
// the caller's (it goes into Edit9).
void StoreRegistration(LessonState& state, const RegistrationRead& read);

// Both: nothing is stored unless the whole registration reads.
void ReadRegistration(LessonState& state, const TStringList& lines, const QString& path = QString());
