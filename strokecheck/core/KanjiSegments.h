#pragma once
// Where the kanji's parts come from for the form check: the registration's
// segments when the kanji is registered, else the segment dictionary's.
#include "app/core/LessonState.h"
#include "strokecheck/core/FormFinding.h"

#include <QString>

namespace strokecheck {

// The segments of `kanji` (one kanji) in `state`: the registration's, else
// the loaded dictionary's entry; none when neither has it.
Segments SegmentsOf(const LessonState& state, const QString& kanji);

// The segments of `kanji` in the segment dictionary file at `path`; none
// when it has no entry. Raises the platform's errors for a file that cannot
// be read or is no dictionary (as the dictionary's load does).
Segments SegmentsFromDictionaryFile(const QString& path, const QString& kanji);

}  // namespace strokecheck
