/*
 * Turns a list of KanjiProgress into a flat table of one row per kanji and 23 columns: the kanji,
 * then four tallies for each of the five task types (columns 1 to 20), then the last day practised
 * and the recent marks. data() answers display, sort-key, alignment and tooltip roles per cell,
 * and headerData() gives each column several headings for its different users. TableCsv reads any
 * model back through those same roles, so the CSV and the window share one definition of the
 * columns.
 */
#include "progress/core/ProgressTableModel.h"

#include "progress/core/ProgressTexts.h"

#include <QStringList>

namespace progress {
namespace {

// part is PartOf's 0 to 3, in the same order as TallyValue's cases.
QString PartTitle(int part) {
  static const char* const kParts[] = {"回数", "正答", "WA", "NR"};
  return QString::fromUtf8(kParts[part]);
}

// The inverse of TallyColumn: column 7 gives task (7−1)/4+1 = 2 and part 6%4 = 2, the WA tally of
// task type 2, and TallyColumn(2, 2) = 1+4+2 = 7 again.
int TaskOf(int column) { return (column - 1) / ProgressTableModel::kTallyParts + 1; }
int PartOf(int column) { return (column - 1) % ProgressTableModel::kTallyParts; }

int TallyValue(const ScoreTally& tally, int part) {
  // Part 3 and any other value fall to the default, the no-response count.
  switch (part) {
    case 0: return tally.tries;
    case 1: return tally.correct;
    case 2: return tally.wrong;
    default: return tally.noResponse;
  }
}

// A field is quoted only when it holds a comma, a double quote, CR or LF; inside the quotes each
// quote is doubled, so a"b becomes "a""b".
QString CsvField(const QString& text) {
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
    return text;
  QString quoted = text;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

ProgressTableModel::ProgressTableModel(QObject* parent) : QAbstractTableModel(parent) {}

ProgressTableModel::ProgressTableModel(std::vector<KanjiProgress> kanji, QObject* parent)
    : QAbstractTableModel(parent), kanji_(std::move(kanji)) {}

void ProgressTableModel::SetKanji(std::vector<KanjiProgress> kanji) {
  // The reset brackets the swap so that attached views and proxies drop their rows before the
  // vector they index is replaced.
  beginResetModel();
  kanji_ = std::move(kanji);
  endResetModel();
}

// Any column that is not one of the three named ones counts as a tally, out-of-range ones
// included, so callers check the range first as data() and headerData() do.
ProgressTableModel::ColumnKind ProgressTableModel::KindOf(int column) {
  if (column == kKanjiColumn) return ColumnKind::Kanji;
  if (column == kLastPractisedColumn) return ColumnKind::LastPractised;
  if (column == kRecentColumn) return ColumnKind::Recent;
  return ColumnKind::Tally;
}

int ProgressTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no index has children.
  return parent.isValid() ? 0 : int(kanji_.size());
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const KanjiProgress& k = kanji_[size_t(index.row())];
  const int column = index.column();
  switch (KindOf(column)) {
    case ColumnKind::Kanji:
      if (role == Qt::DisplayRole || role == SortKeyRole) return k.kanji;
      if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
      break;
    case ColumnKind::Tally:
      if (role == Qt::DisplayRole || role == SortKeyRole)
        return TallyValue(k.byTask[size_t(TaskOf(column) - 1)], PartOf(column));
      if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
      break;
    case ColumnKind::LastPractised:
      // The cell shows only the day, but it sorts on the full date and time, so two lessons of one
      // day still order by time.
      if (role == Qt::DisplayRole) return ShownDate(k.lastPractised.date());
      if (role == SortKeyRole) return k.lastPractised;
      break;
    case ColumnKind::Recent:
      if (role == Qt::DisplayRole) return MarksOf(k.recentScores);
      // The row of marks sorts by recent correct rate, not by its text; a kanji with no recent
      // tries gets 0.0 and sorts with an all-wrong one.
      if (role == SortKeyRole) return k.recent.CorrectRate();
      if (role == Qt::ToolTipRole) return QStringLiteral("最近%1回で正答%2回").arg(k.recent.tries).arg(k.recent.correct);
      break;
  }
  return {};
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  const ColumnKind kind = KindOf(section);
  // The kind is given for every column before the per-kind headings.
  if (role == ColumnKindRole) return int(kind);
  switch (kind) {
    case ColumnKind::Kanji:
      if (role == Qt::DisplayRole || role == PartTitleRole || role == ExportTitleRole) return QStringLiteral("漢字");
      break;
    case ColumnKind::Tally: {
      const int task = TaskOf(section);
      const QString part = PartTitle(PartOf(section));
      // The window's heading is two lines: the short task name over the part name.
      if (role == Qt::DisplayRole) return TaskTypeShortTitle(task) + u'\n' + part;
      if (role == GroupTitleRole || role == Qt::ToolTipRole) return TaskTypeTitle(task);
      if (role == PartTitleRole) return part;
      if (role == ExportTitleRole) return TaskTypeTitle(task) + u' ' + part;
      break;
    }
    case ColumnKind::LastPractised:
      if (role == Qt::DisplayRole || role == PartTitleRole) return QStringLiteral("最後の練習");
      if (role == ExportTitleRole) return QStringLiteral("最後に練習した日");
      break;
    case ColumnKind::Recent:
      if (role == Qt::DisplayRole || role == PartTitleRole) return QStringLiteral("最近の結果（右が新しい）");
      if (role == ExportTitleRole) return QStringLiteral("最近の結果");
      break;
  }
  return {};
}

// Rows and columns come in the order the given model reports them, and cells use its display text,
// so the last-practised column is written as the shown date and the recent column as its marks.
QByteArray TableCsv(const QAbstractItemModel& model) {
  QStringList header;
  for (int column = 0; column < model.columnCount(); ++column)
    header << CsvField(model.headerData(column, Qt::Horizontal, ProgressTableModel::ExportTitleRole).toString());
  QString text = header.join(u',') + QStringLiteral("\r\n");
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
      cells << CsvField(model.index(row, column).data().toString());
    text += cells.join(u',') + QStringLiteral("\r\n");
  }
  // The three bytes are the UTF-8 byte-order mark.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace progress
