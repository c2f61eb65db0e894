#pragma once
// The evaluator's form cases: the form the strokes make (FormCheck.h).
//  - real pairs: kanji whose strokes have the same kinds in the same order
//    (土 and 士 ...), kanji B written for model A clean, distorted and as
//    children write: a form finding, and nothing wrong in order,
//    direction or count;
//  - synthetic changes on every kanji where the model has the relation
//    clearly: a length relation flipped, an end that sticks out made to
//    stop short and one that stops made to stick out, a crossing undone, a
//    part moved to where another stands, a part mirrored: that finding, on
//    those strokes or that part, whole and (when found whole) at the
//    pen-up of its later stroke, and never before it;
//  - correct writings: no form finding, whole and at every pen-up.
#include "ChildWriting.h"
#include "Tally.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QString>
#include <functional>
#include <vector>

namespace strokecheck::eval {

struct FormKanji {
  QString kanji;
  std::vector<Polyline> model;  // in the model files' units
  Segments segments;
  std::vector<LookAlike> lookAlikes;
  double boxWidth = 384;
  // The strokes as a child writes them: each stroke moved, scaled,
  // turned and its ends changed (`moved`), then the whole writing
  // distorted (`distorted`).
  std::function<std::vector<Polyline>(Random&, const std::vector<Polyline>&)> moved;
  std::function<std::vector<Polyline>(Random&, const std::vector<Polyline>&)> distorted;
  std::function<Random(int)> randomFor;
  std::vector<Polyline> Written(Random& random, const std::vector<Polyline>& strokes) const {
    const std::vector<Polyline> each = moved(random, strokes);
    return distorted(random, each);
  }
};

// Prints the relations the model makes clear, and its parts.
void PrintRelations(const QString& kanji, const std::vector<Polyline>& model, const Segments& segments);

class FormCases {
 public:
  explicit FormCases(bool neat);
  // The synthetic changes and the correct writings of one kanji.
  void Run(const FormKanji& kanji);
  // The real pairs, `samples` writings of each kind per pair and way.
  void RunPairs(const std::function<bool(const QString&, FormKanji&)>& load, uint64_t seed, int samples);
  std::vector<Tally*> Tallies();

 private:
  Tally correctWhole_{"form: correct writing, no form finding", 0.98};
  Tally correctSoFar_{"form: correct writing, no form finding at any pen-up", 0.98};
  Tally length_{"form: length flipped, found on those strokes", 0.95};
  Tally stopsShort_{"form: end sticking out made to stop short, found", 0.95};
  Tally sticksOut_{"form: end stopping made to stick out, found", 0.95};
  // Made to stick out: whether the written end still passes the other
  // stroke by more than a child's stray past the model's end, after the
  // child's own change of the stroke. Only those are counted above.
  Tally sticksOutStill_{"form: end made to stick out, still out after the child's own change", 0};
  Tally uncrossed_{"form: crossing undone, found on those strokes", 0.95};
  Tally moved_{"form: part moved to where another stands, found", 0.95};
  Tally mirrored_{"form: part mirrored, found on that part", 0.95};
  Tally atPenUp_{"form: in progress, found whole: found at its later stroke's pen-up", 0.95};
  Tally beforePenUp_{"form: in progress, that finding not before that pen-up", 0.98};
  Tally pairsClean_{"form: real pairs written clean, found", 0.95};
  Tally pairsDistorted_{"form: real pairs written distorted, found", 0.95};
  Tally pairsChild_{"form: real pairs written as children write, found", 0.95};
  Tally unexpected_{"form: any form case with an unexpected finding", -0.02};
  bool neat_;
};

}  // namespace strokecheck::eval
