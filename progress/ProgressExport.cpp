#include "progress/ProgressExport.h"

#include "progress/ProgressChart.h"
#include "progress/core/ResultsLibrary.h"
#include "platform/UiFont.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace progress {

QString TallyPartTitle(int part) {
  static const char* const kParts[] = {"回数", "正答", "WA", "NR"};
  return QString::fromUtf8(kParts[part]);
}

QString TallyColumnTitle(int taskType, int part) { return TaskTypeShortTitle(taskType) + u'\n' + TallyPartTitle(part); }

namespace {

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
    page_ = painter_.viewport();
    y_ = 0;
  }

  void SetFont(qreal points, bool bold = false) {
    QFont font(JapaneseFontFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    painter_.setFont(font);
  }
  qreal LineHeight() const { return QFontMetricsF(painter_.font()).height(); }

  void Line(const QString& text, qreal points, bool bold = false) {
    SetFont(points, bold);
    NeedRoom(LineHeight());
    painter_.drawText(QRectF(0, y_, page_.width(), LineHeight()), Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += LineHeight() * 1.15;
  }

  void Gap(qreal lines) { y_ += LineHeight() * lines; }

  void Chart(const std::vector<LessonTally>& lessons) {
    SetFont(8);
    const qreal height = page_.width() * 0.45;
    NeedRoom(height);
    PaintProgressChart(painter_, QRectF(0, y_, page_.width(), height), lessons);
    y_ += height + LineHeight();
  }

  void Table(const std::vector<KanjiProgress>& kanji) {
    SetFont(7.5);
    const qreal row = LineHeight() * 1.35;
    // Kanji, 20 tallies, last date, recent marks.
    std::vector<qreal> widths{1.3};
    for (int i = 0; i < 4 * kTaskTypeCount; ++i) widths.push_back(0.78);
    widths.push_back(2.4);
    widths.push_back(3.6);
    qreal total = 0;
    for (qreal w : widths) total += w;
    for (qreal& w : widths) w *= page_.width() / total;

    // Two header rows: the task types over their four columns, then the parts.
    const auto header = [&] {
      NeedRoom(row * 3);
      const qreal top = y_;
      painter_.fillRect(QRectF(0, top, page_.width(), row * 2), QColor(235, 235, 235));
      qreal x = 0;
      const auto cell = [&](const QRectF& box, const QString& text) {
        painter_.setPen(QPen(QColor(150, 150, 150), 1));
        painter_.drawRect(box);
        painter_.setPen(Qt::black);
        painter_.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
      };
      cell(QRectF(x, top, widths[0], row * 2), QStringLiteral("漢字"));
      x += widths[0];
      for (int type = 1; type <= kTaskTypeCount; ++type) {
        const qreal span = widths[1] * 4;
        cell(QRectF(x, top, span, row), TaskTypeTitle(type));
        for (int part = 0; part < 4; ++part)
          cell(QRectF(x + widths[1] * part, top + row, widths[1], row), TallyPartTitle(part));
        x += span;
      }
      cell(QRectF(x, top, widths[21], row * 2), QStringLiteral("最後の練習"));
      x += widths[21];
      cell(QRectF(x, top, widths[22], row * 2), QStringLiteral("最近の結果（右が新しい）"));
      y_ += row * 2;
    };
    header();
    for (const KanjiProgress& k : kanji) {
      if (y_ + row > page_.height()) {
        NewPage();
        SetFont(7.5);
        header();
      }
      QStringList cells{k.kanji};
      for (const ScoreTally& tally : k.byTask)
        cells << QString::number(tally.tries) << QString::number(tally.correct) << QString::number(tally.wrong)
              << QString::number(tally.noResponse);
      cells << k.lastPractised.date().toString(QStringLiteral("yyyy/MM/dd")) << MarksOf(k.recentScores);
      Row(cells, widths, row);
    }
  }

 private:
  void Row(const QStringList& cells, const std::vector<qreal>& widths, qreal height) {
    qreal x = 0;
    for (int i = 0; i < cells.size(); ++i) {
      const QRectF cell(x, y_, widths[size_t(i)], height);
      painter_.setPen(QPen(QColor(150, 150, 150), 1));
      painter_.drawRect(cell);
      painter_.setPen(Qt::black);
      const bool marks = i == cells.size() - 1;
      painter_.drawText(cell.adjusted(4, 0, -4, 0), (marks ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                        cells[i]);
      x += widths[size_t(i)];
    }
    y_ += height;
  }

  void NeedRoom(qreal height) {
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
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
    report.Line(QStringLiteral("正答率の推移（記録ごと）"), 11, true);
    report.Chart(progress.lessons);
    report.Line(QStringLiteral("次に練習する漢字"), 11, true);
    if (suggestions.empty()) report.Line(QStringLiteral("（まだ結果がありません）"), 9);
    for (const PracticeSuggestion& s : suggestions) report.Line(QStringLiteral("%1　%2").arg(s.kanji, s.reason), 9);
    report.Gap(0.5);
    report.Line(QStringLiteral("漢字ごとの結果（○正答　×WA　−NR）"), 11, true);
    report.Table(progress.kanji);
    painter.end();
  }
  return file.commit();
}

bool WriteProgressCsv(const QString& path, const ChildProgress& progress) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(ProgressCsv(progress));
  return file.commit();
}

}  // namespace progress
