#include "Dots.h"

#include <cmath>
#include <numbers>

namespace strokecheck::eval {

namespace {

constexpr double kBox = 3900;
constexpr double kLongestDot = 0.25;     // of the box
constexpr double kStraightDot = 0.9;     // chord / length
constexpr double kLeastFall = 0.34;      // sin of 20°: heading at least that far down
constexpr double kClearStart = 0.04;     // of the box

}  // namespace

std::vector<int> DotsOf(const std::vector<Polyline>& model) {
  std::vector<int> dots;
  for (size_t s = 0; s < model.size(); ++s) {
    const Polyline& stroke = model[s];
    if (stroke.size() < 2) continue;
    const double length = ArcLength(stroke);
    const double chord = Distance(stroke.front(), stroke.back());
    if (length <= 0 || length >= kLongestDot * kBox || chord < kStraightDot * length) continue;
    if (stroke.back().y - stroke.front().y < kLeastFall * chord) continue;
    // Clear of the others but at its end (it may end on the bar below).
    const Polyline samples = Resample(stroke, 24);
    bool clear = true;
    for (size_t other = 0; other < model.size() && clear; ++other)
      for (size_t i = 0; i < 18 && clear && other != s; ++i)
        if (DistanceToLine(samples[i], model[other]) < kClearStart * kBox) clear = false;
    if (clear) dots.push_back(int(s));
  }
  return dots;
}

Polyline TurnedAboutItsMiddle(const Polyline& stroke, double degrees) {
  return TurnedAbout(stroke, MiddleOf(Resample(stroke, 24)), degrees * std::numbers::pi / 180);
}

}  // namespace strokecheck::eval
