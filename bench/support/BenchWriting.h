#pragma once
// The writing the stroke check's benchmarks judge: a model as a child
// writes it in a 384-pixel box, smaller and wider, off-centre, slanted,
// every point shaken a little.
#include "strokecheck/core/StrokeGeometry.h"

#include <vector>

std::vector<strokecheck::Polyline> BenchChildWriting(std::vector<strokecheck::Polyline> strokes);
