#pragma once
// One kanji's stroke-order drawing: its strokes in writing order, each with
// its stroke type and centre-line path data.
#include <QString>
#include <string>
#include <vector>

struct SvgStroke {
  std::string type;  // e.g. "㇐", "㇕a", "㇔/㇏" (UTF-8)
  std::string path;  // the path data
};

struct KanjiDrawing {
  QString kanji;
  std::vector<SvgStroke> strokes;
};

// The kanji a drawing file stands for, from its name: five lowercase hex
// digits of the code point and ".svg" ("04f11.svg" is 休). An empty string
// for any other name (variant files and the like).
QString KanjiOfFileName(const QString& fileName);

// Reads the strokes of a drawing file: the <path> elements under the
// stroke-paths group, which must be numbered s1, s2, ... in document order.
// Throws std::runtime_error naming the file when it cannot be read or its
// strokes are out of order.
KanjiDrawing ReadKanjiSvg(const QString& path);
