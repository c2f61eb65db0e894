/*
 * Draws the model trace, as PaceModel paces it for this width, onto a white square image, each
 * line piece in the colour PaceModel chose for it.
 */
#include "Render.h"

#include "ModelPacing.h"
#include "platform/Canvas.h"

QImage RenderModel(const std::vector<TraceStroke>& trace, int width) {
  QImage image(width, width, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas(&image);
  canvas.Pen.Width = width / 50;
  for (const PacedStroke& stroke : PaceModel(trace, width)) {
    if (stroke.points.empty()) continue;
    canvas.MoveTo(stroke.points[0].x, stroke.points[0].y);
    for (size_t j = 1; j < stroke.points.size(); ++j) {
      // colours[j - 1] belongs to the piece that ends at point j.
      canvas.Pen.Color = stroke.colours[j - 1];
      canvas.LineTo(stroke.points[j].x, stroke.points[j].y);
    }
  }
  return image;
}
