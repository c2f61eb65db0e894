#include "strokecheck/core/WindowPlace.h"

#include <algorithm>
#include <tuple>

namespace strokecheck {

long long CoveredArea(const QRect& frame, const std::vector<QRect>& lesson) {
  long long covered = 0;
  for (const QRect& control : lesson) {
    const QRect under = frame.intersected(control);
    if (!under.isEmpty()) covered += (long long)under.width() * under.height();
  }
  return covered;
}

namespace {

// The places worth trying on a screen for a frame of `size`: against each
// edge of the screen and just beside each control, kept on the screen.
std::vector<QPoint> Candidates(const QRect& screen, QSize size, const std::vector<QRect>& lesson) {
  std::vector<int> xs{screen.left(), screen.right() + 1 - size.width()};
  std::vector<int> ys{screen.top(), screen.bottom() + 1 - size.height()};
  for (const QRect& control : lesson) {
    xs.push_back(control.right() + 1);
    xs.push_back(control.left() - size.width());
    ys.push_back(control.bottom() + 1);
    ys.push_back(control.top() - size.height());
  }
  const int maxX = std::max(screen.left(), screen.right() + 1 - size.width());
  const int maxY = std::max(screen.top(), screen.bottom() + 1 - size.height());
  std::vector<QPoint> points;
  for (int x : xs)
    for (int y : ys) points.emplace_back(std::clamp(x, screen.left(), maxX), std::clamp(y, screen.top(), maxY));
  return points;
}

}  // namespace

QRect FirstWindowPlace(const std::vector<ScreenArea>& screens, const std::vector<QRect>& lesson, QSize wanted,
                       QSize smallest) {
  QRect best;
  // Less covered, then a screen without the lesson, then the wanted size,
  // then lower, then further right.
  std::tuple<long long, bool, bool, int, int> bestScore{};
  bool any = false;
  for (const ScreenArea& screen : screens) {
    for (const QSize size : {wanted, smallest}) {
      const QSize fitted = size.boundedTo(screen.available.size());
      for (const QPoint at : Candidates(screen.available, fitted, lesson)) {
        const QRect frame(at, fitted);
        const auto score = std::make_tuple(screen.holdsTheLesson ? CoveredArea(frame, lesson) : 0,
                                           screen.holdsTheLesson, size != wanted, -frame.top(), -frame.left());
        if (!any || score < bestScore) {
          best = frame;
          bestScore = score;
          any = true;
        }
      }
    }
  }
  return best;
}

}  // namespace strokecheck
