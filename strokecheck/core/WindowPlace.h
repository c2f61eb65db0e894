#pragma once
// Where the 書字チェック window first opens, before the teacher has given it
// a place: where it covers the least of the lesson. A screen without the
// lesson's window covers none of it and is taken first; on the lesson's
// own screen the window goes where the least of the lesson's controls lies
// under it (none, in a free area beside or below them), lower and further
// right first among equals, so that it keeps clear of もどる and はじめ！ at
// the top left. The window keeps its wanted size when that covers no more
// than its smallest size would.
#include <QRect>
#include <QSize>
#include <vector>

namespace strokecheck {

struct ScreenArea {
  QRect available;      // the screen less its task bars
  bool holdsTheLesson;  // the lesson's window is on it
};

// `lesson`: the places of the lesson's controls on the screen, in the
// screens' coordinates. `wanted` and `smallest` are sizes of the window's
// frame. The frame's place is returned.
QRect FirstWindowPlace(const std::vector<ScreenArea>& screens, const std::vector<QRect>& lesson, QSize wanted,
                       QSize smallest);

// How much of `lesson` a frame at `frame` covers, in square pixels.
long long CoveredArea(const QRect& frame, const std::vector<QRect>& lesson);

}  // namespace strokecheck
