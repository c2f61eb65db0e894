#pragma once
// A shipped model trace as the program's model loader takes it, and as
// the trace maker writes it: "画数", the stroke count, "点数", then per
// stroke at least two points, every coordinate within the model square,
// and no line after the last point.
#include "handwrite/core/StrokeTrace.h"
#include "model/core/ModelScale.h"
#include "platform/Convert.h"
#include "platform/StringList.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

// The trace of the file at `path`, each part of its layout checked. Raises
// the reader's errors for a file that is no trace at all.
inline std::unique_ptr<StrokeTrace> CheckedModelTrace(const QString& path) {
  TStringList lines;
  lines.LoadFromFile(path);
  auto trace = std::make_unique<StrokeTrace>();
  ReadStrokeTrace(lines, path, trace->x, trace->y, trace->strokeCount, trace->pointCount, 1);
  EXPECT_EQ(lines[0], Ansi("画数"));
  EXPECT_EQ(lines[2], Ansi("点数"));
  EXPECT_GE(trace->strokeCount, 1);
  int linesUsed = 3;
  for (int s = 0; s < trace->strokeCount; ++s) {
    const int points = trace->pointCount[s];
    EXPECT_GE(points, 2) << "stroke " << s + 1;
    linesUsed += 1 + 2 * points;
    for (int j = 0; j < points; ++j)
      for (int c : {trace->x[s][j], trace->y[s][j]})
        EXPECT_TRUE(c >= 0 && c < kModelUnits) << "stroke " << s + 1 << ": " << c;
  }
  EXPECT_EQ(linesUsed, lines.Count()) << "lines after the last point";
  return trace;
}
