/*
 * Turns the page constants into millimetre rectangles: the content area under the header, the
 * stacked sections of each kanji's half page, the quiz grid and the sequence of pages.
 * LayoutKanjiBlock walks down its block with a running y. PlanPages says which kind of page comes
 * where, and each planned page is then laid out by LayoutKanjiBlock or LayoutQuizPage.
 */
#include "sheets/core/SheetLayout.h"

#include <algorithm>
#include <cmath>

namespace sheets {
namespace {

constexpr int kQuizPerPage = kQuizColumns * kQuizRows;

// Squares of `size` set in rows under `top`, left-aligned from `left`.
std::vector<QRectF> SquareRows(const std::vector<int>& rows, double left, double top, double size, double gap) {
  std::vector<QRectF> squares;
  double y = top;
  for (int inRow : rows) {
    for (int i = 0; i < inRow; ++i) squares.emplace_back(left + i * (size + gap), y, size, size);
    y += size + gap;
  }
  return squares;
}

// Ceiling division: 5 kanji at 2 a page give 3 pages, and zero or a negative count gives none.
int PagesFor(int count, int perPage) { return count <= 0 ? 0 : (count + perPage - 1) / perPage; }

}  // namespace

QRectF ContentArea() {
  return QRectF(kMargin, kMargin + kHeaderHeight, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin - kHeaderHeight);
}

QRectF HeaderArea() { return QRectF(kMargin, kMargin, kPageWidth - 2 * kMargin, kHeaderHeight); }

int SquaresAcross(double width, double size, double gap) {
  // A row of n squares needs n·size + (n−1)·gap, so n = floor((width + gap)/(size + gap)). The
  // epsilon keeps an exact fit, such as 22 mm squares with 2 mm gaps across 190 mm (192/24 = 8),
  // from rounding down to 7. At least one square is returned even when none fits.
  return std::max(1, int(std::floor((width + gap) / (size + gap) + 1e-9)));
}

std::vector<int> WrapRows(int count, int perRow) {
  if (count <= 0 || perRow <= 0) return {};
  const int rows = (count + perRow - 1) / perRow;
  // Each row gets count / rows, and the first count % rows rows get one more, which puts the
  // longer rows first.
  std::vector<int> counts(size_t(rows), count / rows);
  for (int r = 0; r < count % rows; ++r) ++counts[size_t(r)];
  return counts;
}

KanjiBlockLayout LayoutKanjiBlock(int slot, int strokes) {
  const QRectF content = ContentArea();
  const double blockHeight = (content.height() - kBlockGap) / kKanjiPerPage;
  KanjiBlockLayout l;
  l.block = QRectF(content.left(), content.top() + slot * (blockHeight + kBlockGap), content.width(), blockHeight);
  const double left = l.block.left();
  const double width = l.block.width();
  double y = l.block.top();

  l.large = QRectF(left, y, kLargeSquare, kLargeSquare);
  l.info = QRectF(left + kLargeSquare + 6.0, y, width - kLargeSquare - 6.0, kLargeSquare);
  y += kLargeSquare + kSectionGap;

  l.orderLabel = QRectF(left, y, width, kLabelHeight);
  y += kLabelHeight;
  const int fullSize = SquaresAcross(width, kOrderSquare, kOrderGap);
  // At least as many to a row as fit at full size, and more when two rows would not hold every
  // stroke. Across 190 mm, 11 fit, so 20 strokes wrap as 10 and 10. 23 strokes need 12 a row, and
  // their squares shrink to 192/12 − 2 = 14 mm.
  const int perRow = std::max(fullSize, (strokes + kMaxOrderRows - 1) / kMaxOrderRows);
  const std::vector<int> rows = WrapRows(strokes, perRow);
  // One row has the height of two: its squares grow to the width they
  // share, up to the size of the writing squares.
  const int orderAcross = rows.size() == 1 ? strokes : perRow;
  const double largest = rows.size() == 1 ? kWriteSquare : kOrderSquare;
  l.orderSquare = std::min(largest, (width + kOrderGap) / orderAcross - kOrderGap);
  l.order = SquareRows(rows, left, y, l.orderSquare, kOrderGap);
  l.orderRows = int(rows.size());
  // Space is kept for two full-size rows whatever rows are used, so the writing rows stand at the
  // same height in every block.
  y += kMaxOrderRows * (kOrderSquare + kOrderGap) + kSectionGap - kOrderGap;

  const int across = SquaresAcross(width, kWriteSquare, kWriteGap);
  l.tracingLabel = QRectF(left, y, width, kLabelHeight);
  y += kLabelHeight;
  l.tracing = SquareRows({across}, left, y, kWriteSquare, kWriteGap);
  y += kWriteSquare + kSectionGap;

  l.practiceLabel = QRectF(left, y, width, kLabelHeight);
  y += kLabelHeight;
  l.practice = SquareRows({across}, left, y, kWriteSquare, kWriteGap);
  return l;
}

QuizPageLayout LayoutQuizPage(int page, int count) {
  const QRectF content = ContentArea();
  QuizPageLayout l;
  l.intro = QRectF(content.left(), content.top(), content.width(), kQuizIntroHeight);
  const int first = page * kQuizPerPage;
  // This page holds quiz positions first to first + onPage − 1, and a page past the end gets no
  // cells. With 14 readings, page 1 holds positions 12 and 13.
  const int onPage = std::clamp(count - first, 0, kQuizPerPage);
  l.score = QRectF(content.right() - 70, content.bottom() - kQuizScoreHeight, 70, kQuizScoreHeight);
  const double columnWidth = content.width() / kQuizColumns;
  // Four rows share what the intro and score line leave: (269 − 10 − 12)/4 = 61.75 mm a row, of
  // which a cell uses 15 + 40 = 55.
  const double rowHeight = (content.height() - kQuizIntroHeight - kQuizScoreHeight) / kQuizRows;
  for (int i = 0; i < onPage; ++i) {
    const double cellLeft = content.left() + (i % kQuizColumns) * columnWidth;
    const double cellTop = content.top() + kQuizIntroHeight + (i / kQuizColumns) * rowHeight;
    const double squareLeft = cellLeft + (columnWidth - kQuizSquare) / 2;
    QuizCell cell;
    cell.number = QRectF(cellLeft, cellTop, squareLeft - cellLeft, kQuizTextHeight);
    cell.text = QRectF(squareLeft, cellTop, columnWidth - (squareLeft - cellLeft), kQuizTextHeight);
    cell.square = QRectF(squareLeft, cellTop + kQuizTextHeight, kQuizSquare, kQuizSquare);
    l.cells.push_back(cell);
  }
  return l;
}

std::vector<PagePlan> PlanPages(int kanjiCount, bool quiz) {
  std::vector<PagePlan> pages;
  using Kind = PagePlan::Kind;
  const auto add = [&](Kind kind, int perPage) {
    // Each kind is split into pages from position 0, and the last page takes the remainder. With 5
    // kanji and the quiz, the plan is kanji pages (0,2), (2,2), (4,1), then quiz (0,5), then
    // answers (0,5).
    for (int p = 0; p < PagesFor(kanjiCount, perPage); ++p)
      pages.push_back({kind, p * perPage, std::min(perPage, kanjiCount - p * perPage)});
  };
  add(Kind::Kanji, kKanjiPerPage);
  if (quiz) {
    add(Kind::Quiz, kQuizPerPage);
    add(Kind::Answers, kQuizPerPage);
  }
  return pages;
}

}  // namespace sheets
