#pragma once
// The segment dictionary: for each kanji it knows, the stroke that ends each
// segment and a word naming each segment.
//
// The file is a run of four-line entries: the kanji; a line for people to
// read (skipped); the ends line (a label, then the segment ends); the words
// line (a label, then the segment words). Every line is comma text.
#include "app/core/LessonState.h"
#include "platform/StringList.h"

// Reads the dictionary lines into DictKanji, DictSegCount, DictSegEnd and
// DictSegWord, and sets DictCount only after the last entry.
//
// Errors leave at once, with the entries stored so far kept and DictCount
// unchanged: EListError for a missing line (a line count that is not a
// multiple of four) or an empty kanji line, EConvertError for a segment end
// that is not a whole number, ECapacityError for an entry past the 1050th
// or an ends or words line with more than seven segment fields (raised
// before anything of that line is stored). An ends line without any field
// gives its entry zero segments.
void LoadDictionary(LessonState& state, const TStringList& lines);
