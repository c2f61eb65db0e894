/*
 * Turns a trace into what the model panel draws. ScaleForPanel converts every point to panel
 * pixels, and PaceModel walks each scaled stroke, summing squared steps until the pacing rules
 * pick a new colour and pause.
 */
#include "ModelPacing.h"

#include "model/core/ModelScale.h"
#include "model/core/Pacing.h"

// Both functions use the program's own loading and pacing rules, so what
// the tool shows and measures is what the lesson will draw.

std::vector<std::vector<TracePoint>> ScaleForPanel(const std::vector<TraceStroke>& trace, int width) {
  std::vector<std::vector<TracePoint>> scaled;
  for (const TraceStroke& stroke : trace) {
    std::vector<TracePoint> points;
    // Each coordinate is first divided by kModelUnitsPerPixel into model pixels, then scaled to
    // the panel width by the program's own ScaleModelCoordinate.
    for (const TracePoint& p : stroke)
      points.push_back({ScaleModelCoordinate(p.x / kModelUnitsPerPixel, width),
                        ScaleModelCoordinate(p.y / kModelUnitsPerPixel, width)});
    scaled.push_back(std::move(points));
  }
  return scaled;
}

std::vector<PacedStroke> PaceModel(const std::vector<TraceStroke>& trace, int width) {
  const PaceUnits units = PaceUnitsFor(width);
  // pen lives outside the stroke loop, so a colour chosen late in one stroke carries into the
  // next, while acc restarts at zero for each stroke.
  TColor pen = clBlack;
  std::vector<PacedStroke> paced;
  for (std::vector<TracePoint>& points : ScaleForPanel(trace, width)) {
    PacedStroke stroke;
    double acc = 0;
    for (size_t j = 1; j < points.size(); ++j) {
      acc += SquaredStep(points[j - 1].x, points[j - 1].y, points[j].x, points[j].y);
      if (ColourDue(acc, units)) {
        const PaceChoice choice = ChoosePace(acc, units);
        pen = choice.color;
        stroke.pauseMs += choice.pauseMs;
        acc = 0;
      }
      // One colour per line piece: a stroke of n points gets n − 1 colours, and a one-point stroke
      // gets none.
      stroke.colours.push_back(pen);
    }
    stroke.points = std::move(points);
    paced.push_back(std::move(stroke));
  }
  return paced;
}
