#pragma once
// What the form check finds: how the strokes stand to each other, and the
// parts of the kanji to each other, where the writing differs from the
// model. Data only; Findings.h says it in words.
#include <QString>
#include <QStringList>
#include <vector>

namespace strokecheck {

// The kanji's segments (parts): the number of the last stroke of each, in
// order, and a word naming each. No segments: the parts are not judged.
struct Segments {
  std::vector<int> ends;
  QStringList words;
  bool Empty() const { return ends.empty(); }
};

enum class FormKind {
  Length,        // which of two strokes of one direction is longer
  End,           // whether a stroke's end passes another stroke or stops at it
  Contact,       // whether two strokes cross, touch or stay apart
  StrokePlace,   // where a stroke stands beside the others
  PartPlace,     // where a part stands beside the others
  PartSize,      // a part's size beside the others
  PartMirrored,  // a part written the other way round, left for right
  LooksLike,     // the whole writing is another kanji of the same strokes
};

// What the model has, and what was written, for one finding.
enum class FormState {
  Longer,      // the first stroke is the longer one
  NotLonger,   // it is as long as the second, or shorter
  SticksOut,   // the first stroke's end passes the second stroke
  StopsAt,     // it ends at or before the second stroke
  Crosses,     // the two strokes cross
  Touches,     // the first stroke's end lies on the second
  Apart,       // the two strokes stay apart
  Placed,      // the part stands where the model's does
  Moved,       // it stands elsewhere
  Sized,       // the part has the model's size
  Larger,      // it is larger
  Smaller,     // it is smaller
  AsModel,     // the part faces as the model's
  Mirrored,    // it is the model's left for right
  ModelKanji,  // the writing is the model's kanji
  OtherKanji,  // it lies nearer another kanji's strokes
};

struct FormFinding {
  FormKind kind = FormKind::Length;
  // Model stroke numbers from 1: the stroke judged, then the one it is
  // judged against (Length, End, Contact); the part's strokes otherwise.
  std::vector<int> strokes;
  bool atStart = false;  // End: the first stroke's start (else its end)
  int part = 0;          // from 1 for the part kinds; 0 otherwise
  QString partWord;      // the part's word, when known
  QString otherKanji;    // LooksLike: the kanji the writing is nearer
  FormState model = FormState::Longer;
  FormState written = FormState::NotLonger;
  // The measure behind the finding, model and written, in widths of the
  // model's square (Length: the ratio of the two strokes' lengths; Part
  // kinds: the part's shift, its size ratio, its mirrored fit; LooksLike:
  // the strokes' mean distance from the model's, and from the other
  // kanji's, by their numbers; its strokes are those that stand as the
  // other kanji's; so too for a part told by the whole writing, when
  // byLookAlike).
  double modelMeasure = 0;
  double writtenMeasure = 0;
  // Told by the whole writing lying nearer the model with the part changed
  // than the model (PartLookAlikes.h), not by the part's own measures.
  bool byLookAlike = false;
  bool operator==(const FormFinding&) const = default;
};

}  // namespace strokecheck
