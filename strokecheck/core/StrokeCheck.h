#pragma once
// The stroke check: a child's writing of a kanji compared with the model
// trace, stroke by stroke. It tells the teacher which strokes were written
// in the wrong order or direction, which are missing, extra, joined into
// one or split in two, and which are of another form than the model's. It
// never scores: it is a hint for the teacher's eye.
//
// How it works:
// 1. The model is measured in widths of its own square (0 to 1). The
//    writing is fitted onto it (WritingFit.h), then strokes are assigned
//    and the fit refined on the matched strokes (StrokeAssignment.h).
// 2. Each assigned stroke is judged: order (is it out of the longest run of
//    strokes written in model order?), direction (does it fit the model
//    better run backwards? never for a dot) and form (StrokeShape.h: the
//    stroke's own form, apart from where it lies and how large it is).
// 3. A writing still being written is judged on the strokes so far: the
//    k-th stroke is expected to be model stroke k (or a joined run from
//    there); nothing is missing yet, and the fit starts from the square the
//    child writes in and the extent of the model strokes written so far,
//    never stretching a half-written kanji over the whole square.
// 4. The form the strokes make together (FormCheck.h): lengths, ends that
//    pass another stroke or stop at it, strokes crossing, touching or apart,
//    where a stroke and each part of the kanji stand; unless only the order
//    is judged.
// The verdict holds no words: Findings.h says it for the teacher. Every
// threshold is in Thresholds.h.
#include "strokecheck/core/FormCheck.h"
#include "strokecheck/core/FormFinding.h"
#include "strokecheck/core/StrokeGeometry.h"
#include "strokecheck/core/Thresholds.h"

#include <vector>

namespace strokecheck {

// Strokes as point lists, in the pixels of the square they were drawn in.
struct Writing {
  std::vector<Polyline> strokes;
  double boxWidth = 0;  // width of that square; 0 (or below 1) when not known
};

// Whether the child has finished writing.
enum class Stage {
  Complete,    // judged whole: missing strokes and the stroke count count
  InProgress,  // the strokes so far: nothing missing yet
};

// The verdict on one written stroke.
struct WrittenStroke {
  int number = 0;                 // place in the writing order, from 1
  std::vector<int> modelStrokes;  // model numbers from 1: one, a joined run, or none (extra)
  bool wrongOrder = false;
  bool reversed = false;
  bool shapeOff = false;  // another kind of stroke than the model's
  double distance = 0;    // mean distance from the model curve after fitting; 0 when extra
  double form = 0;        // distance of the own forms, as a share of the model stroke's size
  double bend = 0;        // how much more (or less) than the model it strays from its chord
};

// One model stroke written as several written strokes (in two pieces, or
// gone over twice).
struct SplitStroke {
  int modelStroke = 0;
  std::vector<int> writtenStrokes;
  bool goneOverTwice = false;  // each piece covers the whole stroke
};

struct StrokeCheck {
  Stage stage = Stage::Complete;
  int modelStrokeCount = 0;
  int writtenStrokeCount = 0;
  std::vector<WrittenStroke> written;
  std::vector<int> missing;  // model numbers; empty while in progress
  std::vector<int> extra;    // written numbers
  std::vector<SplitStroke> split;
  // The form the strokes make together (FormCheck.h), when it was judged.
  bool formJudged = false;
  std::vector<FormFinding> form;
  double formLooseness = 1;  // how closely it was judged (FormCheck.h's Looseness)
  // Where the writing was fitted: box pixels to widths of the model's
  // square (the model itself is divided by its box width).
  AffineMap writingToModel;

  bool InProgress() const { return stage == Stage::InProgress; }
  // Whether the stroke count differs from the model's (never in progress).
  bool CountDiffers() const;
  // Whether anything is wrong in order, direction or count: strokes out
  // of order, reversed, joined, split, missing or extra.
  bool HasStrokeMistakes() const;
  // No finding at all: order, direction, count, each stroke's form and
  // (when judged) the form the strokes make as the model's.
  bool AllGood() const;
  // The model numbers of each joined run, in order.
  std::vector<std::vector<int>> JoinedRuns() const;
};

// The model's strokes in widths of its square (0 to 1), as the check and
// its drawings measure them; a model of unknown box width is measured by
// its own extent.
std::vector<Polyline> InWidthsOfItsSquare(const Writing& model);

// The check of `written` against `model`. Either may be empty; strokes
// without a point are no strokes. A writing in progress with as many
// strokes as the model (or more) is judged complete.
// `form` says whether the form the strokes make is judged, and the parts.
StrokeCheck CheckWriting(const Writing& model, const Writing& written, Stage stage = Stage::Complete,
                         const FormOptions& form = {});

}  // namespace strokecheck
