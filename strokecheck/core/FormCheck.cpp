#include "strokecheck/core/FormCheck.h"

#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/FormRelations.h"

#include "strokecheck/core/Memo.h"
#include "strokecheck/core/Thresholds.h"

#include <algorithm>

namespace strokecheck {

namespace {

// The parts of the model and segments last judged against, kept: the
// window judges one model at every pen-up.
const std::vector<ModelPart>& PartsOf(const std::vector<Polyline>& modelSamples, const Segments& segments) {
  thread_local LastMade<std::pair<std::vector<Polyline>, std::pair<std::vector<int>, QStringList>>,
                        std::vector<ModelPart>>
      made;
  return made.For({modelSamples, {segments.ends, segments.words}}, [&] { return ModelParts(modelSamples, segments); });
}

}  // namespace

double Looseness(std::vector<double> distances) {
  if (int(distances.size()) < limits::kLoosenessLeastStrokes) return 1;
  // The lower quarter: a few strokes that differ from the model's (the
  // form the check is for) do not make the writing look loose.
  const auto middle = distances.begin() + std::ptrdiff_t(distances.size() / 4);
  std::nth_element(distances.begin(), middle, distances.end());
  return std::clamp(*middle / limits::kChildDistance, limits::kLeastLooseness, 1.0);
}

std::vector<FormFinding> JudgeForm(const std::vector<Polyline>& modelSamples,
                                   const std::vector<const Polyline*>& written, const Segments& segments,
                                   double looseness) {
  std::vector<FormFinding> findings;
  // A stroke standing elsewhere: its relations to the others say less
  // than where it stands.
  std::vector<bool> elsewhere(modelSamples.size(), false);
  const int writtenCount = int(std::count_if(written.begin(), written.end(), [](const Polyline* w) { return w; }));
  for (size_t s = 0; s < modelSamples.size(); ++s) {
    // A stroke's place is judged beside others: a stroke written alone
    // stands where the fit puts it.
    if (!written[s] || modelSamples[s].empty() || writtenCount - 1 < limits::kPlaceLeastOthers) continue;
    const double shift = Distance(MiddleOf(*written[s]), MiddleOf(modelSamples[s]));
    if (shift < looseness * (limits::kStrokeShift + limits::kStrokeShiftShare * ArcLength(modelSamples[s]))) continue;
    elsewhere[s] = true;
    FormFinding finding;
    finding.kind = FormKind::StrokePlace;
    finding.strokes = {int(s) + 1};
    finding.model = FormState::Placed;
    finding.written = FormState::Moved;
    finding.writtenMeasure = shift;
    findings.push_back(finding);
  }
  for (const StrokeRelation& relation : ClearRelationsOf(modelSamples)) {
    const Polyline* first = written[size_t(relation.first)];
    const Polyline* second = written[size_t(relation.second)];
    if (!first || !second) continue;
    // A stroke standing elsewhere: where it stands says more than its
    // relations, but for a crossing undone (a stroke cut short of the one
    // it crossed moves its middle too).
    const bool crossing = relation.kind == FormKind::Contact && relation.model == FormState::Crosses;
    if (!crossing && (elsewhere[size_t(relation.first)] || elsewhere[size_t(relation.second)])) continue;
    if (auto finding = JudgeRelation(relation, *first, *second, looseness)) findings.push_back(*finding);
  }
  const auto& parts = PartsOf(modelSamples, segments);
  const auto partFindings = JudgeParts(parts, modelSamples, written, looseness);
  // A part out of place says it for each of its strokes.
  for (const FormFinding& part : partFindings)
    if (part.kind == FormKind::PartPlace)
      findings.erase(std::remove_if(findings.begin(), findings.end(),
                                    [&](const FormFinding& f) {
                                      return f.kind == FormKind::StrokePlace &&
                                             std::find(part.strokes.begin(), part.strokes.end(), f.strokes[0]) !=
                                                 part.strokes.end();
                                    }),
                     findings.end());
  findings.insert(findings.end(), partFindings.begin(), partFindings.end());
  return findings;
}

}  // namespace strokecheck
