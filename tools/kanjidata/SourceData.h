#pragma once
// The two sources the shipped catalogue and dictionary are built from:
// KANJIDIC2 (grades, readings, stroke counts) and KanjiVG (strokes and the
// components they belong to).
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

struct KanjiInfo {
  QString literal;
  int grade = 0;        // 1..6 for the elementary-school kanji, else 0
  int strokeCount = 0;  // the first stroke count given
  QStringList on;       // katakana, in dictionary order
  QStringList kun;      // hiragana with '.' before the okurigana, '-' for affixes
};

// Every character of KANJIDIC2 by its literal. Reads the gzip-compressed XML.
std::map<QString, KanjiInfo> ReadKanjidic(const QString& gzPath);

// One node of a KanjiVG drawing: a group (a component, or a group that
// only gives a position) or a stroke.
struct VgNode {
  bool isStroke = false;
  int stroke = 0;     // 1-based stroke number of a stroke
  QString type;       // kvg:type of a stroke, e.g. "㇐a" or "㇔/㇏"
  QString element;    // kvg:element of a group ("" for a position-only group)
  QString original;   // kvg:original
  QString part;       // kvg:part: this group is one piece of a split component
  QString number;     // kvg:number: which of several split components
  QString position;   // kvg:position (left, right, top, bottom, kamae, ...)
  QString radical;    // kvg:radical: "general" for the kanji's usual radical
  std::vector<VgNode> children;

  // Stroke numbers under this node, in document order.
  std::vector<int> Strokes() const;
};

// The top group of a KanjiVG file (the kanji itself). Stroke numbers are
// checked to run 1..N in document order.
VgNode ReadKanjiVg(const QString& svgPath);
// KanjiVG's file name of a character: five lower-case hex digits + ".svg".
QString KanjiVgFileName(const QString& kanji);

// The whole content of a gzip file (throws std::runtime_error).
QByteArray Gunzip(const QString& path);
