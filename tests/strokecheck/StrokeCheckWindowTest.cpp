// The 書字チェック window on the main window: ticked on, fed by real strokes
// in the handwriting box (mouse drags, a finger on a touch screen, a pen on
// a tablet), judging the writing so far at every pen-up and the finished
// writing at 書字記録, はじめ！ and 反応読込; at 再度書いて！ and a new
// question it starts again.
#include "app/TForm1.h"
#include "strokecheck/StrokeCheckWindow.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QApplication>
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
