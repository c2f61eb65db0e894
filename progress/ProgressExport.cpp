/*
 * Writes a child's progress as a PDF report, and the per-kanji table as CSV, each through a
 * QSaveFile that replaces the target only on commit. ReportPainter keeps a vertical cursor in
 * device pixels on the writer's viewport. Before each block (a line, the chart, a table row) it
 * checks for room and starts a new PDF page when the block would run past the bottom.
 * WriteProgressPdf drives it from top to bottom: title, child, period, chart, practice
 * suggestions, then the table with its headings repeated on each page. Table widths and headings
 * come from the model's header roles, not from fixed column numbers.
 */
#include "progress/ProgressExport.h"

#include "progress/ProgressChart.h"
#include "progress/core/ChartGrouping.h"
#include "platform/UiFont.h"
#include "progress/core/ProgressTableModel.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace progress {

namespace {

using Kind = ProgressTableModel::ColumnKind;

// The model reports each column's kind as an int under ColumnKindRole; it is cast straight back to
// the enum.
Kind KindOf(const QAbstractItemModel& model, int column) {
  return Kind(model.headerData(column, Qt::Horizontal, ProgressTableModel::ColumnKindRole).toInt());
}

// Relative widths on the page, by what a column holds.
qreal PageWidthOf(Kind kind) {
  switch (kind) {
    case Kind::Kanji: return 1.3;
    case Kind::Tally: return 0.78;
    case Kind::LastPractised: return 2.4;
    case Kind::Recent: return 3.6;
  }
  // Any value outside the four listed kinds gets weight 1.
  return 1;
}

// An invalid first date stands for "no lessons" and gives the placeholder text; otherwise the text
// is the first and last dates plus the number of lessons.
QString PeriodText(const ChildProgress& progress) {
  const Period period = PeriodOf(progress);
  if (!period.first.isValid()) return QStringLiteral("結果がありません");
  const QString format = QStringLiteral("yyyy年M月d日");
  return QStringLiteral("%1～%2（%3回の記録）")
      .arg(period.first.toString(format), period.last.toString(format))
      .arg(progress.lessons.size());
}

// Lays the report out page by page in device pixels.
class ReportPainter {
 public:
  ReportPainter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
    // The viewport is the drawable page in device pixels; every page has the same size, so it is
    // read once, and y_ starts at the top of the first page.
    page_ = painter_.viewport();
    y_ = 0;
  }

  void SetFont(qreal points, bool bold = false) {
    // Each call builds a fresh font, so a bold heading does not leave later lines bold.
    QFont font(JapaneseFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
  }
  qreal LineHeight() const { return QFontMetricsF(painter_.font()).height(); }

  void Line(const QString& text, qreal points, bool bold = false) {
    // The font is set before NeedRoom because LineHeight measures the current font.
    SetFont(points, bold);
    NeedRoom(LineHeight());
    painter_.drawText(QRectF(0, y_, page_.width(), LineHeight()), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += LineHeight() * 1.15;
  }

  // Measured in the last font set, so a gap after an 11-point heading is taller than one after
  // 9-point text.
  void Gap(qreal lines) { y_ += LineHeight() * lines; }

  void Chart(const std::vector<LessonTally>& lessons) {
    SetFont(8);
    // Height is 45% of the page width; for example, a 2000-pixel-wide page gives a 900-pixel
    // chart, followed by one 8-point line of space.
    const qreal height = page_.width() * 0.45;
    NeedRoom(height);
    PaintProgressChart(painter_, QRectF(0, y_, page_.width(), height), lessons);
    y_ += height + LineHeight();
  }

  // The table model as it stands, headings on every page: a group heading
  // (the task type) over the columns that share it, the part under it; a
  // column without a group has one heading over both rows.
  void Table(const QAbstractItemModel& model) {
    SetFont(7.5);
    const qreal row = LineHeight() * 1.35;
    const int columns = model.columnCount();
    std::vector<qreal> widths;
    qreal total = 0;
    // emplace_back returns the new element, so each weight is stored and summed in one step. For
    // example, weights 1.3 + 0.78 + 0.78 + 3.6 = 6.46 on a 2000-pixel page give the kanji column
    // about 402 pixels.
    for (int c = 0; c < columns; ++c) total += widths.emplace_back(PageWidthOf(KindOf(model, c)));
    for (qreal& w : widths) w *= page_.width() / total;
    const auto heading = [&](int c, int role) { return model.headerData(c, Qt::Horizontal, role).toString(); };

    const auto header = [&] {
      // Room for both heading rows plus one data row, so a heading is never left alone at the
      // bottom of a page.
      NeedRoom(row * 3);
      const qreal top = y_;
      painter_.fillRect(QRectF(0, top, page_.width(), row * 2), QColor(235, 235, 235));
      const auto cell = [&](const QRectF& box, const QString& text) {
        painter_.setPen(QPen(QColor(150, 150, 150), 1));
        painter_.drawRect(box);
        painter_.setPen(Qt::black);
        painter_.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
      };
      qreal x = 0;
      // c advances inside the body: by one for a column without a group, or past the whole run of
      // adjacent columns that share a group title.
      for (int c = 0; c < columns;) {
        const QString group = heading(c, ProgressTableModel::GroupTitleRole);
        if (group.isEmpty()) {
          cell(QRectF(x, top, widths[size_t(c)], row * 2), heading(c, ProgressTableModel::PartTitleRole));
          x += widths[size_t(c++)];
          continue;
        }
        const qreal groupLeft = x;
        // Only adjacent columns merge; the same title further along starts a separate group cell.
        for (; c < columns && heading(c, ProgressTableModel::GroupTitleRole) == group; ++c) {
          cell(QRectF(x, top + row, widths[size_t(c)], row), heading(c, ProgressTableModel::PartTitleRole));
          x += widths[size_t(c)];
        }
        // The group cell is drawn last, over the summed widths of its parts, on the upper heading
        // row.
        cell(QRectF(groupLeft, top, x - groupLeft, row), group);
      }
      y_ += row * 2;
    };
    header();
    for (int r = 0; r < model.rowCount(); ++r) {
      // The break is checked per row, before drawing it. On the new page y_ is 0, so the header's
      // own NeedRoom does not break again.
      if (y_ + row > page_.height()) {
        NewPage();
        SetFont(7.5);
        header();
      }
      qreal x = 0;
      for (int c = 0; c < columns; ++c) {
        const QRectF box(x, y_, widths[size_t(c)], row);
        painter_.setPen(QPen(QColor(150, 150, 150), 1));
        painter_.drawRect(box);
        painter_.setPen(Qt::black);
        // The row of recent marks reads left to right; every other column is centred.
        const Qt::Alignment across = KindOf(model, c) == Kind::Recent ? Qt::AlignLeft : Qt::AlignHCenter;
        painter_.drawText(box.adjusted(4, 0, -4, 0), across | Qt::AlignVCenter, model.index(r, c).data().toString());
        x += widths[size_t(c)];
      }
      y_ += row;
    }
  }

 private:
  void NeedRoom(qreal height) {
    // The y_ > 0 guard keeps a block taller than a page from opening empty page after empty page;
    // on a fresh page it is drawn anyway.
    if (y_ > 0 && y_ + height > page_.height()) NewPage();
  }
  void NewPage() {
    writer_.newPage();
    y_ = 0;
  }

  QPdfWriter& writer_;
  QPainter& painter_;
  QRect page_;
  qreal y_;
};

}  // namespace

bool WriteProgressPdf(const QString& path, const ChildProgress& progress,
                      const std::vector<PracticeSuggestion>& suggestions) {
  // Until commit, output goes to a temporary file; an early return leaves the target as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    // At 300 dpi, all the pixel sizes in ReportPainter are device pixels at that density.
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("成績の推移 %1").arg(progress.childName));
    writer.setCreator(QStringLiteral("漢字の読み書き"));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    ReportPainter report(writer, painter);
    report.Line(QStringLiteral("漢字の読み書き　成績の推移"), 16, true);
    report.Line(QStringLiteral("児名：%1").arg(progress.childName), 12);
    report.Line(QStringLiteral("期間：%1").arg(PeriodText(progress)), 10);
    report.Gap(0.5);
    // The heading is named for the grouping GrainFor picks, the same lessons the chart below
    // groups.
    report.Line(ChartTitle(GrainFor(progress.lessons)), 11, true);
    report.Chart(progress.lessons);
    report.Line(QStringLiteral("次に練習する漢字"), 11, true);
    // With no suggestions, the text tells "no results yet" apart from "nothing needs practice".
    if (suggestions.empty())
      report.Line(progress.kanji.empty() ? QStringLiteral("（まだ結果がありません）") : NothingToPractiseText(), 9);
    for (const PracticeSuggestion& s : suggestions) report.Line(QStringLiteral("%1　%2").arg(s.kanji, s.reason), 9);
    report.Gap(0.5);
    report.Line(QStringLiteral("漢字ごとの結果（○正答　×WA　−NR）"), 11, true);
    // A fresh model in its own row order; the window's sorting does not reach the report.
    const ProgressTableModel table(progress.kanji);
    report.Table(table);
    painter.end();
  }
  return file.commit();
}

// The CSV writes the same per-kanji table, built fresh from the child's kanji.
bool WriteProgressCsv(const QString& path, const ChildProgress& progress) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(TableCsv(ProgressTableModel(progress.kanji)));
  return file.commit();
}

}  // namespace progress
