// The progress window over a program folder whose 結果 holds files written
// by the program's own results writer, a handwriting record and a damaged
// file: what it shows, keyboard and mouse use, exports, and that it leaves
// 結果 as it found it.
#include "progress/ProgressWindow.h"

#include "app/TForm1.h"
#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "progress/ProgressChart.h"
#include "progress/RecordReplayView.h"
#include "progress/core/ExportFolder.h"
#include "records/core/ResultsFile.h"
#include "strokecheck/StrokeCheckWindow.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"
#include "support/ThreeBars.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QStringDecoder>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

using progress::ProgressWindow;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Question {
  const char* prompt;
  const char* aid;
  int score;
  int saved = 0;
  const char* record = "";
};

// Adds a set to the log the way the lesson run records it.
void AddSet(LessonState& log, int taskType, int aidLevel, std::initializer_list<Question> questions) {
  const int s = log.LogSetCount++;
  log.LogTaskType[s] = taskType;
  log.LogAidLevel[s] = aidLevel;
  int j = 0;
  for (const Question& q : questions) {
    log.LogPrompt[s][j] = Ansi(q.prompt);
    log.LogAid[s][j] = Ansi(q.aid);
    log.LogScore[s][j] = q.score;
    log.LogWritingSaved[s][j] = q.saved;
    log.LogWritingFile[s][j] = Ansi(q.record);
    ++j;
  }
  log.LogQuestionCount[s] = j;
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  ProgressWindowTest() {
    // さくら, two lessons.
    auto first = std::make_unique<LessonState>();
    AddSet(*first, 1, 0, {{"休", "やすむ", 1}, {"森", "もり", 2}, {"休", "やすむ", 1}, {"森", "もり", 3}});
    WriteResults("さくら", "25-0401-0930", *first);
    auto second = std::make_unique<LessonState>();
    AddSet(*second, 5, 2, {{"やすむ", "休", 2, 1, "さくら_書字_休_25-0408-0931.txt"},
                           {"もり", "森", 1, 0, "さくら_書字_森_25-0401-0935.txt"}});
    AddSet(*second, 2, 1, {{"森", "き:「＊」「＊」", 1}});
    WriteResults("さくら", "25-0408-0940", *second);
    home.WriteLines(U("結果/さくら_書字_休_25-0408-0931.txt"),
                    {Ansi("画数"), "2", Ansi("点数"), "2", "10", "20", "130", "240", "3", "50", "50", "60", "60", "70", "70"});
    // たろう, one lesson.
    auto taro = std::make_unique<LessonState>();
    AddSet(*taro, 1, 0, {{"山", "やま", 1}});
    WriteResults("たろう", "25-0402-1000", *taro);
    // A damaged file of さくら's and a file that is not a results file.
    home.Write(U("結果/さくら_漢字読み書き_25-0415-0930.txt"), QByteArray("\x82\xb3\x82\xad\x82\xe7\r\n2\r\n"));
    home.Write(U("結果/メモ.txt"), "hello");
    before = Snapshot();
  }

  void WriteResults(const char* child, const char* stamp, const LessonState& log) {
    home.Write(U("結果/") + U(child) + U("_漢字読み書き_") + U(stamp) + U(".txt"),
               JoinFileText(ResultsFileLines(log, Ansi(child))));
  }

  // Every file under 結果 with a digest of its bytes.
  QStringList Snapshot() const {
    QStringList files;
    QDirIterator it(home.Path(U("結果")), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      files << path + u' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    }
    files.sort();
    return files;
  }

  std::unique_ptr<ProgressWindow> Open(const char* child) {
    auto window = std::make_unique<ProgressWindow>(home.Path(U("結果")), U(child), tp.dialogs);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(WaitUntilRead(*window));
    return window;
  }

  // The files are read on a worker thread; the window fills in once read.
  static bool WaitUntilRead(const ProgressWindow& window) {
    return QTest::qWaitFor([&] { return !window.IsReading(); }, 20000);
  }

  static int Rows(const ProgressWindow& window) { return window.KanjiTable()->model()->rowCount(); }

  static int RowOf(const ProgressWindow& window, const char* kanji) {
    for (int row = 0; row < Rows(window); ++row)
      if (window.KanjiShownAt(row) == U(kanji)) return row;
    return -1;
  }

  static QString Cell(const ProgressWindow& window, const char* kanji, int column) {
    return window.KanjiTable()->model()->index(RowOf(window, kanji), column).data().toString();
  }

  static void SetCurrent(QTableView* table, int row, int column) {
    table->setCurrentIndex(table->model()->index(row, column));
  }

  static QStringList KanjiColumn(const ProgressWindow& window) {
    QStringList kanji;
    for (int row = 0; row < Rows(window); ++row) kanji << window.KanjiShownAt(row);
    return kanji;
  }

  static std::vector<progress::RecordReplayView*> ReplayViews() {
    std::vector<progress::RecordReplayView*> views;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* view = qobject_cast<progress::RecordReplayView*>(widget)) views.push_back(view);
    return views;
  }

  TestPlatform tp;
  TempHome home;
  QStringList before;
};

TEST_F(ProgressWindowTest, ShowsTheNamedChildsKanjiChartSuggestionsAndDamagedFiles) {
  auto window = Open("さくら");

  EXPECT_EQ(window->windowTitle(), U("成績の推移 — さくら"));
  EXPECT_EQ(window->ChildChoice()->currentText(), U("さくら"));
  EXPECT_EQ(window->PeriodLabel()->text(), U("期間 2025/04/01 ～ 2025/04/08（2回の記録）"));
  EXPECT_EQ(KanjiColumn(*window).size(), 2);
  EXPECT_EQ(Cell(*window, "休", ProgressWindow::TallyColumn(1, 0)), "2");
  EXPECT_EQ(Cell(*window, "休", ProgressWindow::TallyColumn(1, 1)), "2");
  EXPECT_EQ(Cell(*window, "休", ProgressWindow::TallyColumn(5, 2)), "1");
  EXPECT_EQ(Cell(*window, "森", ProgressWindow::TallyColumn(1, 3)), "1");
  EXPECT_EQ(Cell(*window, "森", ProgressWindow::TallyColumn(2, 1)), "1");
  EXPECT_EQ(Cell(*window, "森", ProgressWindow::kLastPractisedColumn), U("2025/04/08"));
  EXPECT_EQ(Cell(*window, "休", ProgressWindow::kRecentColumn), U("○○×"));
  EXPECT_EQ(Cell(*window, "森", ProgressWindow::kRecentColumn), U("×−○○"));

  EXPECT_EQ(window->Progress().lessons.size(), 2u);
  ASSERT_EQ(window->PracticeList()->count(), 2);
  EXPECT_TRUE(window->PracticeList()->item(0)->text().startsWith(U("森　最近4回で正答2回（50%）")));

  ASSERT_EQ(window->UnreadableList()->count(), 1);
  EXPECT_EQ(window->UnreadableList()->item(0)->text(),
            U("さくら_漢字読み書き_25-0415-0930.txt — 3行目がありません（途中で切れています）"));
  EXPECT_FALSE(window->UnreadableList()->isHidden());
  EXPECT_EQ(Snapshot(), before);
}

// With 児名 empty the teacher chooses among the children found in 結果.
TEST_F(ProgressWindowTest, ChoosesAmongTheChildrenWhenNoNameIsGiven) {
  auto window = Open("");
  QStringList children;
  for (int i = 0; i < window->ChildChoice()->count(); ++i) children << window->ChildChoice()->itemText(i);
  EXPECT_EQ(children, (QStringList{U("さくら"), U("たろう")}));

  window->ChildChoice()->setFocus();
  QTest::keyClick(window->ChildChoice(), Qt::Key_Down);

  EXPECT_EQ(window->ChildChoice()->currentText(), U("たろう"));
  EXPECT_EQ(KanjiColumn(*window), QStringList{U("山")});
  EXPECT_EQ(window->AnswerList()->topLevelItemCount(), 1);
  EXPECT_EQ(window->AnswerList()->topLevelItem(0)->text(3), U("山"));
  EXPECT_TRUE(window->UnreadableList()->isHidden());
  EXPECT_EQ(window->windowTitle(), U("成績の推移 — たろう"));
}

TEST_F(ProgressWindowTest, AChildWithoutResultsShowsAnEmptyWindow) {
  auto window = Open("はなこ");
  EXPECT_EQ(window->ChildChoice()->currentText(), U("はなこ"));
  EXPECT_EQ(Rows(*window), 0);
  EXPECT_EQ(window->PeriodLabel()->text(), U("この児の結果ファイルはありません"));
  EXPECT_EQ(window->PracticeList()->count(), 0);
}

// 次に練習する漢字 lists only kanji that need practice: none when every
// recent answer was right.
TEST_F(ProgressWindowTest, NoKanjiToPractiseWhenEveryRecentAnswerWasRight) {
  auto lesson = std::make_unique<LessonState>();
  AddSet(*lesson, 1, 0, {{"山", "やま", 1}, {"川", "かわ", 1}});
  WriteResults("ゆい", "25-0402-1100", *lesson);
  auto window = Open("ゆい");
  EXPECT_EQ(Rows(*window), 2);
  EXPECT_TRUE(window->Suggestions().empty());
  ASSERT_EQ(window->PracticeList()->count(), 1);
  EXPECT_EQ(window->PracticeList()->item(0)->text(), U("（いま練習が必要な漢字はありません：最近はどれも正答です）"));
}

TEST_F(ProgressWindowTest, SortsByKeyboardAndByHeaderClick) {
  auto window = Open("さくら");
  QTableView* table = window->KanjiTable();
  const int wrongColumn = ProgressWindow::TallyColumn(5, 2);  // 読→書 WA: 休 1, 森 0
  table->setFocus();
  SetCurrent(table, 0, wrongColumn);

  QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(KanjiColumn(*window), (QStringList{U("森"), U("休")}));
  QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(KanjiColumn(*window), (QStringList{U("休"), U("森")}));

  // The row of marks sorts by the recent correct rate: 森 50 %, 休 67 %.
  QHeaderView* header = table->horizontalHeader();
  const int x = header->sectionViewportPosition(ProgressWindow::kRecentColumn) + 5;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  const QStringList firstClick = KanjiColumn(*window);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  const QStringList secondClick = KanjiColumn(*window);
  EXPECT_NE(firstClick, secondClick);
  EXPECT_TRUE((firstClick == QStringList{U("森"), U("休")}) || (secondClick == QStringList{U("森"), U("休")}));
}

TEST_F(ProgressWindowTest, OpensAHandwritingRecordByEnterAndByDoubleClick) {
  auto window = Open("さくら");
  QTableView* table = window->KanjiTable();
  table->setFocus();
  SetCurrent(table, RowOf(*window, "休"), 0);
  QTreeWidget* answers = window->AnswerList();
  ASSERT_EQ(answers->topLevelItemCount(), 3);  // newest first: the writing answer
  EXPECT_EQ(answers->topLevelItem(0)->text(6), U("再生"));
  EXPECT_EQ(answers->topLevelItem(1)->text(6), QString());

  // Enter on the kanji moves to its answers; Enter there opens the record.
  QTest::keyClick(table, Qt::Key_Return);
  ASSERT_TRUE(answers->hasFocus());
  ASSERT_EQ(answers->currentItem(), answers->topLevelItem(0));
  QTest::keyClick(answers, Qt::Key_Return);
  ASSERT_EQ(ReplayViews().size(), 1u);
  progress::RecordReplayView* view = ReplayViews()[0];
  EXPECT_EQ(view->StrokeCount(), 2);
  EXPECT_EQ(view->PointTotal(), 5);
  EXPECT_TRUE(view->Replaying());
  view->FinishReplay();
  EXPECT_EQ(view->PointsDrawn(), 5);
  QTest::keyClick(view, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ReplayViews().empty());

  // A double-click opens it too; an answer without a record opens nothing.
  // (A real double-click: a click, then the double-click event.)
  const auto doubleClick = [&](QTreeWidgetItem* item) {
    const QPoint at = answers->visualItemRect(item).center();
    QTest::mouseClick(answers->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(answers->viewport(), Qt::LeftButton, {}, at);
  };
  doubleClick(answers->topLevelItem(0));
  EXPECT_EQ(ReplayViews().size(), 1u);
  doubleClick(answers->topLevelItem(1));
  EXPECT_EQ(ReplayViews().size(), 1u);
  EXPECT_TRUE(tp.dialogs.messages.empty());
  for (auto* v : ReplayViews()) delete v;
  EXPECT_EQ(Snapshot(), before);
}

// A record of 十 written with the bar last and backwards, opened by Enter:
// beside the replay stands its stroke check against traces/十.txt. The
// record of 休, whose model is not in traces, opens as a replay alone.
TEST_F(ProgressWindowTest, AnOpenedRecordShowsItsStrokeCheckAgainstTheModel) {
  QFile model(SourcePath(U("traces/十.txt")));
  ASSERT_TRUE(model.open(QIODevice::ReadOnly));
  home.Write(U("traces/十.txt"), model.readAll());
  // Strokes of 13 points each, in the pixels of a 260-pixel box.
  std::vector<AnsiString> record{Ansi("画数"), "2", Ansi("点数")};
  for (const auto& [from, to] : {std::pair{QPoint(130, 30), QPoint(130, 230)}, std::pair{QPoint(225, 125), QPoint(35, 125)}}) {
    record.push_back("13");
    for (int i = 0; i <= 12; ++i) {
      const QPoint p = from + (to - from) * i / 12;
      record.push_back(std::to_string(p.x()));
      record.push_back(std::to_string(p.y()));
    }
  }
  home.WriteLines(U("結果/はな_書字_十_25-0409-1001.txt"), record);
  auto lesson = std::make_unique<LessonState>();
  AddSet(*lesson, 5, 0, {{"じゅう", "十", 2, 1, "はな_書字_十_25-0409-1001.txt"}});
  WriteResults("はな", "25-0409-1010", *lesson);

  auto window = Open("はな");
  QTableView* table = window->KanjiTable();
  table->setFocus();
  SetCurrent(table, RowOf(*window, "十"), 0);
  QTest::keyClick(table, Qt::Key_Return);
  QTest::keyClick(window->AnswerList(), Qt::Key_Return);
  ASSERT_EQ(ReplayViews().size(), 1u);
  progress::RecordReplayView* view = ReplayViews()[0];
  ASSERT_TRUE(view->HasStrokeCheck());
  EXPECT_EQ(view->StrokeCheckFindings(),
            (QStringList{U("1画目：書き順がちがいます（2画目に書く線です）"),
                         U("2画目：書き順がちがいます（1画目に書く線です）"), U("2画目：向きが逆です")}));
  ASSERT_EQ(view->Check().written.size(), 2u);
  EXPECT_EQ(view->Check().written[1].modelStrokes, std::vector<int>{1});
  EXPECT_TRUE(view->Check().written[1].reversed);
  // The check is drawn: the writing over the model in the verdicts' colours.
  auto* writing = view->findChild<strokecheck::StrokeCheckView*>();
  ASSERT_NE(writing, nullptr);
  EXPECT_TRUE(writing->isVisible());
  const QImage picture = writing->grab().toImage();
  const QColor wrongOrder = strokecheck::StrokeCheckView::VerdictColour(view->Check().written[0], view->Check());
  bool found = false;
  for (int y = 0; y < picture.height() && !found; ++y)
    for (int x = 0; x < picture.width() && !found; ++x) found = picture.pixelColor(x, y) == wrongOrder;
  EXPECT_TRUE(found);
  QTest::keyClick(view, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(ReplayViews().empty());

  // No model trace for 休 in this home: the replay alone, nothing reported.
  window->ShowChild(U("さくら"));
  table->setFocus();
  SetCurrent(table, RowOf(*window, "休"), 0);
  QTest::keyClick(table, Qt::Key_Return);
  QTest::keyClick(window->AnswerList(), Qt::Key_Return);
  ASSERT_EQ(ReplayViews().size(), 1u);
  EXPECT_FALSE(ReplayViews()[0]->HasStrokeCheck());
  EXPECT_TRUE(ReplayViews()[0]->StrokeCheckFindings().isEmpty());
  EXPECT_TRUE(tp.dialogs.messages.empty());
  for (auto* v : ReplayViews()) delete v;
}

TEST_F(ProgressWindowTest, AMissingOrDamagedRecordIsReportedNotOpened) {
  home.Remove(U("結果/さくら_書字_休_25-0408-0931.txt"));
  auto window = Open("さくら");
  SetCurrent(window->KanjiTable(), RowOf(*window, "休"), 0);
  QTreeWidget* answers = window->AnswerList();
  answers->setFocus();
  answers->setCurrentItem(answers->topLevelItem(0));
  QTest::keyClick(answers, Qt::Key_Return);
  EXPECT_TRUE(ReplayViews().empty());
  EXPECT_EQ(tp.dialogs.messages,
            std::vector<QString>{U("書字記録のファイルがありません：さくら_書字_休_25-0408-0931.txt\n")});

  home.WriteLines(U("結果/さくら_書字_休_25-0408-0931.txt"), {Ansi("画数"), "2", Ansi("点数"), "2", "10"});
  QTest::keyClick(answers, Qt::Key_Return);
  EXPECT_TRUE(ReplayViews().empty());
  ASSERT_EQ(tp.dialogs.messages.size(), 2u);
  EXPECT_TRUE(tp.dialogs.messages[1].startsWith(U("書字記録を読めません：さくら_書字_休_25-0408-0931.txt\n")));
}

TEST_F(ProgressWindowTest, PointingAtALessonShowsItsNumbers) {
  auto window = Open("さくら");
  progress::ProgressChart* chart = window->Chart();
  QStringList texts;
  for (int x = 0; x < chart->width(); ++x) {
    const QString text = chart->HoverTextAt(QPoint(x, chart->height() / 2));
    if (!text.isEmpty() && !texts.contains(text)) texts << text;
  }
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], U("2025年4月1日 9:30\n全体 2/4（50%）\n漢字－読み 2/4（50%）"));
  EXPECT_EQ(texts[1], U("2025年4月8日 9:40\n全体 2/3（67%）\n漢字－区ことば 1/1（100%）\n読み－書字 1/2（50%）"));
  // A real move over the chart is taken without harm.
  QTest::mouseMove(chart, QPoint(chart->width() / 2, chart->height() / 2));
}

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(ProgressWindowTest, ExportsAPdfReportAndACsvOutsideTheResultsFolder) {
  auto window = Open("さくら");
  QTemporaryDir out;
  const QString pdfPath = out.filePath(U("さくら.pdf"));
  const QString csvPath = out.filePath(U("さくら.csv"));
  QStringList asked;
  QString answer = pdfPath;
  window->askSavePath = [&](const QString& suggested, const QString&) {
    asked << suggested;
    return answer;
  };

  window->PdfButton()->click();
  answer = csvPath;
  window->CsvButton()->click();

  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].endsWith(U(".pdf")) && asked[0].contains(U("さくら_成績の推移_")));
  EXPECT_EQ(tp.dialogs.messages.size(), 2u);
  QFile pdf(pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.contains("/FontFile"));  // the Japanese font travels with the file
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  if (!QStandardPaths::findExecutable(U("pdftotext")).isEmpty()) {
    const QString text = PdfText(pdfPath);
    EXPECT_TRUE(text.contains(U("児名：さくら"))) << text.toStdString();
    EXPECT_TRUE(text.contains(U("次に練習する漢字")));
  }

  QFile csv(csvPath);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QByteArray csvBytes = csv.readAll();
  ASSERT_TRUE(csvBytes.startsWith("\xEF\xBB\xBF"));
  const QStringList rows = QString::fromUtf8(csvBytes.mid(3)).split(U("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[1].startsWith(U("休,2,2,0,0,")));

  // Into 結果 nothing is written.
  answer = home.Path(U("結果/さくら_成績.csv"));
  window->CsvButton()->click();
  EXPECT_EQ(tp.dialogs.messages.back(), U("結果のフォルダには書き出せません。ほかのフォルダを選んでください\n"));
  EXPECT_EQ(Snapshot(), before);

  // A cancelled dialog does nothing.
  answer.clear();
  window->PdfButton()->click();
  EXPECT_EQ(tp.dialogs.messages.size(), 3u);
}

// The save dialog opens in a folder the export accepts: with a home that
// has no Documents folder and the current folder in 結果 (as after
// 反応読込), the home folder, never 結果 or a folder that is not there.
TEST_F(ProgressWindowTest, TheExportDialogOpensInAFolderItAccepts) {
  auto window = Open("さくら");
  QTemporaryDir fakeHome;
  const QByteArray oldHome = qgetenv("HOME");
  const QString oldCurrent = QDir::currentPath();
  qputenv("HOME", fakeHome.path().toLocal8Bit());
  QDir::setCurrent(home.Path(U("結果")));
  ASSERT_FALSE(QFileInfo::exists(fakeHome.filePath(U("Documents"))));
  QStringList asked;
  window->askSavePath = [&](const QString& suggested, const QString&) {
    asked << suggested;
    return QString();  // cancelled
  };
  window->PdfButton()->click();
  window->CsvButton()->click();
  qputenv("HOME", oldHome);
  QDir::setCurrent(oldCurrent);
  ASSERT_EQ(asked.size(), 2);
  for (const QString& path : asked) {
    const QString folder = QFileInfo(path).absolutePath();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << path.toStdString();
    EXPECT_FALSE(progress::IsInResultsFolder(folder, home.Path(U("結果")))) << path.toStdString();
#ifndef Q_OS_WIN
    // (Windows takes the home from the user's profile, not from HOME.)
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(fakeHome.path()).canonicalFilePath()) << path.toStdString();
#endif
  }
}

TEST(ExportFolder, IsTheFirstExistingWritableFolderOutsideTheResults) {
  QTemporaryDir root;
  QDir(root.path()).mkpath(U("結果/sub"));
  QDir(root.path()).mkpath(U("home"));
  QFile(root.filePath(U("file.txt"))).open(QIODevice::WriteOnly);
  const QString results = root.filePath(U("結果"));
  const QString missing = root.filePath(U("home/Documents"));
  struct Case {
    QStringList candidates;
    QString chosen;
  } cases[] = {
      {{missing, root.filePath(U("home"))}, root.filePath(U("home"))},
      {{results, root.filePath(U("結果/sub")), root.filePath(U("home"))}, root.filePath(U("home"))},
      {{root.filePath(U("file.txt")), QString(), root.filePath(U("home"))}, root.filePath(U("home"))},
      {{missing, results}, QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::ExportFolder(c.candidates, results), c.chosen) << c.candidates.join(u'|').toStdString();
#ifndef Q_OS_WIN
  // A link into 結果 is 結果. (On Windows QFile::link makes a shortcut file,
  // which is no folder.)
  QFile::link(results, root.filePath(U("link")));
  EXPECT_TRUE(progress::IsInResultsFolder(root.filePath(U("link")), results));
#endif
}

// A results file written while the window is open (the lesson beside it)
// is read on the worker thread and shown, the child and kanji chosen kept.
TEST_F(ProgressWindowTest, SeesResultsFilesWrittenWhileItIsOpen) {
  auto window = Open("さくら");
  const int lessonsBefore = int(window->Progress().lessons.size());
  SetCurrent(window->KanjiTable(), RowOf(*window, "森"), 0);
  auto third = std::make_unique<LessonState>();
  AddSet(*third, 1, 0, {{"森", "もり", 1}, {"林", "はやし", 1}});
  WriteResults("さくら", "25-0420-0930", *third);
  ASSERT_TRUE(QTest::qWaitFor([&] { return int(window->Progress().lessons.size()) == lessonsBefore + 1; }, 10000));
  EXPECT_TRUE(WaitUntilRead(*window));
  EXPECT_NE(RowOf(*window, "林"), -1);
  EXPECT_EQ(window->KanjiShownAt(window->KanjiTable()->currentIndex().row()), U("森"));
  EXPECT_EQ(window->ChildChoice()->currentText(), U("さくら"));
  // A new child's file adds the child to the choice.
  auto hana = std::make_unique<LessonState>();
  AddSet(*hana, 1, 0, {{"花", "はな", 1}});
  WriteResults("はな", "25-0420-1000", *hana);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->ChildChoice()->findText(U("はな")) >= 0; }, 10000));
  EXPECT_EQ(window->ChildChoice()->currentText(), U("さくら"));
}

// 150 lessons over a school year: the chart shows them by month, its
// heading says so, and pointing at a month shows its numbers.
TEST_F(ProgressWindowTest, ManyLessonsAreChartedByWeekOrMonth) {
  for (int i = 0; i < 150; ++i) {
    auto lesson = std::make_unique<LessonState>();
    AddSet(*lesson, 1, 0, {{"休", "やすむ", 1 + i % 2}});
    const QDate day = QDate(2025, 4, 7).addDays(i * 2);
    WriteResults("ゆい", day.toString(U("yy-MMdd-0930")).toUtf8().constData(), *lesson);
  }
  auto window = Open("ゆい");
  ASSERT_EQ(window->Progress().lessons.size(), 150u);
  EXPECT_EQ(window->Chart()->Grain(), progress::ChartGrain::Month);
  bool titled = false;
  for (QLabel* label : window->findChildren<QLabel*>()) titled |= label->text() == U("正答率の推移（月ごと）");
  EXPECT_TRUE(titled);
  window->resize(1200, 700);
  QApplication::processEvents();
  progress::ProgressChart* chart = window->Chart();
  QString pointed;
  for (int x = 0; x < chart->width() && pointed.isEmpty(); ++x) pointed = chart->HoverTextAt(QPoint(x, chart->height() / 2));
  EXPECT_TRUE(pointed.startsWith(U("2025年4月（"))) << pointed.toStdString();
}

// On a 1366 pixel screen the answers list shows every column without
// sideways scrolling; long questions wrap.
TEST_F(ProgressWindowTest, TheAnswersListFitsA1366PixelScreen) {
  auto longer = std::make_unique<LessonState>();
  AddSet(*longer, 3, 0, {{"やすむ", "にんべん:「にんべん」「き」「ながいなまえのくぶん」", 1}});
  AddSet(*longer, 4, 2, {{"にんべん:「にんべん」「き」「ながいなまえのくぶん」", "休", 2, 1, "さくら_書字_休_25-0408-0931.txt"}});
  WriteResults("さくら", "25-0409-0930", *longer);
  auto window = Open("さくら");
  window->resize(int(1366 * 0.95), int(768 * 0.95) - 30);
  QApplication::processEvents();
  SetCurrent(window->KanjiTable(), RowOf(*window, "休"), 0);
  QApplication::processEvents();
  QTreeWidget* answers = window->AnswerList();
  ASSERT_GT(answers->topLevelItemCount(), 2);
  EXPECT_LE(answers->header()->length(), answers->viewport()->width());
  EXPECT_FALSE(answers->horizontalScrollBar()->isVisible());
  for (int column = 0; column < answers->columnCount(); ++column)
    EXPECT_GT(answers->columnWidth(column), 20) << "column " << column;
}

TEST_F(ProgressWindowTest, ManyKanjiSpreadTheTableOverPages) {
  auto many = std::make_unique<LessonState>();
  const char* const kanji[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千",
                               "上", "下", "左", "右", "中", "大", "小", "月"};
  for (int s = 0; s < 6; ++s) {
    const int sset = many->LogSetCount++;
    many->LogTaskType[sset] = 1;
    many->LogQuestionCount[sset] = 20;
    for (int j = 0; j < 20; ++j) {
      many->LogPrompt[sset][j] = Ansi(kanji[j]) + (s > 0 ? Ansi(kanji[s]) : AnsiString());
      many->LogScore[sset][j] = 1 + (j + s) % 3;
    }
  }
  WriteResults("けん", "25-0501-0900", *many);
  auto window = Open("けん");
  ASSERT_EQ(Rows(*window), 120);
  QTemporaryDir out;
  ASSERT_TRUE(window->ExportPdf(out.filePath(U("けん.pdf"))));
  QFile pdf(out.filePath(U("けん.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

TEST_F(ProgressWindowTest, ClosingTheWindowDeletesIt) {
  QPointer<ProgressWindow> window = progress::ShowProgressWindow(home.Path(U("結果")), U("さくら"), tp.dialogs, nullptr);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isModal());
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The window shows at once, busy, while a worker thread reads 結果; the
// table, the choice of child and the exports come once it has read.
TEST_F(ProgressWindowTest, ShowsAtOnceBusyWhileTheFilesAreRead) {
  ProgressWindow window(home.Path(U("結果")), U("さくら"), tp.dialogs);
  window.show();
  EXPECT_TRUE(window.IsReading());
  EXPECT_TRUE(window.BusyIndicator()->isVisible());
  EXPECT_EQ(window.PeriodLabel()->text(), U("結果を読んでいます…"));
  EXPECT_EQ(window.ChildChoice()->currentText(), U("さくら"));
  EXPECT_FALSE(window.PdfButton()->isEnabled());
  EXPECT_EQ(Rows(window), 0);

  ASSERT_TRUE(WaitUntilRead(window));
  EXPECT_FALSE(window.BusyIndicator()->isVisible());
  EXPECT_TRUE(window.PdfButton()->isEnabled());
  EXPECT_EQ(Rows(window), 2);
  EXPECT_EQ(window.ChildChoice()->count(), 2);
}

// Closed while the worker still reads (a slow USB stick): the window goes
// at once; the reading ends on its own and touches nothing of it.
TEST_F(ProgressWindowTest, ClosingWhileReadingIsSafe) {
  auto many = std::make_unique<LessonState>();
  AddSet(*many, 1, 0, {{"休", "やすむ", 1}, {"森", "もり", 2}});
  for (int i = 0; i < 400; ++i)
    WriteResults("けん", QStringLiteral("25-%1-0900").arg(101 + i % 28 + (i / 28 % 12) * 100, 4, 10, QChar(u'0')).toUtf8().constData(), *many);
  for (int round = 0; round < 3; ++round) {
    QPointer<ProgressWindow> window = progress::ShowProgressWindow(home.Path(U("結果")), U("けん"), tp.dialogs, nullptr);
    ASSERT_TRUE(window->IsReading());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
  // Whatever was still reading finishes without a window to fill.
  QThreadPool::globalInstance()->waitForDone(20000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

// One definition of the table: what the window shows, cell for cell, is
// what the CSV export writes.
TEST_F(ProgressWindowTest, TheWindowShowsWhatTheCsvWrites) {
  auto window = Open("さくら");
  QTemporaryDir out;
  ASSERT_TRUE(window->ExportCsv(out.filePath(U("t.csv"))));
  QFile csv(out.filePath(U("t.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(csv.readAll().mid(3)).split(U("\r\n"), Qt::SkipEmptyParts);
  QAbstractItemModel* shown = window->KanjiTable()->model();
  ASSERT_EQ(rows.size(), shown->rowCount() + 1);
  ASSERT_EQ(rows[0].split(u',').size(), shown->columnCount());
  for (int row = 0; row < shown->rowCount(); ++row) {
    const QStringList cells = rows[row + 1].split(u',');
    for (int column = 0; column < shown->columnCount(); ++column)
      EXPECT_EQ(shown->index(row, column).data().toString(), cells[column]) << row << "," << column;
  }
}

// The main window's button opens the window for the child in 児名 (where
// it stands: tests/app/AddedControlsTest.cpp).
TEST_F(ProgressWindowTest, MainWindowButtonOpensTheWindowForTheChildInTheNameBox) {
  TForm1 form{tp.platform};
  tp.dialogs.errors.clear();
  form.Edit9->setText(U("さくら"));
  EXPECT_EQ(form.ProgressButton->text(), U("成績の推移"));
  form.ProgressButton->click();

  ProgressWindow* window = form.findChild<ProgressWindow*>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntilRead(*window));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->ChildChoice()->currentText(), U("さくら"));
  EXPECT_EQ(Rows(*window), 2);
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

// A press that arrives while a model is being drawn (the drawing lets
// pending presses run between strokes) opens the window; the drawing goes
// on to its end.
TEST_F(ProgressWindowTest, ButtonPressedDuringAPacedDrawing) {
  TForm1 form{tp.platform};
  form.Edit9->setText(U("さくら"));
  const auto trace = ThreeBars(10);
  QImage image(200, 200, QImage::Format_RGB32);
  TCanvas canvas(&image);
  int drawingDepthAtPress = -1;
  tp.pacer.onProcessMessages = [&] {
    tp.pacer.onProcessMessages = nullptr;
    drawingDepthAtPress = form.DrawingDepth;
    form.ProgressButton->click();
  };

  form.ReplayStrokes(canvas, trace->x, trace->y, trace->strokeCount, trace->pointCount);

  EXPECT_EQ(drawingDepthAtPress, 1);
  EXPECT_EQ(tp.pacer.processCalls, 3);  // every stroke drawn
  EXPECT_EQ(form.DrawingDepth, 0);
  ProgressWindow* window = form.findChild<ProgressWindow*>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitUntilRead(*window));
  EXPECT_EQ(Rows(*window), 2);
}

}  // namespace
