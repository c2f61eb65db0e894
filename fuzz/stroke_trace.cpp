// Stroke trace files, read as responses (divisor 1) and as models (divisor
// 15, then scaled to the model box at several widths). Any file either reads
// or raises one of the program's errors with the counts within the arrays.
// A response trace that reads is written as the program writes it and read
// again to the same strokes; a model whose points lie in the 0..3900 square
// lands inside the box.
#include "FuzzInput.h"
#include "handwrite/core/StrokeTrace.h"
#include "model/core/ModelScale.h"

#include <algorithm>

namespace {

// Reads `lines` into `trace`; false when an error was raised.
bool Read(const TStringList& lines, StrokeTrace& trace, int divisor) {
  trace.strokeCount = 0;
  std::fill(std::begin(trace.pointCount), std::end(trace.pointCount), 0);
  bool read = true;
  try {
    ReadStrokeTrace(lines, QStringLiteral("fuzz.txt"), trace.x, trace.y, trace.strokeCount,
                    trace.pointCount, divisor);
  } catch (const EPlatformError&) {
    read = false;
  }
  FUZZ_CHECK(trace.strokeCount >= 0 && trace.strokeCount <= kMaxStrokes);
  for (int s = 0; s < trace.strokeCount; ++s)
    FUZZ_CHECK(trace.pointCount[s] >= 0 && trace.pointCount[s] <= kMaxPoints);
  return read;
}

bool SameStrokes(const StrokeTrace& a, const StrokeTrace& b) {
  if (a.strokeCount != b.strokeCount) return false;
  for (int s = 0; s < a.strokeCount; ++s) {
    if (a.pointCount[s] != b.pointCount[s]) return false;
    for (int j = 0; j < a.pointCount[s]; ++j)
      if (a.x[s][j] != b.x[s][j] || a.y[s][j] != b.y[s][j]) return false;
  }
  return true;
}

// Widths of the model box: none, one pixel, the traces' own square, a
// large box and the widest a widget can be.
constexpr int kWidths[] = {0, 1, 260, 384, 16777215};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static StrokeTrace response, reread, model, scaled;
  const TStringList lines = FuzzLines(FuzzBytes(data, size));

  if (Read(lines, response, 1)) {
    TStringList written;
    WriteStrokeTrace(written, response.x, response.y, response.strokeCount, response.pointCount);
    FUZZ_CHECK(Read(FuzzLines(JoinFileText(written.Items())), reread, 1));
    FUZZ_CHECK(SameStrokes(response, reread));
  }

  if (!Read(lines, model, kModelUnitsPerPixel)) return 0;
  bool inSquare = true;
  for (int s = 0; s < model.strokeCount; ++s)
    for (int j = 0; j < model.pointCount[s]; ++j)
      inSquare = inSquare && model.x[s][j] >= 0 && model.x[s][j] <= kModelBase &&
                 model.y[s][j] >= 0 && model.y[s][j] <= kModelBase;
  for (int width : kWidths) {
    scaled.strokeCount = model.strokeCount;
    for (int s = 0; s < model.strokeCount; ++s) {
      scaled.pointCount[s] = model.pointCount[s];
      std::copy_n(model.x[s], model.pointCount[s], scaled.x[s]);
      std::copy_n(model.y[s], model.pointCount[s], scaled.y[s]);
    }
    ScaleModelTrace(scaled.x, scaled.y, scaled.strokeCount, scaled.pointCount, width);
    if (!inSquare) continue;
    for (int s = 0; s < scaled.strokeCount; ++s)
      for (int j = 0; j < scaled.pointCount[s]; ++j) {
        FUZZ_CHECK(scaled.x[s][j] >= 0 && scaled.x[s][j] <= width);
        FUZZ_CHECK(scaled.y[s][j] >= 0 && scaled.y[s][j] <= width);
      }
  }
  return 0;
}
