/*
 * Looks up a kanji's segment ends and words, first among the registration's selected slots, then
 * among the loaded dictionary's entries. The first slot or entry that matches gives the result,
 * copied out up to kMaxSegments segments. The file variant loads a dictionary into a fresh
 * LessonState built only for this lookup, then reads it the same way.
 */
#include "strokecheck/core/KanjiSegments.h"

#include "platform/StringList.h"
#include "registration/core/Dictionary.h"

#include <algorithm>
#include <memory>

namespace strokecheck {

Segments SegmentsOf(const LessonState& state, const QString& kanji) {
  const AnsiString wanted = ToAnsi(kanji);
  Segments segments;
  // A kanji whose ANSI form comes out empty gets no segments, so it cannot match an unfilled slot.
  if (wanted.empty()) return segments;
  // The registration's slots, as the lesson and the sheets read them.
  const int registered = std::clamp(state.SelectedCount, 0, kMaxKanji);
  // A registered slot counts only when it has segments; a registered kanji with none falls through
  // to the dictionary.
  for (int k = 0; k < registered; ++k)
    if (state.SelectedKanji[k] == wanted && state.RegSegCount[k] > 0) {
      for (int s = 0; s < std::min(state.RegSegCount[k], kMaxSegments); ++s) {
        segments.ends.push_back(state.RegSegEnd[k][s]);
        segments.words << FromAnsi(state.RegSegWord[k][s]);
      }
      return segments;
    }
  // The first matching dictionary entry ends the search, even one with no segments, which gives an
  // empty result.
  for (int e = 0; e < std::min(state.DictCount, kDictCapacity); ++e)
    if (state.DictKanji[e] == wanted) {
      for (int s = 0; s < std::min(state.DictSegCount[e], kMaxSegments); ++s) {
        segments.ends.push_back(state.DictSegEnd[e][s]);
        segments.words << FromAnsi(state.DictSegWord[e][s]);
      }
      return segments;
    }
  return segments;
}

Segments SegmentsFromDictionaryFile(const QString& path, const QString& kanji) {
  TStringList lines;
  lines.LoadFromFile(path);
  auto state = std::make_unique<LessonState>();
  LoadDictionary(*state, lines);
  return SegmentsOf(*state, kanji);
}

}  // namespace strokecheck
