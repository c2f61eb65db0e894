#pragma once
// "成績の推移": a child's results across lessons. A table per kanji, the
// correct rate per lesson over time, the kanji to practise next, the
// answers of the chosen kanji with their handwriting records, and the
// results files that could not be read. It only reads 結果; reports go
// wherever the teacher saves them, never into 結果.
#include "progress/core/ProgressTableModel.h"
#include "progress/core/ResultsLibrary.h"
#include "platform/Seams.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace progress {

class ProgressChart;

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  // Reads every results file in resultsFolder and shows `childName`, or the
  // first child found when the name is empty. The files are read on a
  // worker thread: the window shows at once, busy until they are read (a
  // results folder on a USB stick or a network share may be slow), and
  // may be closed meanwhile.
  ProgressWindow(const QString& resultsFolder, const QString& childName, IDialogs& dialogs,
                 QWidget* parent = nullptr);
  ~ProgressWindow() override;

  // True while the results folder is being read: until it first has been,
  // and again a moment after a file in it changes.
  bool IsReading() const { return reading_ != nullptr; }
  // How long after a change of the results folder it is read again.
  static constexpr int kRereadDelayMs = 300;

  // Asks where to save an export; an empty answer cancels. The window
  // starts with the real save dialog; tests put their own answer here.
  std::function<QString(const QString& suggestedPath, const QString& filter)> askSavePath;

  void ShowChild(const QString& child);
  const ChildProgress& Progress() const { return progress_; }
  const std::vector<PracticeSuggestion>& Suggestions() const { return suggestions_; }

  // The export buttons' work, for a path already chosen. Paths inside the
  // results folder are refused with a message.
  bool ExportPdf(const QString& path);
  bool ExportCsv(const QString& path);

  // Columns of the kanji table.
  static constexpr int kKanjiColumn = ProgressTableModel::kKanjiColumn;
  static int TallyColumn(int taskType, int part) { return ProgressTableModel::TallyColumn(taskType, part); }
  static constexpr int kLastPractisedColumn = ProgressTableModel::kLastPractisedColumn;
  static constexpr int kRecentColumn = ProgressTableModel::kRecentColumn;

  QComboBox* ChildChoice() const { return childChoice_; }
  QLabel* PeriodLabel() const { return periodLabel_; }
  // The table shows the model through a sort proxy: its rows are in the
  // order shown.
  QTableView* KanjiTable() const { return kanjiTable_; }
  QString KanjiShownAt(int row) const;
  QProgressBar* BusyIndicator() const { return busy_; }
  QListWidget* PracticeList() const { return practiceList_; }
  ProgressChart* Chart() const { return chart_; }
  QTreeWidget* AnswerList() const { return answerList_; }
  QListWidget* UnreadableList() const { return unreadableList_; }
  QPushButton* PdfButton() const { return pdfButton_; }
  QPushButton* CsvButton() const { return csvButton_; }
  QPushButton* SheetButton() const { return sheetButton_; }

 signals:
  // 練習プリント: practice sheets for the kanji of 次に練習する漢字 (sheets/).
  void PracticeSheetsRequested(const QString& child, const QStringList& kanji);

 private:
  void StartReading(const QString& childName, bool first);
  void ShowLibraryReadAgain();
  void FillKanjiTable();
  void ShowLibrary(const QString& childName);
  int RowShowing(const QString& kanji) const;
  void ShowAnswersOf(const QString& kanji);
  void SortByCurrentColumn();
  void OpenAnswer(QTreeWidgetItem* item);
  void ChooseAndExport(bool pdf);
  bool RefuseResultsFolder(const QString& path);
  QString SuggestedExportPath(const QString& extension) const;

  QString resultsFolder_;
  IDialogs& dialogs_;
  ResultsLibrary library_;
  // The reading in progress: its result, and the flag that tells it to
  // stop when the window goes away first.
  QFutureWatcher<ResultsLibrary>* reading_ = nullptr;
  std::shared_ptr<std::atomic<bool>> stopReading_;
  bool readAgain_ = false;
  QTimer rereadDelay_;
  QFileSystemWatcher* watcher_ = nullptr;
  ChildProgress progress_;
  std::vector<PracticeSuggestion> suggestions_;

  QComboBox* childChoice_;
  QLabel* periodLabel_;
  ProgressTableModel* tableModel_;
  QSortFilterProxyModel* tableSort_;
  QTableView* kanjiTable_;
  QProgressBar* busy_;
  QListWidget* practiceList_;
  ProgressChart* chart_;
  QLabel* chartTitle_;
  QLabel* answerTitle_;
  QTreeWidget* answerList_;
  QLabel* unreadableTitle_;
  QListWidget* unreadableList_;
  QPushButton* pdfButton_;
  QPushButton* csvButton_;
  QPushButton* sheetButton_;
};

// Opens the window for the teacher (non-modal; it closes itself away).
ProgressWindow* ShowProgressWindow(const QString& resultsFolder, const QString& childName, IDialogs& dialogs,
                                   QWidget* parent);

}  // namespace progress
