#include "strokecheck/core/FormCheck.h"

#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/FormRelations.h"

#include "strokecheck/core/Thresholds.h"

#include <algorithm>

namespace strokecheck {

std::vector<FormFinding> JudgeForm(const std::vector<Polyline>& modelSamples,
                                   const std::vector<const Polyline*>& written, const Segments& segments) {
  std::vector<FormFinding> findings;
  // A stroke standing elsewhere: its relations to the others say less
  // than where it stands.
  std::vector<bool> elsewhere(modelSamples.size(), false);
  for (size_t s = 0; s < modelSamples.size(); ++s) {
    if (!written[s] || modelSamples[s].empty()) continue;
    const double shift = Distance(MiddleOf(*written[s]), MiddleOf(modelSamples[s]));
    if (shift < limits::kStrokeShift + limits::kStrokeShiftShare * ArcLength(modelSamples[s])) continue;
    elsewhere[s] = true;
    FormFinding finding;
    finding.kind = FormKind::StrokePlace;
    finding.strokes = {int(s) + 1};
    finding.model = FormState::Placed;
    finding.written = FormState::Moved;
    finding.writtenMeasure = shift;
    findings.push_back(finding);
  }
  for (const StrokeRelation& relation : ClearRelations(modelSamples)) {
    const Polyline* first = written[size_t(relation.first)];
    const Polyline* second = written[size_t(relation.second)];
    if (!first || !second || elsewhere[size_t(relation.first)] || elsewhere[size_t(relation.second)]) continue;
    if (auto finding = JudgeRelation(relation, *first, *second)) findings.push_back(*finding);
  }
  const auto parts = ModelParts(modelSamples, segments);
  const auto partFindings = JudgeParts(parts, modelSamples, written);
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
