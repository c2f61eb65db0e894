#pragma once
// The division of a kanji into segments (consecutive stroke runs) and the
// word a child says for each segment.
#include "SourceData.h"

#include <QString>
#include <map>
#include <set>
#include <vector>

enum class WordSource {
  Table,    // the hand-made name table (radical names, chosen readings)
  Reading,  // a reading of the component from KANJIDIC2
  Shape,    // the shapes of the segment's strokes (てん, よこ, おれ, ...)
};

struct Segment {
  int end = 0;  // number of the segment's last stroke
  QString word;
  WordSource source = WordSource::Shape;
  QString component;  // the named component, as a name-table key ("" for shapes)
};

// Hand-made names of components. A key is the component, optionally with
// KanjiVG's original form in brackets and a position after '@':
// "亻", "月(肉)", "木@left". Lines "key<TAB>name"; '#' starts a comment.
class NameTable {
 public:
  // Reads the table (throws std::runtime_error for a malformed line).
  static NameTable Load(const QString& path);
  void Add(const QString& key, const QString& name);
  // The name under `key`, or null.
  const QString* Find(const QString& key) const;
  // Keys that no lookup has found so far, for keeping the table tidy.
  std::vector<QString> UnusedKeys() const;
  int Size() const { return int(names_.size()); }

 private:
  std::map<QString, QString> names_;
  mutable std::set<QString> used_;
};

// The word for the shape of one stroke of KanjiVG type `type`.
QString StrokeShapeWord(const QString& type);

class Segmenter {
 public:
  Segmenter(const NameTable& names, const std::map<QString, KanjiInfo>& kanjidic)
      : names_(names), kanjidic_(kanjidic) {}

  // Segments of the kanji drawn by `root`: one to six, rising ends, the
  // last at the kanji's last stroke, every word a non-empty kana word.
  std::vector<Segment> Split(const VgNode& root) const;

  // The name of a component group: from the table, else from a reading.
  // False when neither has one.
  bool NameOf(const VgNode& group, Segment& segment) const;

 private:
  const NameTable& names_;
  const std::map<QString, KanjiInfo>& kanjidic_;
};

// How many segments a kanji of `strokes` strokes aims at when its strokes
// are free to be grouped: one up to three strokes, then one per three
// strokes, at least two and at most six.
int TargetSegments(int strokes);
