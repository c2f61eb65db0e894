#pragma once
// A picture of a model trace as the program's model drawing leaves it on a
// square panel `width` pixels wide: white, pen width width div 50, every
// piece of line in the speed colour that drawing chooses.
#include "TraceMaker.h"

#include <QImage>

QImage RenderModel(const std::vector<TraceStroke>& trace, int width);
