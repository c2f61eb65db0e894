#pragma once
// The per-kanji table of the progress view, defined once: its columns, their
// headings and cells. The window shows it (through a sort proxy), the PDF
// report draws it and the CSV export writes it.
#include "progress/core/ProgressSummary.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <vector>

namespace progress {

class ProgressTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Columns: the kanji, four tallies per task type, the last day practised
  // and the recent results.
  static constexpr int kKanjiColumn = 0;
  static constexpr int kTallyParts = 4;  // 回数, 正答, WA, NR
  static int TallyColumn(int taskType, int part) { return 1 + (taskType - 1) * kTallyParts + part; }
  static constexpr int kLastPractisedColumn = 1 + kTaskTypeCount * kTallyParts;
  static constexpr int kRecentColumn = kLastPractisedColumn + 1;
  static constexpr int kColumnCount = kRecentColumn + 1;

  enum class ColumnKind { Kanji, Tally, LastPractised, Recent };

  // Roles beyond Qt's own. Cells: SortKeyRole orders a column (numbers,
  // the date, the recent correct rate for the row of marks). Headings:
  // Qt::DisplayRole is the window's two-line heading; GroupTitleRole the
  // task type over its four tally columns (empty for the others);
  // PartTitleRole the heading under it, or the whole heading of a column
  // without a group; ExportTitleRole the CSV heading; ColumnKindRole the
  // ColumnKind as an int.
  enum Role {
    SortKeyRole = Qt::UserRole + 1,
    GroupTitleRole,
    PartTitleRole,
    ExportTitleRole,
    ColumnKindRole,
  };

  explicit ProgressTableModel(QObject* parent = nullptr);
  explicit ProgressTableModel(std::vector<KanjiProgress> kanji, QObject* parent = nullptr);

  void SetKanji(std::vector<KanjiProgress> kanji);
  static ColumnKind KindOf(int column);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<KanjiProgress> kanji_;
};

// A table model as CSV: UTF-8 with a byte-order mark, the ExportTitleRole
// headings, the cells' display text, lines ended by CR LF, so that
// Japanese spreadsheet programs open it with the kanji intact.
QByteArray TableCsv(const QAbstractItemModel& model);

}  // namespace progress
