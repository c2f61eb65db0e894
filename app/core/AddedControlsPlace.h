#pragma once
// Where the controls the lesson screen has beyond its design stand (書字チェック,
// 練習プリント, 成績の推移). They go in one row under the model and writing
// squares, which FormResize centres vertically with half the window's height
// each, so a quarter of the height is always free below them. The row starts
// at the squares' left edge but never left of the right end of the design's
// left-hand column (the lesson and scoring panels, 結果の記録 and its label),
// so at every window size and for either hand it covers neither square nor a
// designed control.
#include <QRect>
#include <QSize>
#include <vector>

namespace app {

// Space between the squares and the row, and between the row's controls.
constexpr int kAddedControlsGap = 8;

// The places of controls of `sizes`, left to right, under `squares` (the
// bounding box of the model panel and the handwriting box), starting no
// further left than `leftLimit`, centred on the row's middle (the row as
// high as its highest control, its top kAddedControlsGap below the
// squares); controls keep their sizes.
std::vector<QRect> AddedControlsRow(const QRect& squares, int leftLimit, const std::vector<QSize>& sizes);

}  // namespace app
