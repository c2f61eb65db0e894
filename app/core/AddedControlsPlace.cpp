/*
 * Lays out added controls left to right in one row below a rectangle, each centred vertically on
 * the row's tallest control.
 */
#include "app/core/AddedControlsPlace.h"

#include <algorithm>

namespace app {

std::vector<QRect> AddedControlsRow(const QRect& squares, int leftLimit, const std::vector<QSize>& sizes) {
  std::vector<QRect> places;
  int left = std::max(squares.left(), leftLimit);
  const int top = squares.bottom() + 1 + kAddedControlsGap;
  int height = 0;
  for (const QSize& size : sizes) height = std::max(height, size.height());
  for (const QSize& size : sizes) {
    // A control 20 high in a row 30 high sits 5 below the row's top.
    places.emplace_back(QPoint(left, top + (height - size.height()) / 2), size);
    left += size.width() + kAddedControlsGap;
  }
  return places;
}

}  // namespace app
