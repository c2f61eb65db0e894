// The 書字チェック window on the main window: ticked on, fed by real strokes
// in the handwriting box (mouse drags, a finger on a touch screen, a pen on
// a tablet), judging the writing so far at every pen-up and the finished
// writing at 書字記録, はじめ！ and 反応読込; at 再度書いて！ and a new
// question it starts again.
#include "app/TForm1.h"
#include "platform/StringList.h"
#include "strokecheck/StrokeCheckWindow.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace strokecheck;

namespace {

QStringList Lines(std::initializer_list<const char*> texts) {
  QStringList out;
  for (const char* t : texts) out << QString::fromUtf8(t);
  return out;
}

class StrokeCheckWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("kanjilesson"), QStringLiteral("strokecheck")).clear();
    form.ModelWidth = 0;
    QFile model(SourcePath(QStringLiteral("traces/十.txt")));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    home.Write(QStringLiteral("traces/十.txt"), model.readAll());
    form.QuestionAid[0] = Ansi("十");
    form.QuestionModelFrom[0] = 1;
    form.QuestionModelTo[0] = 3;
    form.show();
    QApplication::processEvents();
    form.PN->setGeometry(10, 10, 260, 260);
    form.PN->show();
    form.WriteBox->setGeometry(300, 10, 260, 260);
    form.WriteBox->show();
    form.WriteBox->raise();  // a finger's touch goes to what lies on top
    QApplication::processEvents();
    form.ShowModel(0);
    ASSERT_EQ(form.ModelStrokeCount, 2);
  }

  StrokeCheckWindow* Window() {
    return form.findChild<StrokeCheckWindow*>(QStringLiteral("StrokeCheckWindow"), Qt::FindDirectChildrenOnly);
  }
  void Tick() {
    QTest::mouseClick(form.StrokeCheckBox, Qt::LeftButton);
    QApplication::processEvents();
  }

  // A stroke dragged with the left button in the handwriting box.
  void Drag(QPoint from, QPoint to, int steps = 12) {
    QWidget* target = form.WriteBox->PaintBox;
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
      const QPoint p = from + (to - from) * i / steps;
      QMouseEvent move(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(target, &move);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
  }
  // The same stroke by a finger on a touch screen and by a tablet pen.
  void FingerStroke(QPoint from, QPoint to, int steps = 12) {
    static QPointingDevice* screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    QWidget* target = form.WriteBox->PaintBox;
    QTest::touchEvent(target, screen).press(0, from, target);
    for (int i = 1; i <= steps; ++i) QTest::touchEvent(target, screen).move(0, from + (to - from) * i / steps, target);
    QTest::touchEvent(target, screen).release(0, to, target);
  }
  void PenStroke(QPoint from, QPoint to, int steps = 12) {
    static QPointingDevice* stylus = new QPointingDevice(
        QStringLiteral("test stylus"), 4712, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    QWidget* target = form.WriteBox->PaintBox;
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
      QTabletEvent event(type, stylus, QPointF(p), QPointF(target->mapToGlobal(p)), held ? 0.5 : 0.0, 0, 0, 0, 0, 0,
                         Qt::NoModifier, button, held);
      QCoreApplication::sendEvent(target, &event);
    };
    send(QEvent::TabletPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) send(QEvent::TabletMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    send(QEvent::TabletRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  void PostFirstThenBarBackwards() {
    Drag({130, 30}, {130, 230});
    Drag({225, 125}, {35, 125});
  }
  StrokeCheckView* WritingView() {
    for (auto* view : Window()->findChildren<StrokeCheckView*>())
      if (view->accessibleName() == QStringLiteral("書いた字")) return view;
    return nullptr;
  }

  TestPlatform tp;
  TempHome home;
  TForm1 form{tp.platform};
};

}  // namespace

TEST_F(StrokeCheckWindowTest, TickingShowsTheWindowUntickingHidesIt) {
  EXPECT_EQ(form.StrokeCheckBox->text(), QStringLiteral("書字チェック"));
  EXPECT_EQ(Window(), nullptr);
  Tick();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_FALSE(Window()->isModal());
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("書字チェック"));
  EXPECT_EQ(Window()->Findings(), Lines({"まだ書いていません"}));
  Tick();
  EXPECT_FALSE(Window()->isVisible());
}

TEST_F(StrokeCheckWindowTest, EveryPenUpUpdatesNumbersAndFindings) {
  Tick();
  Drag({130, 30}, {130, 230});
  // No event processing needed: the check ran at the pen-up itself. The
  // writing is not finished: the post is judged as written first, nothing
  // is missing yet.
  EXPECT_EQ(Window()->StageText(), QStringLiteral("書いているところ：1画目まで"));
  EXPECT_EQ(Window()->Findings(), Lines({"1画目：書き順がちがいます（2画目に書く線です）"}));
  ASSERT_EQ(Window()->Check().written.size(), 1u);
  EXPECT_EQ(Window()->Check().written[0].modelStrokes, std::vector<int>{2});

  // As many strokes as the model: the finished writing.
  Drag({225, 125}, {35, 125});
  EXPECT_EQ(Window()->StageText(), QStringLiteral("書き終わった字：2画"));
  EXPECT_EQ(Window()->Findings(), Lines({"1画目：書き順がちがいます（2画目に書く線です）",
                                         "2画目：書き順がちがいます（1画目に書く線です）", "2画目：向きが逆です"}));
  const StrokeCheck& check = Window()->Check();
  ASSERT_EQ(check.written.size(), 2u);
  EXPECT_EQ(check.written[1].modelStrokes, std::vector<int>{1});
  EXPECT_TRUE(check.written[1].reversed);

  // The child's strokes are drawn in the verdict's colour over the model.
  const QImage picture = WritingView()->grab().toImage();
  const QColor wrongOrder = StrokeCheckView::VerdictColour(check.written[0], check);
  bool found = false;
  for (int y = 0; y < picture.height() && !found; ++y)
    for (int x = 0; x < picture.width() && !found; ++x) found = picture.pixelColor(x, y) == wrongOrder;
  EXPECT_TRUE(found);
}

TEST_F(StrokeCheckWindowTest, RewriteNewQuestionAndLoadedResponseStartAgain) {
  Tick();
  PostFirstThenBarBackwards();
  QTest::mouseClick(form.Button8, Qt::LeftButton);  // 再度書いて！
  EXPECT_EQ(Window()->Findings(), Lines({"まだ書いていません"}));
  // The box keeps the earlier strokes; only the new ones are checked.
  Drag({35, 125}, {225, 125});
  Drag({130, 30}, {130, 230});
  EXPECT_EQ(form.WriteBox->StrokeCount, 4);
  EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・画数・字形：よし"}));

  form.ShowModel(0);  // a new question
  EXPECT_EQ(Window()->Findings(), Lines({"まだ書いていません"}));
  Drag({35, 125}, {225, 125});
  EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・字形：ここまでよし"}));

  // 反応読込: a recorded response with the post written upwards.
  home.WriteLines(QStringLiteral("結果/response.txt"),
                  {Ansi("画数"), "2", Ansi("点数"), "2", "40", "125", "220", "125", "2", "130", "230", "130", "30"});
  tp.dialogs.files.push_back(home.Path(QStringLiteral("結果/response.txt")));
  QTest::mouseClick(form.Button6, Qt::LeftButton);
  EXPECT_EQ(Window()->Findings(), Lines({"2画目：向きが逆です"}));
}

TEST_F(StrokeCheckWindowTest, ReplayPlaysStrokeForStrokeThenShowsAll) {
  Tick();
  PostFirstThenBarBackwards();
  auto* replay = Window()->findChild<QPushButton*>();
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(replay->text(), QStringLiteral("書き順の再生"));
  QTest::mouseClick(replay, Qt::LeftButton);
  EXPECT_TRUE(Window()->Replaying());
  int steps = 0;
  while (Window()->Replaying() && steps < 1000) {
    Window()->ReplayStep();
    ++steps;
  }
  EXPECT_FALSE(Window()->Replaying());
  EXPECT_EQ(steps, 2 * StrokeCheckWindow::kReplayTicksPerStroke);
  // A pen-up during a replay ends it and shows the new check.
  QTest::mouseClick(replay, Qt::LeftButton);
  Drag({40, 200}, {60, 210});
  EXPECT_FALSE(Window()->Replaying());
  EXPECT_EQ(Window()->Check().writtenStrokeCount, 3);
}

TEST_F(StrokeCheckWindowTest, ClosingUnticksTheBoxAndThePlaceIsKeptInThePortableHome) {
  Tick();
  Window()->move(123, 45);
  const QPoint place = Window()->pos();
  Window()->close();
  EXPECT_FALSE(form.StrokeCheckBox->isChecked());
  EXPECT_FALSE(Window()->isVisible());
  delete Window();
  // The program runs from a portable home: the place is kept there, and
  // nothing is written to the teacher's own settings.
  EXPECT_TRUE(QFile::exists(home.Path(QStringLiteral("kanjilesson.ini"))));
  EXPECT_TRUE(QSettings(QStringLiteral("kanjilesson"), QStringLiteral("strokecheck")).allKeys().isEmpty());
  Tick();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->pos(), place);
}

// Opened for the first time, the window keeps off the lesson: here the
// lesson's window is smaller than the screen, and the check window stands
// beside it.
TEST_F(StrokeCheckWindowTest, FirstOpensWhereItCoversNothingOfTheLesson) {
  form.setWindowState(Qt::WindowNoState);
  form.setGeometry(0, 0, 400, 300);  // FormResize lays the squares out in it
  QApplication::processEvents();
  const QRect screen = form.screen()->availableGeometry();
  ASSERT_GE(screen.height(), 300 + StrokeCheckWindow::kWantedSize.height());
  Tick();
  ASSERT_NE(Window(), nullptr);
  const QRect frame = Window()->frameGeometry();
  EXPECT_FALSE(frame.intersects(form.frameGeometry()))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  // The test's screen is 800 wide, a little less than the window's
  // smallest width: it is checked top to bottom.
  EXPECT_GE(frame.top(), screen.top());
  EXPECT_LE(frame.bottom(), screen.bottom());
  EXPECT_EQ(Window()->height(), StrokeCheckWindow::kWantedSize.height());
}

// Hidden and shown again (the box unticked and ticked), the window comes
// back where the teacher put it, and asks for that place explicitly: a
// window manager places a window shown again as it likes unless asked.
TEST_F(StrokeCheckWindowTest, ShownAgainItComesBackToThePlaceGiven) {
  Tick();
  Window()->move(140, 60);
  const QRect place = Window()->frameGeometry();
  Tick();  // unticked: hidden
  EXPECT_FALSE(Window()->isVisible());
  Window()->move(0, 0);  // as a window manager may put it when mapped again
  Window()->setAttribute(Qt::WA_Moved, false);
  Tick();  // ticked: shown again
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->frameGeometry(), place);
  EXPECT_TRUE(Window()->testAttribute(Qt::WA_Moved));
}

// A long finding wraps within the list: nothing runs past its right edge and
// the list never scrolls sideways.
TEST_F(StrokeCheckWindowTest, LongFindingsWrap) {
  Tick();
  // 右 written as 十's strokes in the wrong order and direction, and more.
  for (int i = 0; i < 6; ++i) Drag({40 + i * 30, 230}, {40 + i * 30, 30});
  auto* list = Window()->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  Window()->resize(StrokeCheckWindow::kWantedSize);
  QApplication::processEvents();
  list->addItem(QStringLiteral("とても長い所見の例：%1").arg(QString(60, QChar(0x3042))));  // あ × 60
  QApplication::processEvents();
  const int viewport = list->viewport()->width();
  ASSERT_GT(list->count(), 0);
  for (int i = 0; i < list->count(); ++i) {
    const QRect item = list->visualItemRect(list->item(i));
    EXPECT_LE(item.right(), viewport) << list->item(i)->text().toStdString();
  }
  const QRect longest = list->visualItemRect(list->item(list->count() - 1));
  EXPECT_GT(longest.height(), 2 * list->fontMetrics().height()) << "a long finding takes several lines";
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// The writing is finished when the teacher records it, even with fewer
// strokes than the model: now a stroke is missing.
TEST_F(StrokeCheckWindowTest, RecordingTheWritingJudgesItFinished) {
  Tick();
  Drag({35, 125}, {225, 125});
  EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・字形：ここまでよし"}));
  QTest::mouseClick(form.Button9, Qt::LeftButton);  // 書字記録
  EXPECT_EQ(Window()->StageText(), QStringLiteral("書き終わった字：1画"));
  EXPECT_EQ(Window()->Findings(), Lines({"2画目がありません", "画数：2画のうち1画"}));
}

// はじめ！ moves on: the writing before is judged finished (here no lesson
// is loaded, so the box keeps it); the child's next stroke goes on from it.
TEST_F(StrokeCheckWindowTest, StartingTheNextQuestionJudgesTheWritingFinished) {
  Tick();
  Drag({35, 125}, {225, 125});
  QTest::mouseClick(form.BitBtn10, Qt::LeftButton);  // はじめ！
  EXPECT_EQ(Window()->Findings(), Lines({"2画目がありません", "画数：2画のうち1画"}));
  Drag({130, 30}, {130, 230});
  EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・画数・字形：よし"}));
}

// Every way a stroke arrives in the box: the window follows each pen-up.
TEST_F(StrokeCheckWindowTest, StrokesByFingerAndTabletPen) {
  Tick();
  // A touch goes to the window under the finger: the check window, shown
  // on a second screen, is not over the box.
  Window()->move(form.geometry().right() + 50, 0);
  FingerStroke({35, 125}, {225, 125});
  EXPECT_EQ(Window()->Check().writtenStrokeCount, 1);
  EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・字形：ここまでよし"}));
  PenStroke({130, 230}, {130, 30});
  EXPECT_EQ(Window()->Check().writtenStrokeCount, 2);
  EXPECT_EQ(Window()->Findings(), Lines({"2画目：向きが逆です"}));
}

// The box holds 24 strokes. Once it is full the strokes after are not kept:
// the window says so instead of calling the model's strokes missing.
TEST_F(StrokeCheckWindowTest, AFullBoxIsSaidSo) {
  Tick();
  for (int round = 0; round < kMaxStrokes - 1; ++round) Drag({40 + round * 8, 40}, {40 + round * 8, 60});
  QTest::mouseClick(form.Button8, Qt::LeftButton);  // 再度書いて！
  Drag({35, 125}, {225, 125});
  EXPECT_EQ(form.WriteBox->StrokeCount, kMaxStrokes);
  Drag({130, 30}, {130, 230});  // not kept: the box is full
  EXPECT_EQ(form.WriteBox->StrokeCount, kMaxStrokes);
  const QStringList shown = Window()->Findings();
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.front().startsWith(QStringLiteral("書字欄がいっぱいです"))) << shown.front().toStdString();
  EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("ありません")));
}

// The model is judged at the width it was scaled to, not the model box's
// width now.
TEST_F(StrokeCheckWindowTest, TheModelKeepsTheWidthItWasScaledTo) {
  Tick();
  Drag({35, 125}, {225, 125});
  Drag({130, 30}, {130, 230});
  ASSERT_TRUE(Window()->Check().AllGood());
  form.PN->setGeometry(10, 10, 130, 130);  // the model box made smaller afterwards
  QApplication::processEvents();
  Window()->Refresh();
  EXPECT_TRUE(Window()->Check().AllGood()) << Window()->Findings().join(u'|').toStdString();
}

TEST_F(StrokeCheckWindowTest, TheKeyboardStartsTheReplay) {
  Tick();
  PostFirstThenBarBackwards();
  auto* replay = Window()->findChild<QPushButton*>();
  ASSERT_NE(replay, nullptr);
  QTest::keyClick(replay, Qt::Key_Space);
  EXPECT_TRUE(Window()->Replaying());
}

TEST_F(StrokeCheckWindowTest, APenUpDuringAPacedModelDrawing) {
  Tick();
  // The drawing lets other handlers run between its strokes: the child
  // writes meanwhile, and the window follows at once.
  QStringList duringDrawing;
  tp.pacer.onProcessMessages = [&] {
    if (!duringDrawing.isEmpty()) return;
    Drag({130, 30}, {130, 230});
    duringDrawing = Window()->Findings();
  };
  form.ShowModel(0);
  tp.pacer.onProcessMessages = nullptr;
  EXPECT_EQ(duringDrawing, Lines({"1画目：書き順がちがいます（2画目に書く線です）"}));
  // The drawing's end readies the box for the answer.
  EXPECT_EQ(Window()->Findings(), Lines({"まだ書いていません"}));
}

// --- A handwriting record loaded with 反応読込 ------------------------------------

// 右's record loaded while the question on screen is 十: it is judged against
// 右, the kanji of its file name, and the window says so. The record here is
// 右's model trace itself, so the check of it against 右 finds nothing.
class LoadedRecordCheck : public StrokeCheckWindowTest {
 protected:
  void SetUp() override {
    StrokeCheckWindowTest::SetUp();
    QFile model(SourcePath(QStringLiteral("traces/右.txt")));
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    rightTrace = model.readAll();
    home.Write(QStringLiteral("traces/右.txt"), rightTrace);
    tp.dialogs.errors.clear();  // start-up without a catalogue
  }
  // Writes `name` in 結果 with 右's strokes and loads it with 反応読込.
  void load(const QString& name) {
    home.Write(QStringLiteral("結果/") + name, rightTrace);
    tp.dialogs.files.push_back(home.Path(QStringLiteral("結果/") + name));
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  }
  QByteArray rightTrace;
};

TEST_F(LoadedRecordCheck, IsJudgedAgainstTheKanjiOfItsName) {
  Tick();
  for (const char* name : {"さくら_書字_右_26-1215-0900.txt", "ゆう_き_書字_右_26-1215-0900.txt",
                           "_書字_右_26-1215-0900.txt", "さくら_書字_右_26-1215-0900.TXT"}) {
    load(QString::fromUtf8(name));
    EXPECT_EQ(Window()->Check().modelStrokeCount, 5) << name;
    EXPECT_EQ(Window()->Findings(), Lines({"書き順・向き・画数・字形：よし"})) << name;
    EXPECT_EQ(Window()->SubjectText(), QStringLiteral("読み込んだ書字記録の字「右」と比べています")) << name;
  }
  // The next question: its own model again.
  form.ShowModel(0);
  EXPECT_EQ(Window()->Check().modelStrokeCount, 2);
  EXPECT_EQ(Window()->SubjectText(), QString());
}

TEST_F(LoadedRecordCheck, AnyOtherNameIsJudgedAgainstTheQuestionOnScreen) {
  Tick();
  for (const char* name : {"右のコピー.txt", "さくら_書字_右.txt", "さくら_書字_右_26-1315-0900.txt",
                           "さくら_書字_右左_26-1215-0900.txt"}) {
    load(QString::fromUtf8(name));
    EXPECT_EQ(Window()->Check().modelStrokeCount, 2) << name;  // 十 on screen
    EXPECT_NE(Window()->Findings(), Lines({"書き順・向き・画数：よし"})) << name;
    EXPECT_EQ(Window()->SubjectText(), QString()) << name;
  }
}

TEST_F(LoadedRecordCheck, LoadedBeforeTheWindowOpens) {
  load(QStringLiteral("さくら_書字_右_26-1215-0900.txt"));
  Tick();
  EXPECT_EQ(Window()->Check().modelStrokeCount, 5);
  EXPECT_EQ(Window()->SubjectText(), QStringLiteral("読み込んだ書字記録の字「右」と比べています"));
}

// A stroke written in the box after the load makes it the child's writing
// again, judged against the question on screen.
TEST_F(LoadedRecordCheck, AStrokeWrittenAfterTheLoadIsJudgedAgainstTheQuestion) {
  Tick();
  load(QStringLiteral("さくら_書字_右_26-1215-0900.txt"));
  ASSERT_EQ(Window()->Check().modelStrokeCount, 5);
  Drag({20, 120}, {230, 120});
  EXPECT_EQ(Window()->Check().modelStrokeCount, 2);  // 十 on screen
  EXPECT_EQ(Window()->SubjectText(), QString());
}

TEST_F(LoadedRecordCheck, AKanjiWithoutAModelIsSaidSo) {
  Tick();
  load(QStringLiteral("さくら_書字_森_26-1215-0900.txt"));  // no 森.txt in this home's traces
  EXPECT_EQ(Window()->Findings(), Lines({"「森」のお手本がないので、チェックできません"}));
  EXPECT_EQ(Window()->StageText(), QString());
  home.Write(QStringLiteral("traces/森.txt"), "not a trace\r\n");
  load(QStringLiteral("さくら_書字_森_26-1215-0901.txt"));
  EXPECT_EQ(Window()->Findings(), Lines({"「森」のお手本がないので、チェックできません"}));
}

// 休 with き written on the left: its parts (from the dictionary) stand
// elsewhere; the form findings have their colour and a mark on the strokes
// concerned; 書き順だけ leaves them out, and the choice is kept like the
// window's place.
TEST_F(StrokeCheckWindowTest, TheFormIsJudgedUnlessOnlyTheOrderIsChosen) {
  QFile model(SourcePath(QStringLiteral("traces/休.txt")));
  ASSERT_TRUE(model.open(QIODevice::ReadOnly));
  home.Write(QStringLiteral("traces/休.txt"), model.readAll());
  form.QuestionAid[0] = Ansi("休");
  form.DictKanji[0] = Ansi("休");
  form.DictSegCount[0] = 2;
  form.DictSegEnd[0][0] = 2;
  form.DictSegEnd[0][1] = 6;
  form.DictSegWord[0][0] = Ansi("にんべん");
  form.DictSegWord[0][1] = Ansi("き");
  form.DictCount = 1;
  form.ShowModel(0);
  ASSERT_EQ(form.ModelStrokeCount, 6);
  Tick();
  EXPECT_TRUE(Window()->JudgesForm());  // the default: 書き順と形
  auto writeSwapped = [&] {
    Drag({225, 40}, {185, 115});   // にんべん on the right
    Drag({205, 90}, {205, 240});
    Drag({20, 95}, {150, 95});     // き on the left
    Drag({85, 30}, {85, 240});
    Drag({85, 105}, {25, 200});
    Drag({90, 105}, {150, 200});
  };
  writeSwapped();
  const QStringList findings = Window()->Findings();
  EXPECT_TRUE(findings.contains(QStringLiteral("「き」の位置がちがいます")) ||
              findings.contains(QStringLiteral("「にんべん」の位置がちがいます")))
      << findings.join(' ').toStdString();
  EXPECT_FALSE(Window()->Check().form.empty());
  EXPECT_FALSE(StrokeCheckView::FormMarked(Window()->Check()).empty());
  EXPECT_TRUE(StrokeCheckView::LegendText().contains(StrokeCheckView::FormColour().name()));
  // The marks are drawn in the form findings' colour.
  const QImage picture = WritingView()->grab().toImage();
  bool marked = false;
  const QColor mark = StrokeCheckView::FormColour();
  for (int y = 0; y < picture.height() && !marked; ++y)
    for (int x = 0; x < picture.width() && !marked; ++x) {
      const QColor c = picture.pixelColor(x, y);
      marked = c.red() > 200 && c.green() < 120 && c.blue() > 120 && c != mark.lighter();
    }
  EXPECT_TRUE(marked);

  // 書き順だけ, chosen with the keyboard: the same writing, no form finding.
  auto* choice = Window()->findChild<QComboBox*>();
  ASSERT_NE(choice, nullptr);
  choice->setFocus();
  QTest::keyClick(choice, Qt::Key_Down);
  EXPECT_FALSE(Window()->JudgesForm());
  EXPECT_TRUE(Window()->Check().form.empty());
  EXPECT_FALSE(Window()->Check().formJudged);
  for (const QString& line : Window()->Findings()) EXPECT_FALSE(line.contains(QStringLiteral("位置がちがいます")));

  // Kept, like the window's place, for the next time it is made.
  Window()->close();
  delete Window();
  Tick();
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->JudgesForm());
  Window()->SetJudgesForm(true);
  EXPECT_FALSE(Window()->Check().form.empty());
}

// --- Look-alikes ------------------------------------------------------------------

// 士 written for 土, and 土 for 士: the list of look-alikes in the traces
// folder makes each the other kanji, marked on the strokes that make it. The
// list is read once for each kanji; one that cannot be read gives none,
// and the check goes on.
class LookAlikeCheck : public StrokeCheckWindowTest {
 protected:
  void SetUp() override {
    StrokeCheckWindowTest::SetUp();
    for (const char* kanji : {"土", "士"}) {
      const QString trace = QStringLiteral("traces/%1.txt").arg(QString::fromUtf8(kanji));
      home.Write(trace, SourceBytes(trace));
    }
  }
  void Ask(const char* kanji) {
    form.QuestionAid[0] = Ansi(kanji);
    form.QuestionModelTo[0] = 4;
    form.ShowModel(0);
    ASSERT_EQ(form.ModelStrokeCount, 3);
  }
  // The three strokes in the box, the long bar on top (士) or below (土).
  void Write(bool longBarOnTop) {
    const int top = longBarOnTop ? 30 : 60, bottom = longBarOnTop ? 50 : 20;
    Drag({top, 120}, {260 - top, 116});
    Drag({128, 38}, {130, 196});
    Drag({bottom, 198}, {260 - bottom, 196});
  }
  void WriteList(const QByteArray& bytes) { home.Write(QStringLiteral("traces/LookAlikes.txt"), bytes); }
  bool SaysItLooksLikeAnother() const {
    return std::any_of(window->Check().form.begin(), window->Check().form.end(),
                       [](const FormFinding& f) { return f.kind == FormKind::LooksLike; });
  }
  StrokeCheckWindow* window = nullptr;
};

TEST_F(LookAlikeCheck, AWritingOfALookAlikeIsSaidToLookLikeIt) {
  WriteList(QStringLiteral("士,土\U0001F600\n").toUtf8());  // a character it cannot hold
  Ask("士");
  Tick();
  window = Window();
  Write(false);
  EXPECT_FALSE(SaysItLooksLikeAnother());
  EXPECT_FALSE(window->Check().AllGood()) << "judged all the same";

  WriteList(SourceBytes(QStringLiteral("traces/LookAlikes.txt")));
  Ask("土");
  Write(true);
  EXPECT_EQ(window->Findings(), Lines({"「士」に見える字形です（1画目・3画目）"}));
  EXPECT_EQ(StrokeCheckView::FormMarked(window->Check()), (std::vector<int>{0, 2}));
  // Not read again: a list that gives 土 none changes nothing for it.
  WriteList(JoinFileText({Ansi("土,")}));
  Ask("土");
  Write(true);
  EXPECT_EQ(window->Findings(), Lines({"「士」に見える字形です（1画目・3画目）"}));

  // A record loaded with 反応読込 is judged with its own kanji's look-alikes,
  // not those of the question on screen: 士 written and recorded for 土.
  Ask("士");
  home.Write(QStringLiteral("結果/さくら_書字_土_26-1215-0900.txt"), SourceBytes(QStringLiteral("traces/士.txt")));
  tp.dialogs.files.push_back(home.Path(QStringLiteral("結果/さくら_書字_土_26-1215-0900.txt")));
  QTest::mouseClick(form.Button6, Qt::LeftButton);
  EXPECT_EQ(window->SubjectText(), QStringLiteral("読み込んだ書字記録の字「土」と比べています"));
  EXPECT_EQ(window->Findings(), Lines({"「士」に見える字形です（1画目・3画目）"}));
}
