#include "Dots.h"

#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/StrokeCheck.h"
#include "strokecheck/core/StrokeShape.h"

#include <cmath>
#include <numbers>

namespace strokecheck::eval {

// The model's dots, by the check's own rule (on the model in widths of its
// square, as the check sees it).
std::vector<int> DotsOf(const std::vector<Polyline>& model) {
  const std::vector<Polyline> unit = InWidthsOfItsSquare({model, kModelFileBoxWidth});
  std::vector<int> dots;
  for (size_t s = 0; s < unit.size(); ++s)
    if (IsDot(unit, s)) dots.push_back(int(s));
  return dots;
}

Polyline TurnedAboutItsMiddle(const Polyline& stroke, double degrees) {
  return TurnedAbout(stroke, MiddleOf(Resample(stroke, 24)), degrees * std::numbers::pi / 180);
}

}  // namespace strokecheck::eval
