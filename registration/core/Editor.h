#pragma once
// The rules of the registration editor: taking kanji from the grade lists
// and the typed text into the registration, the rows a segment count shows,
// and confirming one kanji from the editor's texts.
#include "app/core/LessonState.h"

#include <QString>
#include <vector>

// Entry of the segment dictionary whose kanji is exactly `kanji`: the first
// among the DictCount loaded, or -1 when there is none.
int DictEntryOf(const LessonState& state, const AnsiString& kanji);

// What keeps the text typed into Edit1 from being cut into kanji, before
// anything is taken: a space (of any width), or a character that CP932
// lacks (it would become '?' and drop out of the cut unseen). The first
// such character, and what it is.
enum class TypedFault { None, Space, OutsideCodePage };
struct TypedCheck {
  TypedFault fault = TypedFault::None;
  QString character;
};
TypedCheck CheckTypedText(const QString& typed);

// Typed text cut two bytes at a time; a trailing odd byte is dropped.
std::vector<AnsiString> CutTypedKanji(const AnsiString& typed);

// One item of a grade list as the editor reads it.
struct ListItem {
  AnsiString text;
  bool selected = false;
};
using GradeItems = std::vector<ListItem>;

enum class TakeOutcome {
  Taken,            // the registration now holds the kanji collected
  TooMany,          // more than six kanji in all: nothing changed
  NotInDictionary,  // a typed kanji the dictionary lacks
};

// "設定⇒": the selected items of each grade (positions below its
// GradeCount, grade by grade) and then the typed kanji become the
// registration, each with the segments of its dictionary entry.
// The kanji are counted first: above six nothing is stored. A typed kanji
// the dictionary lacks leaves the listed kanji stored as the first ones,
// SelectedCount their number, and nothing else changed. A grade count
// past the end of its list raises EListError after the kanji collected
// before it have been stored.
TakeOutcome TakeKanji(LessonState& state, const GradeItems (&lists)[kGrades], const AnsiString& typed);

// Editor rows that a segment count shows: 0 to six.
int ShownRows(int segmentCount);

// Drop-down items "1" up to this number are offered in a segment-end box
// for a kanji of this stroke total. A kanji has far fewer than 100
// strokes; a larger total (from a hand-edited file) is not offered whole.
int EndChoices(int strokeTotal);

// The texts of the editor for one kanji, as the teacher left them.
struct EditorTexts {
  AnsiString reading;
  AnsiString count;
  AnsiString ends[kEditorRows];
  AnsiString words[kEditorRows];
};

enum class ConfirmOutcome {
  Confirmed,
  NoKanji,          // nothing selected in the registration list
  NoReading,        // the reading is empty
  CountOutOfRange,  // a whole number outside 0..6 in the count box
};

// "確定" for the kanji at `position` (-1: none selected). Refusals store
// nothing. Otherwise the reading, the count, the ends and the words of the
// first count rows are stored in that order; a count or end that is not a
// whole number raises EConvertError and what was stored before stays.
// Then the kanji is appended to ConfirmedKanji.
ConfirmOutcome ConfirmKanji(LessonState& state, int position, const EditorTexts& texts);
