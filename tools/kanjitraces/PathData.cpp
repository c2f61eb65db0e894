/*
 * Parses SVG path data into sub-paths made only of cubic pieces. Move-to starts a sub-path; line,
 * horizontal, vertical and close commands become straight cubics; C and S curves are kept as
 * given. PathReader is a cursor over the text that skips spaces and commas and reads command
 * letters and numbers. ParsePathData drives it, tracking the current point, the previous piece's
 * second control and whether that piece was a curve. Malformed input or any other command throws
 * std::invalid_argument with the offset and the whole text.
 */
#include "PathData.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

class PathReader {
 public:
  // The reader keeps only a reference, so the string must outlive it.
  explicit PathReader(const std::string& data) : data_(data) {}

  void SkipSeparators() {
    while (pos_ < data_.size() && (std::isspace(static_cast<unsigned char>(data_[pos_])) || data_[pos_] == ','))
      ++pos_;
  }
  bool AtEnd() {
    SkipSeparators();
    return pos_ >= data_.size();
  }
  // A command letter next (after separators)?
  bool AtCommand() {
    SkipSeparators();
    // 'e' and 'E' are never taken as commands.
    return pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_])) &&
           data_[pos_] != 'e' && data_[pos_] != 'E';
  }
  char Command() {
    SkipSeparators();
    // Callers test AtCommand first, so pos_ is in range here.
    return data_[pos_++];
  }
  bool AtNumber() {
    SkipSeparators();
    if (pos_ >= data_.size()) return false;
    const char c = data_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  // A number: sign, digits with at most one decimal point, an optional
  // exponent. It ends at the first character that cannot continue it, so
  // "3.3-0.74" and "0.5.5" are two numbers each.
  double Number() {
    SkipSeparators();
    const size_t begin = pos_;
    size_t p = pos_;
    if (p < data_.size() && (data_[p] == '-' || data_[p] == '+')) ++p;
    size_t digits = 0;
    while (p < data_.size() && std::isdigit(static_cast<unsigned char>(data_[p]))) ++p, ++digits;
    if (p < data_.size() && data_[p] == '.') {
      ++p;
      while (p < data_.size() && std::isdigit(static_cast<unsigned char>(data_[p]))) ++p, ++digits;
    }
    if (digits == 0) Fail("a number expected");
    // The exponent is taken only when a digit follows its optional sign; in "2e" the number is 2
    // and the 'e' is left behind, which then fails as no command.
    if (p < data_.size() && (data_[p] == 'e' || data_[p] == 'E')) {
      size_t q = p + 1;
      if (q < data_.size() && (data_[q] == '-' || data_[q] == '+')) ++q;
      if (q < data_.size() && std::isdigit(static_cast<unsigned char>(data_[q]))) {
        while (q < data_.size() && std::isdigit(static_cast<unsigned char>(data_[q]))) ++q;
        p = q;
      }
    }
    pos_ = p;
    return ParseAscii(data_.substr(begin, p - begin));
  }
  PathPoint Pair() {
    const double x = Number();
    const double y = Number();
    return {x, y};
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("path data: " + what + " at offset " + std::to_string(pos_) + " in \"" +
                                data_ + "\"");
  }

 private:
  static double ParseAscii(const std::string& text) {
    // from_chars reads the "C" form whatever the locale; it takes no '+'.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    double value = 0;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
  }

  const std::string& data_;
  size_t pos_ = 0;
};

PathPoint Plus(PathPoint a, PathPoint b) { return {a.x + b.x, a.y + b.y}; }

// Controls at one and two thirds make the cubic trace the straight line at even speed: from (0,0)
// to (3,6) gives controls (1,2) and (2,4).
CubicPiece Straight(PathPoint from, PathPoint to) {
  return {from,
          {from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3},
          {from.x + 2 * (to.x - from.x) / 3, from.y + 2 * (to.y - from.y) / 3},
          to};
}

}  // namespace

std::vector<SubPath> ParsePathData(const std::string& data) {
  PathReader in(data);
  std::vector<SubPath> paths;
  PathPoint current;
  PathPoint lastControl;  // second control of the previous curve piece
  bool lastWasCurve = false;
  bool first = true;

  while (!in.AtEnd()) {
    if (!in.AtCommand()) in.Fail("a command letter expected");
    const char command = in.Command();
    // A lower-case first 'm' is read as absolute; the current point is still (0,0) there, so the
    // result is the same.
    const bool relative = std::islower(static_cast<unsigned char>(command)) && !(first && command == 'm');
    const char kind = char(std::toupper(static_cast<unsigned char>(command)));
    // Requiring a move first also ensures paths is non-empty before add or Z uses paths.back().
    if (first && kind != 'M') in.Fail("the path must start with a move-to");
    first = false;

    auto add = [&](const CubicPiece& piece, bool curve) {
      paths.back().pieces.push_back(piece);
      // add advances the current point and records c2 even for straight pieces; lastWasCurve tells
      // S whether that control counts.
      current = piece.p3;
      lastControl = piece.c2;
      lastWasCurve = curve;
    };

    if (kind == 'Z') {
      // Z closes with a straight piece back to the sub-path start, leaves the current point there
      // and takes no coordinates.
      add(Straight(current, paths.back().start), false);
      continue;
    }
    if (!in.AtNumber()) in.Fail("coordinates expected after the command");
    bool firstSet = true;
    // The command repeats while numbers follow, with base taken afresh each time: "l 1 0 1 0" from
    // (0,0) adds pieces to (1,0) and then to (2,0).
    do {
      const PathPoint base = relative ? current : PathPoint{};
      switch (kind) {
        case 'M':
          if (firstSet) {
            current = Plus(base, in.Pair());
            paths.push_back({current, {}});
            lastWasCurve = false;
          } else {
            add(Straight(current, Plus(base, in.Pair())), false);  // implicit line-to
          }
          break;
        case 'L':
          add(Straight(current, Plus(base, in.Pair())), false);
          break;
        case 'H': {
          const double x = in.Number();
          add(Straight(current, {relative ? current.x + x : x, current.y}), false);
          break;
        }
        case 'V': {
          const double y = in.Number();
          add(Straight(current, {current.x, relative ? current.y + y : y}), false);
          break;
        }
        case 'C': {
          const PathPoint c1 = Plus(base, in.Pair());
          const PathPoint c2 = Plus(base, in.Pair());
          const PathPoint end = Plus(base, in.Pair());
          add({current, c1, c2, end}, true);
          break;
        }
        case 'S': {
          // S reflects the previous curve's second control about the current point: current
          // (10,10) and previous control (8,6) give c1 (12,14); after a move or a line, c1 is the
          // current point.
          const PathPoint c1 =
              lastWasCurve ? PathPoint{2 * current.x - lastControl.x, 2 * current.y - lastControl.y} : current;
          const PathPoint c2 = Plus(base, in.Pair());
          const PathPoint end = Plus(base, in.Pair());
          add({current, c1, c2, end}, true);
          break;
        }
        default:
          // Q, T, A and any other letter are refused here.
          in.Fail(std::string("unsupported command '") + command + "'");
      }
      firstSet = false;
    } while (in.AtNumber());
  }
  return paths;
}
