/*
 * Holds the editor's rules over LessonState. It checks typed text and cuts it into two-byte kanji,
 * looks kanji up among the loaded dictionary entries, and collects the selected grade kanji and
 * then the typed ones into the registration with their dictionary segments. It also clamps row and
 * choice counts and stores one kanji's edited texts on confirm. TakeKanji resets what ConfirmKanji
 * then fills and appends to, one kanji at a time.
 */
#include "registration/core/Editor.h"

#include "platform/Convert.h"
#include "platform/Errors.h"

#include <algorithm>

int DictEntryOf(const LessonState& state, const AnsiString& kanji) {
  // A linear scan; with duplicate entries the first one wins.
  for (int e = 0; e < state.DictCount; ++e)
    if (state.DictKanji[e] == kanji) return e;
  return -1;
}

TypedCheck CheckTypedText(const QString& typed) {
  const MissingCharacter missing = FirstCharacterOutsideCp932(typed);
  // Spaces are sought only before the first character CP932 lacks, so whichever fault comes first
  // is the one reported.
  const qsizetype end = missing.at >= 0 ? missing.at : typed.size();
  for (qsizetype i = 0; i < end; ++i)
    if (typed[i].isSpace()) return {TypedFault::Space, typed.mid(i, 1)};
  if (missing.at >= 0) return {TypedFault::OutsideCodePage, typed.mid(missing.at, missing.length)};
  return {};
}

std::vector<AnsiString> CutTypedKanji(const AnsiString& typed) {
  std::vector<AnsiString> pieces;
  // The condition i + 1 < size skips a trailing odd byte: 5 bytes give pieces at 0 and 2, and byte
  // 4 is dropped. Empty text gives no pieces.
  for (size_t i = 0; i + 1 < typed.size(); i += 2) pieces.push_back(typed.substr(i, 2));
  return pieces;
}

namespace {

int CountSelected(const LessonState& state, const GradeItems (&lists)[kGrades]) {
  int count = 0;
  for (int g = 0; g < kGrades; ++g) {
    // Counting stops at the shorter of GradeCount and the list, so the count never indexes past a
    // list; the collection loop throws instead.
    const int scanned = std::min(state.GradeCount[g], int(lists[g].size()));
    for (int i = 0; i < scanned; ++i) count += lists[g][size_t(i)].selected ? 1 : 0;
  }
  return count;
}

void TakeDictionarySegments(LessonState& state, int k) {
  const int e = DictEntryOf(state, state.SelectedKanji[k]);
  if (e < 0) return;  // no entry: the position keeps what it held
  const int count = state.DictSegCount[e];
  state.RegSegCount[k] = count;
  for (int s = 0; s < count; ++s) {
    state.RegSegEnd[k][s] = state.DictSegEnd[e][s];
    state.RegSegWord[k][s] = state.DictSegWord[e][s];
  }
  // The last segment's end becomes the stroke total; with zero segments the earlier total stays.
  if (count >= 1) state.RegStrokeTotal[k] = state.DictSegEnd[e][count - 1];
}

}  // namespace

TakeOutcome TakeKanji(LessonState& state, const GradeItems (&lists)[kGrades], const AnsiString& typed) {
  const std::vector<AnsiString> pieces = CutTypedKanji(typed);
  // Everything is counted before anything is stored, so TooMany changes nothing.
  if (CountSelected(state, lists) + int(pieces.size()) > kMaxKanji) return TakeOutcome::TooMany;

  int collected = 0;
  for (int g = 0; g < kGrades; ++g) {
    for (int i = 0; i < state.GradeCount[g]; ++i) {
      if (i >= int(lists[g].size())) throw EListError(i);
      const ListItem& item = lists[g][size_t(i)];
      if (item.selected) state.SelectedKanji[collected++] = item.text;
    }
  }
  // This is set before the dictionary check, so a NotInDictionary return leaves the listed kanji
  // as the registration.
  state.SelectedCount = collected;

  // Every typed piece is checked before any is appended, so a failure appends none of them.
  for (const AnsiString& piece : pieces)
    if (DictEntryOf(state, piece) < 0) return TakeOutcome::NotInDictionary;
  for (const AnsiString& piece : pieces) state.SelectedKanji[state.SelectedCount++] = piece;

  for (int k = 0; k < state.SelectedCount; ++k) {
    // Readings start empty for every kanji, including ones registered before.
    state.RegReading[k].clear();
    TakeDictionarySegments(state, k);
  }
  // The confirmed list starts over with each take.
  state.ConfirmedKanji.clear();
  return TakeOutcome::Taken;
}

int ShownRows(int segmentCount) { return std::clamp(segmentCount, 0, kEditorRows); }

int EndChoices(int strokeTotal) { return std::clamp(strokeTotal, 0, 99); }

namespace {

// True for a whole number outside 0..6; text that is not a whole number is
// left to the conversion that stores the count.
bool CountOutOfRange(const AnsiString& text) {
  try {
    const int count = StrToInt(text);
    return count < 0 || count > kEditorRows;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

ConfirmOutcome ConfirmKanji(LessonState& state, int position, const EditorTexts& texts) {
  if (position < 0) return ConfirmOutcome::NoKanji;
  if (texts.reading.empty()) return ConfirmOutcome::NoReading;
  // Count text that is not a whole number passes here and fails at StrToInt below, after the
  // reading is stored.
  if (CountOutOfRange(texts.count)) return ConfirmOutcome::CountOutOfRange;

  state.RegReading[position] = texts.reading;
  const int count = StrToInt(texts.count);
  state.RegSegCount[position] = count;
  // An empty or non-numeric end raises here, after the reading and count are stored.
  for (int s = 0; s < count; ++s) state.RegSegEnd[position][s] = StrToInt(texts.ends[s]);
  for (int s = 0; s < count; ++s) state.RegSegWord[position][s] = texts.words[s];
  // A kanji confirmed twice appears twice.
  state.ConfirmedKanji += state.SelectedKanji[position];
  return ConfirmOutcome::Confirmed;
}
