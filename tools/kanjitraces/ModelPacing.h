#pragma once
// What the program's model drawing makes of a trace on a model panel of a
// given width: the trace loaded and scaled as the program loads it, each
// piece of line coloured by its squared step and the pauses between.
// Used to look at the traces (render) and to measure them (stats).
#include "TraceMaker.h"
#include "platform/Colors.h"

#include <vector>

struct PacedStroke {
  std::vector<TracePoint> points;  // in panel pixels
  std::vector<TColor> colours;     // colours[j - 1]: colour of the line to point j
  int pauseMs = 0;                 // pauses inside the stroke
};

// The model loaded for a panel `width` pixels wide: a file coordinate c
// becomes trunc((c div 15) * width / 260).
std::vector<std::vector<TracePoint>> ScaleForPanel(const std::vector<TraceStroke>& trace, int width);

// The drawing of all strokes on a panel of that width: a colour is chosen
// each time the squared steps summed since the last choice reach u², red
// under t/2, dark red under t, else black, with a pause of b ms plus up to
// b more for short steps (u = width div 260, b = 10u, t = width div 15).
// The pen starts black and keeps its colour from one stroke to the next.
// Every stroke is also preceded by a 400 ms pause, not counted here.
std::vector<PacedStroke> PaceModel(const std::vector<TraceStroke>& trace, int width);
