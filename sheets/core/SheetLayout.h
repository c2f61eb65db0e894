#pragma once
// Where everything stands on the printed pages, in millimetres from the
// top left corner of an A4 portrait page. Pure geometry: the painter
// (sheets/SheetPainter.h) only draws into these rectangles.
//
// A kanji takes half a page: the large kanji and what is known of it on
// top, then the 筆順 row (one small square per stroke, wrapped into rows
// of even length when it does not fit one; a kanji of more strokes than
// two rows hold at kOrderSquare gets smaller squares in two rows, and one
// row alone has squares as large as its width allows, up to those of the
// writing rows), the なぞり書き row and the 練習 row. The reading quiz puts up to 12 readings on a page, three across,
// each over an empty square; its answer page has the same places.
#include <QRectF>
#include <vector>

namespace sheets {

inline constexpr double kPageWidth = 210.0;   // A4 portrait, mm
inline constexpr double kPageHeight = 297.0;
inline constexpr double kMargin = 10.0;
inline constexpr double kHeaderHeight = 8.0;  // title line of every page
inline constexpr double kBlockGap = 6.0;      // between the two kanji of a page
inline constexpr int kKanjiPerPage = 2;

inline constexpr double kLargeSquare = 31.0;  // the kanji large
inline constexpr double kLabelHeight = 5.5;   // 筆順, なぞり書き, 練習
inline constexpr double kSectionGap = 2.0;
inline constexpr double kOrderSquare = 15.0;  // 筆順
inline constexpr double kOrderGap = 2.0;
inline constexpr int kMaxOrderRows = 2;       // more strokes than fit: smaller squares
inline constexpr double kWriteSquare = 22.0;  // なぞり書き and 練習
inline constexpr double kWriteGap = 2.0;

inline constexpr int kQuizColumns = 3;
inline constexpr int kQuizRows = 4;
inline constexpr double kQuizSquare = 40.0;
inline constexpr double kQuizTextHeight = 15.0;  // reading and hint over the square
inline constexpr double kQuizIntroHeight = 10.0;  // the line that says what to do
inline constexpr double kQuizScoreHeight = 12.0;  // できた数 at the foot of the page

// The printable area inside the margins, and its header line.
QRectF ContentArea();
QRectF HeaderArea();

// How many squares of `size` with `gap` between them fit across `width`.
int SquaresAcross(double width, double size, double gap);

// The number of squares in each row when `count` squares are set at most
// `perRow` to a row: as few rows as will do, the longer rows first and no
// row more than one longer than another (20 at 12 a row: 10 and 10; 13:
// 7 and 6). No squares, no rows.
std::vector<int> WrapRows(int count, int perRow);

struct KanjiBlockLayout {
  QRectF block;        // the half page
  QRectF large;        // the kanji large, drawn from its model trace
  QRectF info;         // reading, stroke count, segments, marks
  QRectF orderLabel;   // 筆順
  std::vector<QRectF> order;  // one square per stroke, in stroke order
  double orderSquare = 0;     // their size (see above)
  int orderRows = 0;
  QRectF tracingLabel;        // なぞり書き
  std::vector<QRectF> tracing;
  QRectF practiceLabel;       // 練習
  std::vector<QRectF> practice;
};

// The half page `slot` (0 top, 1 bottom) for a kanji of `strokes` strokes.
KanjiBlockLayout LayoutKanjiBlock(int slot, int strokes);

struct QuizCell {
  QRectF number;  // (1), (2) ...
  QRectF text;    // the reading, and the hint under it
  QRectF square;  // to write in (the answer page draws the kanji here)
};

struct QuizPageLayout {
  QRectF intro;
  std::vector<QuizCell> cells;
  QRectF score;  // できた数 ／ n, bottom right, below every cell
};

// The cells of quiz page `page` (0-based) of a quiz of `count` readings.
QuizPageLayout LayoutQuizPage(int page, int count);

// What each printed page holds, in print order.
struct PagePlan {
  enum class Kind { Kanji, Quiz, Answers };
  Kind kind = Kind::Kanji;
  int first = 0;  // kanji (Kanji) or quiz position (Quiz, Answers) of the page's first item
  int count = 0;  // items on the page
  bool operator==(const PagePlan&) const = default;
};

// The kanji pages, two kanji to a page, then, with the quiz, its pages of
// up to 12 readings, then the answer pages. No kanji, no pages.
std::vector<PagePlan> PlanPages(int kanjiCount, bool quiz);

}  // namespace sheets
