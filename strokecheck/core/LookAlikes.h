#pragma once
// Other kanji a writing may be: kanji of as many strokes, each of the
// model stroke's kind in the same order, whose strokes stand otherwise
// (士 for 土, 未 for 末, 入 for 人). A child who writes one of them for the
// model writes its strokes in order, each of the right kind: nothing but
// the form tells them apart, and the form as a whole tells it best. A
// finished writing that lies nearer such a kanji than the model, stroke by
// stroke in its order, is that kanji (FormKind::LooksLike).
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/StrokeGeometry.h"

#include <QString>
#include <optional>
#include <vector>

namespace strokecheck {

// Another kanji's model strokes, in widths of its square; or the model's
// own with one of its parts changed as a child may change it (mirrored,
// moved onto another part's place, or two parts exchanged: PartLookAlikes.h;
// or an end carried on past the stroke it meets: EndLookAlikes.h), which
// the child writes in the model's order too.
struct LookAlike {
  QString kanji;  // the other kanji; empty for the model's own changed
  std::vector<Polyline> strokes;
  // What differs: FormKind::LooksLike for another kanji, else PartMirrored
  // or PartPlace, on `parts` (from 1), or End, an end carried on past the
  // strokes it meets, told by the findings `ends`.
  FormKind change = FormKind::LooksLike;
  std::vector<int> parts;
  // While the child writes, it is told only once this many strokes are
  // written (those of its parts and of a part it is moved onto, or the
  // end's stroke and those it meets); 0: once the writing is finished.
  int strokesNeeded = 0;
  std::vector<FormFinding> ends;
};

// Whether `other` is a look-alike of `model` (both in widths of their
// squares): as many strokes, each, fitted by its number onto the other's,
// of that stroke's kind, both ways round.
bool LooksAlike(const std::vector<Polyline>& model, const std::vector<Polyline>& other);

// A writing taken for a look-alike.
struct LookAlikeMatch {
  int index = -1;             // into the look-alikes
  double modelDistance = 0;   // the strokes' mean squared distance from the model's, by number
  double otherDistance = 0;   // and from the look-alike's
  std::vector<int> strokes;   // model strokes (from 1) that stand as the look-alike's
};

// The look-alike a writing lies nearer than the model (by more than
// kLookAlikeMargin, and nearer than the model's strokes in any order), its strokes
// taken by their numbers, each kanji's box fitted onto the writing's;
// nothing when there is none. A writing of fewer strokes than the model is
// compared with the first strokes of each. `model`: in widths of its
// square; `boxWidth`: the writing's square, 0 when not known.
std::optional<LookAlikeMatch> NearerLookAlike(const std::vector<Polyline>& model, const std::vector<Polyline>& written,
                                           double boxWidth, const std::vector<const LookAlike*>& lookAlikes);

}  // namespace strokecheck
