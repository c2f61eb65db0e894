/*
 * Turns a parsed drawing into integer model-trace points: each stroke's path is scaled from the
 * drawings' square to model pixels, sampled by SampleStroke, then rounded and clamped into model
 * units. TraceLines and ParseTraceLines write and read the trace file's line layout, while
 * TraceFileName and DrawingFiles decide which files take part.
 */
#include "TraceMaker.h"

#include "platform/Convert.h"
#include "platform/StringList.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& kanji, const std::string& what) {
  throw std::runtime_error(kanji.toStdString() + ": " + what);
}

PathPoint ToModelPixels(PathPoint p) {
  constexpr double scale = kModelBase / kViewBox;
  return {p.x * scale, p.y * scale};
}

int ToUnits(double pixels) {
  // Rounds to the nearest unit, then clamps into 0..kModelUnits - 1, so a point sampled past the
  // square's edge lands on its border.
  return std::clamp(int(std::lround(pixels * kModelUnitsPerPixel)), 0, kModelUnits - 1);
}

}  // namespace

SubPath StrokeInModelPixels(const KanjiDrawing& drawing, size_t stroke) {
  std::vector<SubPath> paths = ParsePathData(drawing.strokes.at(stroke).path);
  // A second move-to, or a move-to with no pieces after it, is refused; the message counts strokes
  // from 1.
  if (paths.size() != 1 || paths[0].pieces.empty())
    Fail(drawing.kanji, "stroke " + std::to_string(stroke + 1) + " is not one open path");
  SubPath& path = paths[0];
  path.start = ToModelPixels(path.start);
  for (CubicPiece& piece : path.pieces)
    piece = {ToModelPixels(piece.p0), ToModelPixels(piece.c1), ToModelPixels(piece.c2), ToModelPixels(piece.p3)};
  return path;
}

std::vector<TraceStroke> MakeTrace(const KanjiDrawing& drawing, const SpeedPlan& plan) {
  std::vector<TraceStroke> trace;
  for (size_t s = 0; s < drawing.strokes.size(); ++s) {
    const StrokeStyle style = StyleOfType(drawing.strokes[s].type);
    TraceStroke points;
    for (const PathPoint& p : SampleStroke(StrokeInModelPixels(drawing, s), style, plan))
      points.push_back({ToUnits(p.x), ToUnits(p.y)});
    if (points.size() > size_t(kMaxPoints))
      Fail(drawing.kanji, "stroke " + std::to_string(trace.size() + 1) + " needs " +
                              std::to_string(points.size()) + " points");
    trace.push_back(std::move(points));
  }
  return trace;
}

std::vector<AnsiString> TraceLines(const std::vector<TraceStroke>& trace) {
  std::vector<AnsiString> lines{Ansi("画数"), IntToStr(int(trace.size())), Ansi("点数")};
  for (const TraceStroke& stroke : trace) {
    lines.push_back(IntToStr(int(stroke.size())));
    for (const TracePoint& p : stroke) {
      lines.push_back(IntToStr(p.x));
      lines.push_back(IntToStr(p.y));
    }
  }
  return lines;
}

std::vector<TraceStroke> ParseTraceLines(const std::vector<AnsiString>& lines) {
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  const int strokes = StrToInt(list[1]);
  std::vector<TraceStroke> trace;
  int k = 3;
  for (int s = 0; s < strokes; ++s) {
    // Each stroke is its count line followed by count pairs of x and y lines, so k moves two lines
    // per point.
    const int count = StrToInt(list[k++]);
    TraceStroke stroke;
    for (int j = 0; j < count; ++j, k += 2) stroke.push_back({StrToInt(list[k]), StrToInt(list[k + 1])});
    trace.push_back(std::move(stroke));
  }
  return trace;
}

QString TraceFileName(const QString& kanji) {
  // The kanji must survive a round trip through the ANSI conversion; one with no code page 932
  // form comes back changed.
  if (kanji.isEmpty() || FromAnsi(ToAnsi(kanji)) != kanji)
    Fail(kanji, "cannot be written in code page 932");
  return kanji + ".txt";
}

QStringList DrawingFiles(const QString& folder) {
  QStringList files;
  for (const QString& name : QDir(folder).entryList({"*.svg"}, QDir::Files, QDir::Name))
    if (!KanjiOfFileName(name).isEmpty()) files << name;
  return files;
}
