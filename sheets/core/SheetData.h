#pragma once
// What a practice sheet is made of, as plain data: each kanji with its
// reading, its segments and the strokes of its model trace, and the
// choices of the teacher (the reading quiz, its hints).
#include <QDate>
#include <QPoint>
#include <QString>
#include <vector>

namespace sheets {

// One stroke of a model trace in the trace file's own units: 1/15 pixel of
// the 260-pixel model square, 0 to 3900 across. Squares on a sheet are
// drawn from these with the model drawing's scaling (ModelStrokes.h).
using ModelStroke = std::vector<QPoint>;

struct Segment {
  int lastStroke = 0;  // 1-based number of the stroke that ends the segment
  QString word;        // the word that names it: にんべん, き
};

struct SheetKanji {
  QString kanji;
  QString reading;  // in hiragana, as registered
  std::vector<Segment> segments;
  std::vector<ModelStroke> strokes;
  int StrokeCount() const { return int(strokes.size()); }
};

struct SheetOptions {
  bool quiz = false;       // a reading quiz page (読み⇒書字) and its answer page
  bool quizHints = false;  // the first segment word beside each reading, as at the aid level 後1区消
};

struct SheetDocument {
  QString childName;  // may be empty
  QDate date;         // printed on every page
  std::vector<SheetKanji> kanji;
  SheetOptions options;
  std::vector<int> quizOrder;  // indexes into kanji, in the quiz's order (QuizOrder.h)
};

}  // namespace sheets
