#include "ModelPacing.h"

std::vector<std::vector<TracePoint>> ScaleForPanel(const std::vector<TraceStroke>& trace, int width) {
  const double scale = double(width) / 260;
  std::vector<std::vector<TracePoint>> scaled;
  for (const TraceStroke& stroke : trace) {
    std::vector<TracePoint> points;
    for (const TracePoint& p : stroke) points.push_back({int((p.x / 15) * scale), int((p.y / 15) * scale)});
    scaled.push_back(std::move(points));
  }
  return scaled;
}

std::vector<PacedStroke> PaceModel(const std::vector<TraceStroke>& trace, int width) {
  const int u = width / 260;
  const int b = 10 * u;
  const double t = width / 15;
  TColor pen = clBlack;
  std::vector<PacedStroke> paced;
  for (std::vector<TracePoint>& points : ScaleForPanel(trace, width)) {
    PacedStroke stroke;
    double acc = 0;
    for (size_t j = 1; j < points.size(); ++j) {
      const double dx = points[j].x - points[j - 1].x, dy = points[j].y - points[j - 1].y;
      acc += dx * dx + dy * dy;
      if (acc >= double(u * u)) {
        pen = acc < 0.5 * t ? clRed : acc < t ? clDarkRed : clBlack;
        stroke.pauseMs += acc < t ? int(b + b * (t - acc) / t) : b;
        acc = 0;
      }
      stroke.colours.push_back(pen);
    }
    stroke.points = std::move(points);
    paced.push_back(std::move(stroke));
  }
  return paced;
}
