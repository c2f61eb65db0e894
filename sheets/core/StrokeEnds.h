#pragma once
// How a stroke ends, read from the pace of its model trace, and which ends
// a sheet marks with とめ, はね or はらい.
//
// The points of a model trace are samples at a fixed time step, so the
// length of a step is the pen's speed (measured here in pixels of the
// 260-pixel model square per step). The traces are paced like a hand:
// the pen comes down slowly (about 1.2), cruises at 2.6 to 6, brakes to
// about 1.1 into a stopped end, keeps its speed to the end of a sweep, and
// for a hook brakes at the turn and flicks out fast. So, with the mean of
// the last two steps as the end speed:
//   とめ (Stop)    the end speed is at most kStopEndSpeed;
//   はらい (Sweep) the end speed is at least kFastEndSpeed and the pen never
//                  braked to kStopEndSpeed after first reaching that speed;
//   はね (Hook)    the end is as fast, but the pen braked to kStopEndSpeed
//                  at a turn less than kHookFlickLength before the end (the
//                  turn before the flick: 12 to 27 px in the shipped
//                  traces, where a sweep that turns a corner, as in the
//                  second stroke of 水, runs on for 50 px and more);
//   nothing        an end between the two speeds, or a stroke of fewer
//                  than three points.
// Every sweep and hook is marked. A stop is marked only where a child is
// apt to sweep or flick instead: a stroke at least kMarkedStopLength long
// whose end heads downward (within 45° of straight down). Stopped bars and
// dots, the ends of most strokes, are not marked, so a 20-stroke kanji
// keeps a mark on the ends that matter and not on every stroke.
#include "sheets/core/SheetData.h"

namespace sheets {

inline constexpr double kStopEndSpeed = 1.8;       // px of the 260 square per step
inline constexpr double kFastEndSpeed = 2.5;       // px per step
inline constexpr double kMarkedStopLength = 60.0;  // px of the 260 square
inline constexpr double kHookFlickLength = 40.0;   // px of the 260 square
inline constexpr int kEndSteps = 2;                // steps averaged for the end speed
inline constexpr int kEndDirectionSteps = 3;       // steps that give the end's direction

enum class StrokeEnd { Plain, Stop, Hook, Sweep };

StrokeEnd ClassifyStrokeEnd(const ModelStroke& stroke);

struct EndMark {
  int stroke = 0;  // 0-based
  StrokeEnd kind = StrokeEnd::Plain;
  bool operator==(const EndMark&) const = default;
};

// The ends a sheet marks, in stroke order.
std::vector<EndMark> MarkedEnds(const std::vector<ModelStroke>& strokes);

// The word of a mark: とめ, はね, はらい (empty for Plain).
QString EndMarkWord(StrokeEnd kind);

}  // namespace sheets
