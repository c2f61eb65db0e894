#pragma once
// Model traces made from the stroke-order drawings: each stroke sampled at
// a fixed time step, in the program's stroke trace file format, in units of
// 1/15 pixel of the 260-pixel model square.
#include "KanjiSvg.h"
#include "StrokeSampler.h"
#include "app/core/LessonState.h"
#include "model/core/ModelScale.h"
#include "platform/Ansi.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TracePoint {
  int x = 0;
  int y = 0;
};
using TraceStroke = std::vector<TracePoint>;

// The drawings' 109-unit square maps onto the model square of kModelUnits
// (0..3899): a uniform scale, so the margin the drawings keep around each
// kanji stays and the kanji stays centred.
constexpr double kViewBox = 109.0;

// A stroke's centre line in pixels of the 260-pixel model square. Throws
// std::runtime_error naming the kanji and stroke when it is not one open
// path.
SubPath StrokeInModelPixels(const KanjiDrawing& drawing, size_t stroke);

// The strokes of one drawing as model-trace points, every stroke of the
// kanji (27 kanji have 17 to 20 strokes, more than the program's model
// trace holds: see StrokesOverCapacity). Throws std::runtime_error naming
// the kanji when a stroke is not one open path or needs more points than
// a stroke of the model trace holds.
std::vector<TraceStroke> MakeTrace(const KanjiDrawing& drawing, const SpeedPlan& plan = SpeedPlan());

// True when the trace has more strokes than the program's model trace
// holds (kMaxStrokes).
inline bool StrokesOverCapacity(const std::vector<TraceStroke>& trace) {
  return trace.size() > size_t(kMaxStrokes);
}

// The stroke trace file's lines: "画数", N, "点数", then per stroke its
// point count and an x line and a y line per point.
std::vector<AnsiString> TraceLines(const std::vector<TraceStroke>& trace);

// Reads a stroke trace file's lines back (line 2 the stroke count, strokes
// from line 4), with the platform's integer conversion.
std::vector<TraceStroke> ParseTraceLines(const std::vector<AnsiString>& lines);

// The model trace file's name for a kanji: the kanji and ".txt". Throws
// std::runtime_error when the kanji cannot be written in code page 932,
// since the program could never ask for its file.
QString TraceFileName(const QString& kanji);

// Every drawing "xxxxx.svg" of a folder, in file-name order.
QStringList DrawingFiles(const QString& folder);
