/*
 * Paints the practice sheets page by page. PaintSheets asks PlanPages for the page list, then
 * gives each page a header and either up to one block per kanji or a quiz or answer page. Page
 * wraps the one QPainter that everything shares and turns the layout's millimetres into device
 * pixels. Strokes go through the model panel's integer scaling inside a whole-pixel square. Quiz
 * pages and answer pages each keep their own page counter, so answer page i reuses quiz page i's
 * layout and numbering.
 */
#include "sheets/SheetPainter.h"

#include "platform/UiFont.h"

#include "sheets/core/ModelStrokes.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetLayout.h"
#include "sheets/core/StrokeEnds.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace sheets {
namespace {

// Colours of the sheet.
const QColor kInk(0, 0, 0);
// Greys for frames, guides and faint marks; kAccent is the colour of the section labels and the
// header rule.
const QColor kFrame(90, 90, 90);
const QColor kGuide(170, 170, 170);
const QColor kEarlierStrokes(105, 105, 105);  // 筆順: the strokes so far
const QColor kNewStroke(215, 25, 25);         // 筆順: the stroke added
const QColor kTracing(200, 200, 200);         // なぞり書き
const QColor kFaintNumber(150, 150, 150);
const QColor kMuted(110, 110, 110);
const QColor kAccent(30, 80, 160);

// The ring at a stroke's end and the legend's dot and word both take their colour from here, so
// they always match; Plain, which is not marked, falls back to ink.
QColor MarkColour(StrokeEnd kind) {
  switch (kind) {
    case StrokeEnd::Stop: return QColor(0, 100, 210);
    case StrokeEnd::Hook: return QColor(225, 120, 0);
    case StrokeEnd::Sweep: return QColor(0, 150, 80);
    case StrokeEnd::Plain: break;
  }
  return kInk;
}

class Page {
 public:
  // Only the X resolution is read and used for both axes, so pixels are taken as square; at the
  // PDF's 1200 dpi this is 1200 / 25.4 ≈ 47.24 dots per mm.
  explicit Page(QPainter& painter) : p_(painter) {
    dotsPerMm_ = painter.device()->logicalDpiX() / 25.4;
  }

  double Px(double mm) const { return mm * dotsPerMm_; }
  QRectF Px(const QRectF& mm) const { return QRectF(Px(mm.left()), Px(mm.top()), Px(mm.width()), Px(mm.height())); }
  // A square in whole device pixels: the model's scaling is integer.
  QRect SquarePx(const QRectF& mm) const {
    const int side = int(std::lround(Px(mm.width())));
    return QRect(int(std::lround(Px(mm.left()))), int(std::lround(Px(mm.top()))), side, side);
  }

  // Font and pen are set on every call because all the drawing methods share one painter and each
  // leaves its own state behind.
  void Text(const QRectF& mm, const QString& text, double points, int flags = Qt::AlignLeft | Qt::AlignVCenter,
            const QColor& colour = kInk, bool bold = false) {
    p_.setFont(Font(points, bold));
    p_.setPen(colour);
    p_.drawText(Px(mm), flags, text);
  }

  // What the child reads (readings, segment words): the textbook typeface.
  void ChildText(const QRectF& mm, const QString& text, double points, int flags = Qt::AlignLeft | Qt::AlignVCenter,
                 const QColor& colour = kInk) {
    p_.setFont(Font(points, false, TextbookFontFamily()));
    p_.setPen(colour);
    p_.drawText(Px(mm), flags, text);
  }

  // A square to write in: its frame and, with the guide, the dashed cross
  // (十字リーダー) through its middle.
  void Square(const QRectF& mm, bool guide, double frameMm = 0.3) {
    const QRectF r = Px(mm);
    p_.setBrush(Qt::NoBrush);
    if (guide) {
      QPen dashed(kGuide, Px(0.2), Qt::CustomDashLine, Qt::FlatCap);
      dashed.setDashPattern({6, 6});
      p_.setPen(dashed);
      p_.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
      p_.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    }
    p_.setPen(QPen(kFrame, Px(frameMm)));
    p_.drawRect(r);
  }

  // Strokes 0 .. count - 1 of a model in the square, scaled as the model
  // panel scales them, with its pen width; `colourOf` gives each stroke's
  // colour.
  void Strokes(const QRectF& squareMm, const std::vector<ModelStroke>& strokes, int count,
               const std::function<QColor(int)>& colourOf) {
    // Only strokes 0 to count - 1 are drawn, and never more than the model has; PenWidthForSquare
    // is width div 50, so it is 0 below 50 px, which the max raises to 1 (a 709 px square gets a
    // 14 px pen).
    const QRect square = SquarePx(squareMm);
    const int width = square.width();
    for (int s = 0; s < count && s < int(strokes.size()); ++s) {
      QPen pen(colourOf(s), std::max(PenWidthForSquare(width), 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
      p_.setPen(pen);
      QPainterPath path;
      const ModelStroke& stroke = strokes[size_t(s)];
      for (size_t j = 0; j < stroke.size(); ++j) {
        const QPointF point = square.topLeft() + ScaleToSquare(stroke[j], width);
        if (j == 0)
          path.moveTo(point);
        else
          path.lineTo(point);
      }
      // A one-point stroke gets a zero-length segment so that the round cap paints a dot; a bare
      // moveTo would draw nothing.
      if (stroke.size() == 1) path.lineTo(path.currentPosition());
      p_.drawPath(path);
    }
  }

  // Where a stroke's number goes: just before its start, against the
  // direction it sets off in, kept inside the square. Only for a stroke
  // with points.
  QPointF NumberPlace(const QRectF& squareMm, const ModelStroke& stroke, double offsetMm) const {
    // The direction comes from the first point at least 150 file units from the start, so a small
    // wobble at the start cannot set it.
    const QRect square = SquarePx(squareMm);
    const QPointF start = square.topLeft() + ScaleToSquare(stroke.front(), square.width());
    QPointF direction(1, 1);
    for (size_t j = 1; j < stroke.size(); ++j) {
      const QPointF d = QPointF(stroke[j] - stroke.front());
      if (std::hypot(d.x(), d.y()) >= 150) {  // 10 px of the model square
        direction = d / std::hypot(d.x(), d.y());
        break;
      }
    }
    // With no such point the direction stays (1, 1), which is not normalised, so the number sits
    // up and to the left by √2 × the offset.
    QPointF place = start - direction * Px(offsetMm);
    const double inset = Px(offsetMm * 0.6);
    // The clamp needs the square to be wider than twice the inset; for the order squares the inset
    // is 0.6 × 0.11 ≈ 0.066 of the side.
    place.setX(std::clamp(place.x(), square.left() + inset, square.right() - inset));
    place.setY(std::clamp(place.y(), square.top() + inset, square.bottom() - inset));
    return place;
  }

  // A stroke number centred on `centre`, with a white edge so that it
  // stays legible over a line.
  void Number(const QPointF& centre, int number, double points, const QColor& colour) {
    // A path takes the font's size in device pixels.
    QFont font = Font(points, true);
    // For example, 6 pt is 6 × 25.4 / 72 ≈ 2.12 mm, which is about 100 px at 47.24 dots per mm;
    // the minimum of 1 keeps the pixel size valid.
    font.setPixelSize(std::max(1, int(std::lround(Px(points * 25.4 / 72)))));
    const QString text = QString::number(number);
    const QFontMetricsF metrics(font);
    // addText places the baseline at its point, so subtracting the tight box's centre centres the
    // digits' ink itself on `centre`.
    const QRectF box = metrics.tightBoundingRect(text);
    QPainterPath path;
    path.addText(centre - box.center(), font, text);
    p_.setBrush(Qt::NoBrush);
    // The white edge is stroked before the fill, so the fill covers its inner half and only about
    // 0.25 mm of white shows around each digit.
    p_.strokePath(path, QPen(Qt::white, Px(0.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.fillPath(path, colour);
  }

  // Each end that MarkedEnds picks gets a ring of 1.7 mm radius, centred on the last point of its
  // stroke and scaled like the strokes.
  void MarkEnds(const QRectF& squareMm, const std::vector<ModelStroke>& strokes) {
    const QRect square = SquarePx(squareMm);
    for (const EndMark& mark : MarkedEnds(strokes)) {
      const QPointF end = square.topLeft() + ScaleToSquare(strokes[size_t(mark.stroke)].back(), square.width());
      p_.setPen(QPen(MarkColour(mark.kind), Px(0.35)));
      p_.setBrush(Qt::NoBrush);
      p_.drawEllipse(end, Px(1.7), Px(1.7));
    }
  }

  void Line(QPointF fromMm, QPointF toMm, const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) {
    p_.setPen(QPen(colour, Px(widthMm), style));
    p_.drawLine(QPointF(Px(fromMm.x()), Px(fromMm.y())), QPointF(Px(toMm.x()), Px(toMm.y())));
  }

  void Dot(QPointF centreMm, double radiusMm, const QColor& colour) {
    p_.setPen(QPen(colour, Px(0.35)));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPointF(Px(centreMm.x()), Px(centreMm.y())), Px(radiusMm), Px(radiusMm));
  }

  // Measured with the device's own metrics and returned in millimetres, so widths match what is
  // painted at that resolution.
  double TextWidth(const QString& text, double points, bool bold = false) const {
    return QFontMetricsF(Font(points, bold), p_.device()).horizontalAdvance(text) / dotsPerMm_;
  }

 private:
  // Uses the Japanese family unless a family is given; ChildText passes the textbook family.
  static QFont Font(double points, bool bold, const QString& family = JapaneseFontFamily()) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }

  QPainter& p_;
  double dotsPerMm_ = 1;
};

void Header(Page& page, const SheetDocument& doc, const QString& title) {
  const QRectF header = HeaderArea();
  QString left = title;
  if (!doc.childName.isEmpty()) left += QStringLiteral("　%1さん").arg(doc.childName);
  page.Text(header, left, 12, Qt::AlignLeft | Qt::AlignVCenter, kInk, true);
  if (doc.date.isValid())
    page.Text(header, doc.date.toString(QStringLiteral("yyyy年M月d日")), 10, Qt::AlignRight | Qt::AlignVCenter, kMuted);
  page.Line(QPointF(header.left(), header.bottom() - 0.5), QPointF(header.right(), header.bottom() - 0.5), kAccent, 0.4);
}

QString SegmentText(const SheetKanji& k) {
  QStringList parts;
  int first = 1;
  for (const Segment& segment : k.segments) {
    const QString strokes = segment.lastStroke > first ? QStringLiteral("%1〜%2画").arg(first).arg(segment.lastStroke)
                                                        : QStringLiteral("%1画").arg(segment.lastStroke);
    parts << QStringLiteral("「%1」%2").arg(segment.word.isEmpty() ? QStringLiteral("＊") : segment.word, strokes);
    first = segment.lastStroke + 1;
  }
  return parts.join(QStringLiteral("　"));
}

void KanjiBlock(Page& page, const SheetKanji& k, int slot) {
  const int strokes = k.StrokeCount();
  // The layout depends on both the slot on the page and the stroke count, which decides how many
  // order squares there are.
  const KanjiBlockLayout l = LayoutKanjiBlock(slot, strokes);

  // The kanji large, with the marks of its ends.
  page.Square(l.large, true, 0.4);
  page.Strokes(l.large, k.strokes, strokes, [](int) { return kInk; });
  page.MarkEnds(l.large, k.strokes);

  // What is known of it.
  const QRectF info = l.info;
  page.Text(QRectF(info.left(), info.top(), 16, 9), QStringLiteral("読み"), 9, Qt::AlignLeft | Qt::AlignVCenter, kMuted);
  page.ChildText(QRectF(info.left() + 16, info.top() - 1, info.width() - 16, 11), k.reading, 20);
  page.Text(QRectF(info.left(), info.top() + 11, 16, 7), QStringLiteral("画数"), 9, Qt::AlignLeft | Qt::AlignVCenter, kMuted);
  page.Text(QRectF(info.left() + 16, info.top() + 11, 60, 7), QStringLiteral("%1画").arg(strokes), 12);
  page.Text(QRectF(info.left(), info.top() + 18, 16, 7), QStringLiteral("区分"), 9, Qt::AlignLeft | Qt::AlignVCenter, kMuted);
  page.ChildText(QRectF(info.left() + 16, info.top() + 18, info.width() - 16, 7), SegmentText(k), 12);
  // The legend lists only the kinds that occur, always in the order Stop, Hook, Sweep. Each entry
  // moves x on by 4.5 mm for the dot, then the word's width, then a 5 mm gap.
  const std::vector<EndMark> marks = MarkedEnds(k.strokes);
  if (!marks.empty()) {
    double x = info.left() + 16;
    const double y = info.top() + 28.5;
    page.Text(QRectF(info.left(), y - 3, 16, 6), QStringLiteral("しるし"), 9, Qt::AlignLeft | Qt::AlignVCenter, kMuted);
    for (StrokeEnd kind : {StrokeEnd::Stop, StrokeEnd::Hook, StrokeEnd::Sweep}) {
      const auto shown = std::count_if(marks.begin(), marks.end(), [&](const EndMark& m) { return m.kind == kind; });
      if (shown == 0) continue;
      page.Dot(QPointF(x + 1.7, y), 1.7, MarkColour(kind));
      const QString word = EndMarkWord(kind);
      page.Text(QRectF(x + 4.5, y - 3, 20, 6), word, 10, Qt::AlignLeft | Qt::AlignVCenter, MarkColour(kind));
      x += 4.5 + page.TextWidth(word, 10) + 5;
    }
    page.Text(QRectF(x, y - 3, info.right() - x, 6), QStringLiteral("（お手本の書きぶりから）"), 8,
              Qt::AlignLeft | Qt::AlignVCenter, kMuted);
  }

  // 筆順: the strokes so far, the new one in colour with its number.
  page.Text(l.orderLabel, QStringLiteral("「%1」の筆順（全%2画）").arg(k.kanji).arg(strokes), 10, Qt::AlignLeft | Qt::AlignVCenter, kAccent, true);
  // Order square s shows strokes 0..s, with stroke s in red. It gets a number only when stroke s
  // has points, because NumberPlace reads the stroke's first point. The number's offset is 0.11 of
  // the square, 1.65 mm for a 15 mm square, and squares under 12.5 mm stay at 5 pt.
  for (int s = 0; s < int(l.order.size()); ++s) {
    page.Square(l.order[size_t(s)], false, 0.2);
    page.Strokes(l.order[size_t(s)], k.strokes, s + 1, [s](int i) { return i == s ? kNewStroke : kEarlierStrokes; });
    // The number grows with the square: 6 pt in a 15 mm square.
    if (!k.strokes[size_t(s)].empty())
      page.Number(page.NumberPlace(l.order[size_t(s)], k.strokes[size_t(s)], l.orderSquare * 0.11), s + 1,
                  std::max(5.0, l.orderSquare * 0.4), kNewStroke);
  }

  // なぞり書き: the kanji in light grey, numbered faintly in the first square.
  page.Text(l.tracingLabel, QStringLiteral("なぞり書き"), 10, Qt::AlignLeft | Qt::AlignVCenter, kAccent, true);
  // Every tracing square shows the whole kanji in light grey, but only the first one numbers the
  // strokes: 6 pt, 1.8 mm back from each start.
  for (size_t i = 0; i < l.tracing.size(); ++i) {
    page.Square(l.tracing[i], true);
    page.Strokes(l.tracing[i], k.strokes, strokes, [](int) { return kTracing; });
    if (i == 0)
      for (int s = 0; s < strokes; ++s)
        if (!k.strokes[size_t(s)].empty())
          page.Number(page.NumberPlace(l.tracing[i], k.strokes[size_t(s)], 1.8), s + 1, 6, kFaintNumber);
  }

  // 練習: empty squares.
  page.Text(l.practiceLabel, QStringLiteral("練習"), 10, Qt::AlignLeft | Qt::AlignVCenter, kAccent, true);
  for (const QRectF& square : l.practice) page.Square(square, true);
}

// Quiz and answer pages share this function. Cell i shows the kanji at quiz position plan.first +
// i, through quizOrder, and numbers it position + 1. The same position therefore carries the same
// number and kanji on both kinds of page.
void QuizPage(Page& page, const SheetDocument& doc, const PagePlan& plan, int pageIndex) {
  const bool answers = plan.kind == PagePlan::Kind::Answers;
  const int count = int(doc.quizOrder.size());
  const QuizPageLayout l = LayoutQuizPage(pageIndex, count);
  QString intro = answers ? QStringLiteral("こたえ（お手本の字）") : QStringLiteral("読みを見て、□に漢字を書きましょう。");
  if (!answers && doc.options.quizHints) intro += QStringLiteral("「　」は、はじめの部分の名前です。");
  page.Text(l.intro, intro, 11, Qt::AlignLeft | Qt::AlignVCenter, kInk);
  for (int i = 0; i < int(l.cells.size()); ++i) {
    const int position = plan.first + i;
    const SheetKanji& k = doc.kanji[size_t(doc.quizOrder[size_t(position)])];
    const QuizCell& cell = l.cells[size_t(i)];
    page.Text(cell.number, QStringLiteral("(%1)").arg(position + 1), 11, Qt::AlignRight | Qt::AlignTop, kMuted);
    const QString hint = doc.options.quizHints && !answers ? QuizHint(k) : QString();
    // With a hint the reading box shrinks from 13 mm to 8.5 mm, and the hint takes the 5.5 mm line
    // below it.
    const QRectF readingBox(cell.text.left() + 1.5, cell.text.top(), cell.text.width() - 1.5, hint.isEmpty() ? 13 : 8.5);
    page.ChildText(readingBox, k.reading, 15, Qt::AlignLeft | Qt::AlignVCenter);
    if (!hint.isEmpty())
      page.ChildText(QRectF(readingBox.left(), cell.text.top() + 8.5, readingBox.width(), 5.5),
                     QStringLiteral("ヒント %1").arg(hint), 9, Qt::AlignLeft | Qt::AlignVCenter, kMuted);
    page.Square(cell.square, true, 0.4);
    // Answer pages draw the whole model in ink; quiz pages leave the square empty.
    if (answers) page.Strokes(cell.square, k.strokes, k.StrokeCount(), [](int) { return kInk; });
  }
  // The teacher's tally, on the quiz's last page.
  if (!answers && plan.first + plan.count == count) {
    const QString label = QStringLiteral("できた数");
    const QString blank = QStringLiteral("　　　　");
    const QString total = QStringLiteral("／ %1").arg(count);
    page.Text(l.score, label + blank + total, 12, Qt::AlignRight | Qt::AlignVCenter);
    // A line to write the number on, under the blank.
    const double right = l.score.right() - page.TextWidth(total, 12);
    const double left = right - page.TextWidth(blank, 12);
    page.Line(QPointF(left, l.score.bottom() - 2.5), QPointF(right, l.score.bottom() - 2.5), kFrame, 0.3);
  }
}

}  // namespace

// No margins: every layout position is measured from the paper's corner.
void SetUpPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
}

// The painter's begin opens the first page, so newPage is called only before each later page. The
// result of end is returned, so a failure to finish the output also gives false.
bool PaintSheets(QPagedPaintDevice& device, const SheetDocument& document) {
  const std::vector<PagePlan> pages = PlanPages(int(document.kanji.size()), document.options.quiz);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  Page page(painter);
  int quizPage = 0;
  int answerPage = 0;
  bool first = true;
  for (const PagePlan& plan : pages) {
    if (!first) device.newPage();
    first = false;
    switch (plan.kind) {
      case PagePlan::Kind::Kanji:
        Header(page, document, QStringLiteral("漢字の練習"));
        for (int i = 0; i < plan.count; ++i) KanjiBlock(page, document.kanji[size_t(plan.first + i)], i);
        // LayoutKanjiBlock(0, 0) is used only for slot 0's block rectangle; the dashed divider
        // runs half a block gap below it, between the two blocks.
        if (plan.count > 1) {
          const KanjiBlockLayout top = LayoutKanjiBlock(0, 0);
          const double y = top.block.bottom() + kBlockGap / 2;
          page.Line(QPointF(top.block.left(), y), QPointF(top.block.right(), y), kGuide, 0.3, Qt::DashLine);
        }
        break;
      case PagePlan::Kind::Quiz:
        Header(page, document, QStringLiteral("読みのテスト（読み⇒書字）"));
        QuizPage(page, document, plan, quizPage++);
        break;
      case PagePlan::Kind::Answers:
        Header(page, document, QStringLiteral("読みのテスト　こたえ"));
        QuizPage(page, document, plan, answerPage++);
        break;
    }
  }
  return painter.end();
}

}  // namespace sheets
