/*
 * A top-level window that shows one child's results from a results folder: a child chooser, a
 * sortable per-kanji table, practice suggestions, a chart of lessons, the answers for the chosen
 * kanji and the files that could not be read. The folder is read on a worker thread. When the read
 * finishes, the result is stored in library_ and either fills the window the first time
 * (ShowLibrary) or refreshes it while keeping the teacher's choices (ShowLibraryReadAgain). A
 * directory watcher and a single-shot timer start a re-read after the folder changes; only one
 * read runs at a time, and readAgain_ queues one more. ShowChild derives progress_ and
 * suggestions_, which the table, chart, lists and both exports all read.
 */
#include "progress/ProgressWindow.h"

#include "platform/Errors.h"
#include "platform/Folders.h"
#include "progress/ProgressChart.h"
#include "progress/ProgressExport.h"
#include "progress/RecordReplayView.h"
#include "progress/ResultsFolder.h"
#include "progress/core/ExportFolder.h"
#include "progress/core/ProgressTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace progress {
namespace {

// Stored on column 0 of each answer row: the answer's index in progress_.answers.
constexpr int kAnswerIndexRole = Qt::UserRole;
// The answers list's columns of text that wrap.
constexpr int kAnswerPromptColumn = 3;
// Indices into the answer list's header labels set in the constructor (question and answer shown);
// only these two stretch and wrap.
constexpr int kAnswerAidColumn = 4;

// The table as the window shows it: sorted by each column's sort key (the
// recent correct rate for the row of marks), then by the text; the kanji
// a little larger.
class KanjiTableSort : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    // Only the kanji column gets a font, 1.3 times the default size; every other role and column
    // passes through.
    if (role == Qt::FontRole && index.column() == ProgressTableModel::kKanjiColumn) {
      QFont big;
      big.setPointSizeF(big.pointSizeF() * 1.3);
      return big;
    }
    return QSortFilterProxyModel::data(index, role);
  }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const QVariant mine = left.data(ProgressTableModel::SortKeyRole);
    const QVariant theirs = right.data(ProgressTableModel::SortKeyRole);
    // Equal keys, or keys that cannot be ordered (invalid or of different types), fall back to
    // comparing the display text; two rows with the same rate therefore sort by their kanji.
    const QPartialOrdering order = QVariant::compare(mine, theirs);
    if (order == QPartialOrdering::Less) return true;
    if (order == QPartialOrdering::Greater) return false;
    return left.data().toString() < right.data().toString();
  }
};

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Stacks the widgets with no margins and gives stretch 1 only to the one at stretchIndex; with
// {heading, table, hint} and 1, the table takes all spare height.
QWidget* Column(QWidget* parent, std::initializer_list<QWidget*> widgets, int stretchIndex) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  int i = 0;
  for (QWidget* widget : widgets) layout->addWidget(widget, i++ == stretchIndex ? 1 : 0);
  return box;
}

}  // namespace

ProgressWindow::ProgressWindow(const QString& resultsFolder, const QString& childName, IDialogs& dialogs,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), resultsFolder_(resultsFolder), dialogs_(dialogs) {
  setWindowTitle(ProgressWindowTitle(QString()));
  // A member function object, so the save dialog can be replaced; by default it asks for a path
  // and returns an empty string when cancelled.
  askSavePath = [this](const QString& suggested, const QString& filter) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("書き出す先"), suggested, filter);
  };

  childChoice_ = new QComboBox(this);
  childChoice_->setAccessibleName(QStringLiteral("児名"));
  childChoice_->setMinimumContentsLength(10);
  auto* childLabel = new QLabel(QStringLiteral("児名"), this);
  childLabel->setBuddy(childChoice_);
  periodLabel_ = new QLabel(this);
  pdfButton_ = new QPushButton(QStringLiteral("報告をPDFに書き出す"), this);
  csvButton_ = new QPushButton(QStringLiteral("表をCSVに書き出す"), this);
  sheetButton_ = new QPushButton(QStringLiteral("練習プリント"), this);
  sheetButton_->setToolTip(QStringLiteral("次に練習する漢字の練習プリントを印刷、またはPDFに保存"));

  busy_ = new QProgressBar(this);
  busy_->setRange(0, 0);  // no measure of how far: a moving bar
  busy_->setFormat(QString());
  busy_->setAccessibleName(QStringLiteral("結果を読んでいます"));
  busy_->setMaximumWidth(160);

  tableModel_ = new ProgressTableModel(this);
  tableSort_ = new KanjiTableSort(this);
  tableSort_->setSourceModel(tableModel_);
  kanjiTable_ = new QTableView(this);
  kanjiTable_->setModel(tableSort_);
  kanjiTable_->setAccessibleName(QStringLiteral("漢字ごとの結果"));
  kanjiTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  kanjiTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  kanjiTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  kanjiTable_->verticalHeader()->hide();
  kanjiTable_->horizontalHeader()->setMinimumSectionSize(30);
  // Rows in kanji order until the teacher sorts them.
  kanjiTable_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  kanjiTable_->setSortingEnabled(true);
  // WidgetShortcut makes Ctrl+R act only while the table has focus.
  auto* sortKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), kanjiTable_);
  sortKey->setContext(Qt::WidgetShortcut);
  auto* sortHint = new QLabel(QStringLiteral("見出しのクリック、または Ctrl+R で今の列の順に並べ替え"), this);

  practiceList_ = new QListWidget(this);
  practiceList_->setAccessibleName(QStringLiteral("次に練習する漢字"));
  practiceList_->setWordWrap(true);

  chart_ = new ProgressChart(this);

  answerTitle_ = Heading(QStringLiteral("解答"), this);
  answerList_ = new QTreeWidget(this);
  answerList_->setAccessibleName(QStringLiteral("この漢字の解答"));
  answerList_->setRootIsDecorated(false);
  answerList_->setHeaderLabels({QStringLiteral("日時"), QStringLiteral("課題"), QStringLiteral("応答補助"),
                                QStringLiteral("問題"), QStringLiteral("答えの表示"), QStringLiteral("結果"),
                                QStringLiteral("書字記録")});
  // It fits its width (a 1366 pixel screen included): the question and the
  // answer shown take what the short columns leave and wrap.
  answerList_->setWordWrap(true);
  answerList_->setUniformRowHeights(false);
  answerList_->setTextElideMode(Qt::ElideNone);
  answerList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  answerList_->header()->setStretchLastSection(false);
  answerList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Every other column sizes to its contents; these two share what is left, and the horizontal
  // scroll bar is off, so their text wraps.
  for (const int wrapped : {kAnswerPromptColumn, kAnswerAidColumn})
    answerList_->header()->setSectionResizeMode(wrapped, QHeaderView::Stretch);
  auto* answerHint = new QLabel(QStringLiteral("書字記録のある行は Enter かダブルクリックで再生"), this);

  unreadableTitle_ = Heading(QStringLiteral("読めなかったファイル"), this);
  unreadableList_ = new QListWidget(this);
  unreadableList_->setAccessibleName(QStringLiteral("読めなかったファイル"));
  unreadableList_->setMaximumHeight(90);

  auto* top = new QHBoxLayout;
  top->addWidget(childLabel);
  top->addWidget(childChoice_);
  top->addSpacing(16);
  top->addWidget(busy_);
  top->addWidget(periodLabel_, 1);
  top->addWidget(pdfButton_);
  top->addWidget(csvButton_);
  top->addWidget(sheetButton_);

  auto* upper = new QSplitter(Qt::Horizontal, this);
  upper->addWidget(Column(upper, {Heading(QStringLiteral("漢字ごとの結果"), this), kanjiTable_, sortHint}, 1));
  upper->addWidget(Column(upper, {Heading(QStringLiteral("次に練習する漢字"), this), practiceList_}, 1));
  upper->setStretchFactor(0, 4);
  upper->setStretchFactor(1, 1);
  auto* lower = new QSplitter(Qt::Horizontal, this);
  chartTitle_ = Heading(ChartTitle(ChartGrain::Lesson), this);
  lower->addWidget(Column(lower, {chartTitle_, chart_}, 1));
  lower->addWidget(Column(lower, {answerTitle_, answerList_, answerHint}, 1));
  lower->setStretchFactor(0, 1);
  lower->setStretchFactor(1, 1);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(upper);
  split->addWidget(lower);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(split, 1);
  layout->addWidget(unreadableTitle_);
  layout->addWidget(unreadableList_);

  QSize size(1200, 760);
  // The default size shrinks to 95% of the screen's available area on small screens.
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize() * 0.95);
  resize(size);

  connect(pdfButton_, &QPushButton::clicked, this, [this] { ChooseAndExport(true); });
  connect(csvButton_, &QPushButton::clicked, this, [this] { ChooseAndExport(false); });
  // Asks for practice sheets for the current child's suggested kanji, in the order they are
  // suggested.
  connect(sheetButton_, &QPushButton::clicked, this, [this] {
    QStringList kanji;
    for (const PracticeSuggestion& s : suggestions_) kanji << s.kanji;
    emit PracticeSheetsRequested(progress_.childName, kanji);
  });
  connect(sortKey, &QShortcut::activated, this, &ProgressWindow::SortByCurrentColumn);
  // The row is a row of the sorted view, so the kanji is read through the proxy, not the source
  // model.
  connect(kanjiTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowAnswersOf(KanjiShownAt(current.row())); });
  // Enter or a double click in the table moves on to the answers and selects the first (newest)
  // answer if none is current.
  connect(kanjiTable_, &QTableView::activated, this, [this] {
    answerList_->setFocus();
    if (!answerList_->currentItem() && answerList_->topLevelItemCount() > 0)
      answerList_->setCurrentItem(answerList_->topLevelItem(0));
  });
  connect(answerList_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenAnswer(item); });
  connect(practiceList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Each suggestion item carries its kanji in UserRole; nothing happens when no table row shows
    // it.
    const int row = RowShowing(item->data(Qt::UserRole).toString());
    if (row < 0) return;
    kanjiTable_->setCurrentIndex(tableSort_->index(row, kKanjiColumn));
    kanjiTable_->setFocus();
  });

  // The window shows at once with the child's name and a busy bar; the
  // files are read on a worker thread. The reading works on its own copy
  // of the folder's name and a stop flag, never on the window, so the
  // window may close while it runs.
  if (!childName.isEmpty()) childChoice_->addItem(childName);
  setWindowTitle(ProgressWindowTitle(childName));
  periodLabel_->setText(QStringLiteral("結果を読んでいます…"));
  // These controls stay off until the first read ends and ShowLibrary turns them back on.
  for (QWidget* waiting : std::initializer_list<QWidget*>{childChoice_, pdfButton_, csvButton_, sheetButton_}) waiting->setEnabled(false);
  unreadableTitle_->hide();
  unreadableList_->hide();
  // Shared with the worker through a shared_ptr, so the flag outlives the window if the read is
  // still running.
  stopReading_ = std::make_shared<std::atomic<bool>>(false);
  StartReading(childName, true);
  // Results files written while the window is open (a lesson going on
  // beside it): the folder is read again on the worker thread a moment
  // after it changes, once for a burst of changes.
  rereadDelay_.setSingleShot(true);
  rereadDelay_.setInterval(kRereadDelayMs);
  connect(&rereadDelay_, &QTimer::timeout, this, [this] { StartReading(QString(), false); });
  watcher_ = new QFileSystemWatcher(this);
  // The folder is watched only if it exists when the window opens.
  if (QFileInfo(resultsFolder_).isDir()) watcher_->addPath(resultsFolder_);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { rereadDelay_.start(); });
}

void ProgressWindow::StartReading(const QString& childName, bool first) {
  // Only one read at a time; a change during a read is remembered and read once more afterwards.
  if (reading_) {
    readAgain_ = true;  // the reading under way may have missed the change
    return;
  }
  reading_ = new QFutureWatcher<ResultsLibrary>(this);
  connect(reading_, &QFutureWatcher<ResultsLibrary>::finished, this, [this, childName, first] {
    // The result is taken before the watcher is released, and reading_ is cleared so that
    // StartReading below can start again.
    library_ = reading_->result();
    reading_->deleteLater();
    reading_ = nullptr;
    if (first)
      ShowLibrary(childName);
    else
      ShowLibraryReadAgain();
    if (readAgain_) {
      readAgain_ = false;
      StartReading(QString(), false);
    }
  });
  // The task captures copies of the folder name and the stop flag, not this, so it never touches
  // the window.
  reading_->setFuture(QtConcurrent::run([folder = resultsFolder_, stop = stopReading_] {
    return ReadResultsFolder(folder, stop.get());
  }));
}

void ProgressWindow::ShowLibraryReadAgain() {
  // The teacher's choices stay: the child, the kanji.
  const QString child = childChoice_->currentText();
  // The kanji is remembered by its text, because its row may move once the table is refilled.
  const QString kanji = KanjiShownAt(kanjiTable_->currentIndex().row());
  QStringList children = library_.Children();
  // The current child stays in the list even if none of their files remain.
  if (!child.isEmpty() && !children.contains(child)) children.prepend(child);
  {
    // The blocker stops clear() and addItems() from calling ShowChild for each intermediate
    // current text.
    const QSignalBlocker quiet(childChoice_);
    childChoice_->clear();
    childChoice_->addItems(children);
    childChoice_->setCurrentText(child);
  }
  // ShowChild makes row 0 current; the remembered kanji is then made current again if it is still
  // in the table.
  ShowChild(childChoice_->currentText());
  const int row = RowShowing(kanji);
  if (row >= 0) kanjiTable_->setCurrentIndex(tableSort_->index(row, kKanjiColumn));
}

ProgressWindow::~ProgressWindow() {
  // A reading still running ends at its next file; its result is dropped.
  if (stopReading_) *stopReading_ = true;
}

void ProgressWindow::ShowLibrary(const QString& childName) {
  busy_->hide();
  for (QWidget* waiting : std::initializer_list<QWidget*>{childChoice_, pdfButton_, csvButton_, sheetButton_}) waiting->setEnabled(true);
  QStringList children = library_.Children();
  if (!childName.isEmpty() && !children.contains(childName)) children.prepend(childName);
  {
    const QSignalBlocker quiet(childChoice_);
    childChoice_->clear();
    childChoice_->addItems(children);
    // With no name given, the combo box's first item stays current.
    if (!childName.isEmpty()) childChoice_->setCurrentText(childName);
  }
  // Connected only here: ShowLibrary runs only for the first read (first is true only from the
  // constructor), so the connection is made once.
  connect(childChoice_, &QComboBox::currentTextChanged, this, &ProgressWindow::ShowChild);
  ShowChild(childChoice_->currentText());
}

QString ProgressWindow::KanjiShownAt(int row) const {
  // Out-of-range rows, such as -1 when nothing is current, give an empty kanji.
  if (row < 0 || row >= tableSort_->rowCount()) return QString();
  return tableSort_->index(row, kKanjiColumn).data().toString();
}

int ProgressWindow::RowShowing(const QString& kanji) const {
  // A linear search over the sorted view; the result is a view row, ready for tableSort_->index.
  for (int row = 0; row < tableSort_->rowCount(); ++row)
    if (KanjiShownAt(row) == kanji) return row;
  return -1;
}

void ProgressWindow::ShowChild(const QString& child) {
  progress_ = library_.ProgressOf(child);
  // Suggestions depend on today's date, so the same results can suggest differently on another
  // day.
  suggestions_ = SuggestPractice(progress_.kanji, QDate::currentDate());
  setWindowTitle(ProgressWindowTitle(child));

  const Period period = PeriodOf(progress_);
  // An invalid first date means the child has no lessons.
  periodLabel_->setText(period.first.isValid()
                            ? QStringLiteral("期間 %1 ～ %2（%3回の記録）")
                                  .arg(ShownDate(period.first), ShownDate(period.last))
                                  .arg(progress_.lessons.size())
                            : QStringLiteral("この児の結果ファイルはありません"));

  FillKanjiTable();
  chart_->SetLessons(progress_.lessons);
  chartTitle_->setText(ChartTitle(chart_->Grain()));

  practiceList_->clear();
  for (const PracticeSuggestion& s : suggestions_) {
    auto* item = new QListWidgetItem(QStringLiteral("%1　%2").arg(s.kanji, s.reason), practiceList_);
    item->setData(Qt::UserRole, s.kanji);
  }
  // The "nothing to practise" line is added only when there are results; a child without kanji
  // gets an empty list.
  if (suggestions_.empty() && !progress_.kanji.empty())
    new QListWidgetItem(NothingToPractiseText(), practiceList_, QListWidgetItem::Type);

  unreadableList_->clear();
  for (const UnreadableFile& file : library_.UnreadableOf(child))
    unreadableList_->addItem(QStringLiteral("%1 — %2").arg(file.fileName, file.reason));
  // The count goes into the title; title and list are hidden when it is zero.
  unreadableTitle_->setText(QStringLiteral("読めなかったファイル（%1）").arg(unreadableList_->count()));
  unreadableTitle_->setVisible(unreadableList_->count() > 0);
  unreadableList_->setVisible(unreadableList_->count() > 0);

  // The first row becomes current; when it already was (another child's
  // first row) no change is signalled, so its answers are shown here.
  const bool anyKanji = tableSort_->rowCount() > 0;
  if (anyKanji) kanjiTable_->setCurrentIndex(tableSort_->index(0, kKanjiColumn));
  // With no rows, the empty kanji clears the answers and resets their title.
  ShowAnswersOf(KanjiShownAt(anyKanji ? 0 : -1));
}

void ProgressWindow::FillKanjiTable() {
  tableModel_->SetKanji(progress_.kanji);
  // Columns are resized after every fill, since another child's data can be wider.
  kanjiTable_->resizeColumnsToContents();
}

void ProgressWindow::SortByCurrentColumn() {
  // With no current cell, column 0 is sorted.
  const int column = std::max(kanjiTable_->currentIndex().column(), 0);
  QHeaderView* header = kanjiTable_->horizontalHeader();
  // Pressing again on the same sorted column reverses it: ascending becomes descending; any other
  // case, including a new column, sorts ascending.
  const bool again = header->sortIndicatorSection() == column && header->isSortIndicatorShown();
  const Qt::SortOrder order =
      again && header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  header->setSortIndicatorShown(true);
  kanjiTable_->sortByColumn(column, order);
}

void ProgressWindow::ShowAnswersOf(const QString& kanji) {
  answerList_->clear();
  answerTitle_->setText(kanji.isEmpty() ? QStringLiteral("解答") : QStringLiteral("「%1」の解答（新しい順）").arg(kanji));
  if (kanji.isEmpty()) return;
  // Walked from the end so later answers come first; each item keeps its index i.
  for (int i = int(progress_.answers.size()) - 1; i >= 0; --i) {
    const Answer& answer = progress_.answers[size_t(i)];
    if (answer.kanji != kanji) continue;
    auto* item = new QTreeWidgetItem(answerList_, {ShownDateTime(answer.lessonTime),
                                                   TaskTypeTitle(answer.taskType), AidLevelTitle(answer.aidLevel),
                                                   answer.prompt, answer.aid, MarkOf(answer.score),
                                                   answer.recordFile.isEmpty() ? QString() : QStringLiteral("再生")});
    item->setData(0, kAnswerIndexRole, i);
    // The record file's name is shown as the tooltip of the playback column.
    if (!answer.recordFile.isEmpty()) item->setToolTip(6, answer.recordFile);
  }
}

void ProgressWindow::OpenAnswer(QTreeWidgetItem* item) {
  if (!item) return;
  // The index is valid because every change of progress_ in ShowChild also rebuilds this list.
  const Answer& answer = progress_.answers[size_t(item->data(0, kAnswerIndexRole).toInt())];
  if (answer.recordFile.isEmpty()) return;
  // The name comes from a file's contents: it must name a file in 結果.
  if (IsUnsafeNamePiece(ToAnsi(answer.recordFile))) {
    dialogs_.ShowMessage(QStringLiteral("書字記録の名前「%1」は使えません\n").arg(answer.recordFile));
    return;
  }
  // The name passed the check above, so the path stays inside the results folder.
  const QString path = QDir(resultsFolder_).filePath(answer.recordFile);
  if (!QFileInfo::exists(path)) {
    dialogs_.ShowMessage(QStringLiteral("書字記録のファイルがありません：%1\n").arg(answer.recordFile));
    return;
  }
  const QString title = QStringLiteral("%1　%2　%3").arg(answer.kanji, ShownDateTime(answer.lessonTime),
                                                      TaskTypeTitle(answer.taskType));
  // The model the record is checked against; a name that could leave the
  // traces folder gives no check.
  const QString modelTrace = IsUnsafeNamePiece(ToAnsi(answer.kanji))
                                 ? QString()
                                 : ProgramPath("traces") + answer.kanji + QStringLiteral(".txt");
  // A record that cannot be read gives a message instead of an error leaving the slot.
  try {
    ShowRecordReplay(path, modelTrace, title, this);
  } catch (const EPlatformError& error) {
    dialogs_.ShowMessage(QStringLiteral("書字記録を読めません：%1\n%2\n").arg(answer.recordFile, error.Message()));
  }
}

QString ProgressWindow::SuggestedExportPath(const QString& extension) const {
  // A folder that exists and is accepted; the documents folder may be
  // missing (a portable home on a school PC).
  QString folder = ExportFolder({QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath(),
                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
                                resultsFolder_);
  // If no candidate folder qualifies, the home folder is used.
  if (folder.isEmpty()) folder = QDir::homePath();
  // The suggested name is the child's name, a fixed label, today's date as year-month-day and the
  // extension.
  return QDir(folder).filePath(QStringLiteral("%1_成績の推移_%2.%3")
                                   .arg(progress_.childName, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                                        extension));
}

void ProgressWindow::ChooseAndExport(bool pdf) {
  const QString path = askSavePath(SuggestedExportPath(pdf ? QStringLiteral("pdf") : QStringLiteral("csv")),
                                   pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"));
  // An empty path means the dialog was cancelled; nothing is written.
  if (path.isEmpty()) return;
  if (pdf ? ExportPdf(path) : ExportCsv(path))
    dialogs_.ShowMessage(QStringLiteral("書き出しました：%1\n").arg(QDir::toNativeSeparators(path)));
}

bool ProgressWindow::RefuseResultsFolder(const QString& path) {
  // Returns false without a message when the target's folder is outside the results folder.
  if (!IsInResultsFolder(QFileInfo(path).absolutePath(), resultsFolder_)) return false;
  dialogs_.ShowMessage(QStringLiteral("結果のフォルダには書き出せません。ほかのフォルダを選んでください\n"));
  return true;
}

bool ProgressWindow::ExportPdf(const QString& path) {
  // A refused folder already showed its message, so false here brings no second error dialog.
  if (RefuseResultsFolder(path)) return false;
  if (WriteProgressPdf(path, progress_, suggestions_)) return true;
  dialogs_.ShowError(QStringLiteral("ファイルを作れません：%1").arg(QDir::toNativeSeparators(path)));
  return false;
}

bool ProgressWindow::ExportCsv(const QString& path) {
  if (RefuseResultsFolder(path)) return false;
  // False from the writer means the file could not be opened or committed; the user gets an error
  // naming the path.
  if (WriteProgressCsv(path, progress_)) return true;
  dialogs_.ShowError(QStringLiteral("ファイルを作れません：%1").arg(QDir::toNativeSeparators(path)));
  return false;
}

ProgressWindow* ShowProgressWindow(const QString& resultsFolder, const QString& childName, IDialogs& dialogs,
                                   QWidget* parent) {
  auto* window = new ProgressWindow(resultsFolder, childName, dialogs, parent);
  // Deleted on close; the destructor then sets the stop flag for any read still running.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace progress
