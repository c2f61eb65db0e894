#pragma once
// Model traces are made for a square 260 pixels wide, in units of 1/15
// pixel (0 to 3900 across). Loading divides each coordinate by 15 and then
// scales it to the width of the model paint box.
#include "app/core/LessonState.h"

constexpr int kModelBase = 260;       // width of the square the traces are made for
constexpr int kModelUnitsPerPixel = 15;
// The width of that square in the files' own units: coordinates 0 .. 3899.
constexpr int kModelUnits = kModelBase * kModelUnitsPerPixel;

// trunc(c × width / 260) for a coordinate c already divided by 15, in exact
// integer arithmetic.
int ScaleModelCoordinate(int c, int width);

// Scales every point of strokes 0 .. strokeCount - 1 in place.
void ScaleModelTrace(int x[][kMaxPoints], int y[][kMaxPoints], int strokeCount,
                     const int pointCount[], int width);
