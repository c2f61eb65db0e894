#pragma once
// The path data of one stroke centre line, as the stroke-order drawings
// write it: a move-to followed by cubic Bézier pieces.
#include <string>
#include <vector>

struct PathPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// One cubic piece in absolute coordinates: from p0 with controls c1 and c2
// to p3.
struct CubicPiece {
  PathPoint p0, c1, c2, p3;
  friend bool operator==(const CubicPiece&, const CubicPiece&) = default;
};

// One open subpath: where the pen goes down and the pieces that follow.
struct SubPath {
  PathPoint start;
  std::vector<CubicPiece> pieces;
};

// Parses path data with the commands M m C c S s L l H h V v Z z.
// Numbers may be separated by commas, blanks, a sign or a second decimal
// point; a command letter may be followed by several coordinate sets.
// Lowercase commands are relative to the current point, except a lowercase
// move-to at the very start, which is absolute. S and s reflect the second
// control point of the previous C/c/S/s piece about the current point (the
// current point itself after any other command). Straight lines become
// cubic pieces with controls at a third and two thirds of the way; Z closes
// back to the subpath's start the same way. Throws std::invalid_argument
// with the position on malformed data.
std::vector<SubPath> ParsePathData(const std::string& data);
