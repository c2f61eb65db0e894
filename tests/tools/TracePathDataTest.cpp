// The stroke paths of the drawings, read as a table of small path strings.
#include "PathData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One row of the parse table: the path text, the start point expected of its single subpath, and
// the cubic pieces expected, each written as start, first control, second control and end.
struct PathCase {
  const char* name;
  const char* data;
  PathPoint start;
  std::vector<CubicPiece> pieces;
};

// Lets gtest print a failing case by its name and path text rather than as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name << ": " << c.data; }

// Straight segments are expected as cubics with controls at one and two thirds, so "M0,0 3,6"
// gives (1,2) and (2,4). For s and S, the first control mirrors the last piece's second control
// about its end: (2,3) about (4,4) gives (6,5).
const PathCase kCases[] = {
    {"absolute curve", "M1,2C3,4,5,6,7,8", {1, 2}, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}},
    {"relative curve", "M10,10c1,1,2,2,3,3", {10, 10}, {{{10, 10}, {11, 11}, {12, 12}, {13, 13}}}},
    {"repeated relative sets, each from the end of the last",
     "M0,0c1,0,2,0,3,0,1,1,2,2,3,3",
     {0, 0},
     {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 0}, {4, 1}, {5, 2}, {6, 3}}}},
    {"repeated absolute sets", "M0,0C1,0,2,0,3,0,4,1,5,2,6,3", {0, 0},
     {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{3, 0}, {4, 1}, {5, 2}, {6, 3}}}},
    {"minus sign separates numbers", "M35,16.5c0.25,1.75,0.25,4.25-0.88,6.8", {35, 16.5},
     {{{35, 16.5}, {35.25, 18.25}, {35.25, 20.75}, {34.12, 23.3}}}},
    {"blanks separate numbers", "M 1 2 C 3 4 5 6 7 8", {1, 2}, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}},
    {"blanks, commas and signs mixed", "M1 2c1 2,3-4 5,6", {1, 2}, {{{1, 2}, {2, 4}, {4, -2}, {6, 8}}}},
    {"a second decimal point starts a number", "M.5.5c.1.2.3.4.5.6", {0.5, 0.5},
     {{{0.5, 0.5}, {0.6, 0.7}, {0.8, 0.9}, {1.0, 1.1}}}},
    {"exponents", "M1e1,2E-1c0,0,0,0,1,1", {10, 0.2}, {{{10, 0.2}, {10, 0.2}, {10, 0.2}, {11, 1.2}}}},
    {"lowercase move-to at the start is absolute", "m5,5c1,0,2,0,3,0", {5, 5},
     {{{5, 5}, {6, 5}, {7, 5}, {8, 5}}}},
    {"s reflects the previous second control", "M0,0c0,1,2,3,4,4s3,1,4,0", {0, 0},
     {{{0, 0}, {0, 1}, {2, 3}, {4, 4}}, {{4, 4}, {6, 5}, {7, 5}, {8, 4}}}},
    {"S reflects the previous second control", "M0,0C0,1,2,3,4,4S7,5,8,4", {0, 0},
     {{{0, 0}, {0, 1}, {2, 3}, {4, 4}}, {{4, 4}, {6, 5}, {7, 5}, {8, 4}}}},
    {"s right after the move-to starts at the current point", "M1,1s2,2,3,3", {1, 1},
     {{{1, 1}, {1, 1}, {3, 3}, {4, 4}}}},
    {"repeated s sets reflect each other", "M0,0s1,1,2,0,1,-1,2,0", {0, 0},
     {{{0, 0}, {0, 0}, {1, 1}, {2, 0}}, {{2, 0}, {3, -1}, {3, -1}, {4, 0}}}},
    {"coordinate pairs after a move-to are straight lines", "M0,0 3,6", {0, 0},
     {{{0, 0}, {1, 2}, {2, 4}, {3, 6}}}},
};

class PathData : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathData, Parses) {
  const PathCase& c = GetParam();
  // Every table case holds one move-to, so exactly one subpath must come back before its points
  // are compared.
  const std::vector<SubPath> paths = ParsePathData(c.data);
  ASSERT_EQ(paths.size(), 1u);
  // A tolerance of 1e-9 rather than equality, because decimal sums such as 35 - 0.88 = 34.12 are
  // not exact in binary floating point.
  EXPECT_NEAR(paths[0].start.x, c.start.x, 1e-9);
  EXPECT_NEAR(paths[0].start.y, c.start.y, 1e-9);
  ASSERT_EQ(paths[0].pieces.size(), c.pieces.size());
  for (size_t i = 0; i < c.pieces.size(); ++i) {
    const CubicPiece& got = paths[0].pieces[i];
    const CubicPiece& want = c.pieces[i];
    // The four points are gathered into arrays so that one loop checks them in order and names the
    // piece and point that differ.
    const PathPoint gotPoints[] = {got.p0, got.c1, got.c2, got.p3};
    const PathPoint wantPoints[] = {want.p0, want.c1, want.c2, want.p3};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(gotPoints[k].x, wantPoints[k].x, 1e-9) << "piece " << i << " point " << k;
      EXPECT_NEAR(gotPoints[k].y, wantPoints[k].y, 1e-9) << "piece " << i << " point " << k;
    }
  }
}

// gtest case names may hold only letters, digits and underscores, so every other byte becomes '_'.
// This includes each byte of a multi-byte character. The cast to unsigned char keeps isalnum
// defined for bytes above 127.
std::string CaseName(const std::string& text) {
  std::string n = text;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Table, PathData, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// A path text that the parser must reject with std::invalid_argument, named for the fault it
// carries.
struct BadPath {
  const char* name;
  const char* data;
};

void PrintTo(const BadPath& c, std::ostream* os) { *os << c.name << ": " << c.data; }

const BadPath kBadPaths[] = {
    {"curve before any move-to", "c1,2,3,4,5,6"},
    {"half a pair", "M1"},
    {"a curve short of numbers", "M1,2c1,2,3"},
    {"a command with no numbers", "M1,2c"},
    {"an unknown command", "M1,2q1,2,3,4"},
    {"a stray character", "M1,2c1,2,3,4,5,6#"},
    {"a lone sign", "M1,-c1,2,3,4,5,6"},
};

class BadPathData : public ::testing::TestWithParam<BadPath> {};

TEST_P(BadPathData, IsRefused) { EXPECT_THROW(ParsePathData(GetParam().data), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(Table, BadPathData, ::testing::ValuesIn(kBadPaths),
                         [](const auto& info) { return CaseName(info.param.name); });

// A second move-to starts a new subpath at its own point rather than continuing the first.
TEST(PathData, EachMoveToStartsAnotherSubpath) {
  const std::vector<SubPath> paths = ParsePathData("M0,0c1,1,2,2,3,3M10,10c1,1,2,2,3,3");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[1].start, (PathPoint{10, 10}));
}

}  // namespace
