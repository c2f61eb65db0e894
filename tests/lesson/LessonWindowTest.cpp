// The task buttons, the start button and the two writing-task buttons on
// the real window, with scripted dialogs, recorded pauses and a fixed clock.
#include "app/TForm1.h"
#include "lesson/core/LessonRun.h"
#include "lesson/core/QuestionSet.h"
#include "model/core/ModelScale.h"
#include "Registration.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QTest>
#include <QFile>
#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <memory>
#include <ostream>

namespace {

// Shown by a task button pressed before a registration is loaded; the start button, pressed with
// neither a registration nor a set, shows it with a second line added.
const QString kLoadFirst = QStringLiteral("「漢字設定」の「登録情報」を、始めに読み込んでください！\n");
const QString kLoadFirstThenChoose = kLoadFirst + QStringLiteral("次に課題のタイプを選んでください\n");

// A model trace file of `strokes` horizontal strokes, in the model scale.
void WriteModel(const TempHome& home, const char* kanji, int strokes) {
  // The file starts with a label line, the stroke count and a second label; each stroke then gives
  // its point count, 3, and three x, y pairs.
  std::vector<AnsiString> lines = {Ansi("画数"), std::to_string(strokes), Ansi("点数")};
  for (int s = 0; s < strokes; ++s) {
    // Strokes are spaced evenly down the model square: for 3 strokes, y is one, two and three
    // quarters of kModelUnits.
    const int y = (s + 1) * kModelUnits / (strokes + 1);
    lines.push_back("3");
    for (int x : {600, 1950, 3300}) {
      lines.push_back(std::to_string(x));
      lines.push_back(std::to_string(y));
    }
  }
  home.WriteLines(QStringLiteral("traces/%1.txt").arg(QString::fromUtf8(kanji)), lines);
}

// These are the stroke counts WritingSet gives its models, so a test can tell which question's
// model was drawn; the -1 for any other kanji never matches.
int ModelStrokesOf(const AnsiString& kanji) {
  if (kanji == Ansi("山")) return 3;
  if (kanji == Ansi("木")) return 4;
  return -1;
}

// Builds the real window on a scripted platform and a temporary home, with nothing registered and
// no set.
class LessonWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Checks that building the window reported no error and that the base prompt width is 550, the
    // width the tests below count from.
    ASSERT_TRUE(tp.dialogs.errors.empty()) << "start-up: " << tp.dialogs.errors[0].toStdString();
    ASSERT_EQ(form->PromptWidth, 550);
  }

  void Register(const std::vector<Registered>& kanji) { FillRegistration(*form, kanji); }
  void SetRepeat(const char* text) { form->ComboBox8->setEditText(QString::fromUtf8(text)); }
  // The repeat count goes in as the combo box's edit text before the click, so the handler reads
  // it as text.
  void Build(TBitBtn* taskButton, const char* repeat) {
    SetRepeat(repeat);
    taskButton->click();
  }
  // Presses the start button, はじめ！.
  void Start() { form->BitBtn10->click(); }
  // Shows the window, so the model panel and the handwriting box get sizes.
  void ShowWindow() {
    form->show();
    QCoreApplication::processEvents();
  }
  QString Caption(QAbstractButton* button) const { return button->text(); }

  TestPlatform tp;
  TempHome home;
  // Members are built in the order they are declared, so the start-up files are copied after tp
  // and home exist and before the form's constructor runs.
  bool startupFiles = (home.CopyStartupFiles(), true);
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(tp.platform);
};

// --- Building a set -----------------------------------------------------------

struct GuardCase {
  const char* name;
  // A pointer to member, so one test body runs on each task button.
  TBitBtn* TForm1::*button;
  const char* repeat;
  bool conversionError;  // reported instead of the message
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class TaskGuard : public LessonWindow, public testing::WithParamInterface<GuardCase> {};

// The lists are filled, but the flag says no registration is loaded; the guard goes by the flag.
TEST_P(TaskGuard, NoRegistrationLoaded) {
  const GuardCase& c = GetParam();
  FillRegistration(*form, {kYama});
  form->RegistrationLoaded = 0;
  Build(form.get()->*c.button, c.repeat);
  // Kanji to reading converts the repeat count first, so "x" ends in a conversion error that names
  // it rather than in the message.
  if (c.conversionError) {
    EXPECT_TRUE(tp.dialogs.messages.empty());
    ASSERT_EQ(tp.dialogs.errors.size(), 1u);
    EXPECT_TRUE(tp.dialogs.errors[0].contains(QStringLiteral("x"))) << tp.dialogs.errors[0].toStdString();
  } else {
    EXPECT_TRUE(tp.dialogs.errors.empty());
    EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{kLoadFirst});
  }
  // Refused either way: no task, no questions, and the button does not turn red.
  EXPECT_EQ(form->TaskType, 0);
  EXPECT_EQ(form->QuestionCount, 0);
  EXPECT_NE(FontColorOf(form.get()->*c.button), clRed);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TaskGuard,
    testing::Values(GuardCase{"KanjiToReading", &TForm1::BitBtn4, "2", false},
                    GuardCase{"KanjiToSegments", &TForm1::BitBtn5, "2", false},
                    GuardCase{"ReadingToSegments", &TForm1::BitBtn6, "2", false},
                    GuardCase{"SegmentsToWriting", &TForm1::BitBtn7, "2", false},
                    GuardCase{"ReadingToWriting", &TForm1::BitBtn8, "2", false},
                    // Kanji to reading reads the repeat count before the check.
                    GuardCase{"KanjiToReading_RepeatNotANumber", &TForm1::BitBtn4, "x", true},
                    GuardCase{"KanjiToSegments_RepeatNotANumber", &TForm1::BitBtn5, "x", false},
                    GuardCase{"ReadingToWriting_RepeatNotANumber", &TForm1::BitBtn8, "x", false}),
    CaseName());

// With nothing loaded, the start button shows the combined message, asks nothing about recording,
// and leaves the prompt caption at "-".
TEST_F(LessonWindow, StartWithNeitherRegistrationNorSetAsksForBoth) {
  Start();
  EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{kLoadFirstThenChoose});
  EXPECT_TRUE(tp.dialogs.questions.empty());
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("-"));
}

// The failed build leaves the set of task 2 and its two questions (two kanji, repeat 1).
TEST_F(LessonWindow, RepeatNotANumberKeepsThePreviousSet) {
  Register({kYama, kKawa});
  Build(form->BitBtn5, "1");
  Build(form->BitBtn6, "zwei");
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(form->TaskType, 2);
  EXPECT_EQ(form->QuestionCount, 2);
}

struct RefusalCase {
  const char* name;
  int kanji;
  const char* repeat;
  const char* messagePart;  // empty: the set is built
  int questions;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SetSize : public LessonWindow, public testing::WithParamInterface<RefusalCase> {};

// A kanji-to-reading set is built, its first question is shown and slot 19 is marked, so a refused
// build can be seen to change none of it.
TEST_P(SetSize, RefusedWithNothingChanged) {
  const RefusalCase& c = GetParam();
  Register(std::vector<Registered>(size_t(c.kanji), kYama));
  Build(form->BitBtn4, "1");  // a set before, with its first question shown
  Start();
  // Slot 19 holds the 20th question, the last one a set may have.
  form->QuestionPrompt[19] = "kept";
  tp.dialogs.messages.clear();
  Build(form->BitBtn8, c.repeat);
  EXPECT_TRUE(tp.dialogs.errors.empty());
  // Refused: the earlier set of task 1 keeps its count and index, the button does not turn red,
  // and the model panel stays hidden.
  if (*c.messagePart) {
    ASSERT_EQ(tp.dialogs.messages.size(), 1u);
    EXPECT_TRUE(tp.dialogs.messages[0].contains(QString::fromUtf8(c.messagePart)))
        << tp.dialogs.messages[0].toStdString();
    EXPECT_EQ(form->TaskType, 1);
    EXPECT_EQ(form->QuestionCount, c.kanji);
    EXPECT_EQ(form->QuestionIndex, 1);
    EXPECT_NE(FontColorOf(form->BitBtn8), clRed);
    EXPECT_TRUE(form->PN->isHidden());
  } else {
    EXPECT_TRUE(tp.dialogs.messages.empty());
    EXPECT_EQ(form->TaskType, 5);
    EXPECT_EQ(form->QuestionIndex, 0);
  }
  EXPECT_EQ(form->QuestionCount, c.questions);
  // Only the 20-question build writes slot 19, with that task's prompt.
  EXPECT_EQ(form->QuestionPrompt[19], c.questions == 20 ? Ansi("やま") : "kept");
}

// Five kanji times 4 makes 20 and builds; six times 4 makes 24 and is refused.
INSTANTIATE_TEST_SUITE_P(Sets, SetSize,
                         testing::Values(RefusalCase{"SixKanji_x4_Refused", 6, "4", "20以下", 6},
                                         RefusalCase{"FiveKanji_x4_Builds20", 5, "4", "", 20},
                                         RefusalCase{"NegativeRepeat_Refused", 2, "-1", "1以上", 2},
                                         // A set of no questions would only keep an empty set.
                                         RefusalCase{"RepeatZero_Refused", 2, "0", "反復回数は1以上の数にしてください（0）", 2}),
                         CaseName());

struct ScreenCase {
  const char* name;
  TBitBtn* TForm1::*button;
  int taskType;
  bool writing;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class TaskScreen : public LessonWindow, public testing::WithParamInterface<ScreenCase> {};

// The check box and the panel are set beforehand to show that building a set unchecks the one and
// hides the other.
TEST_P(TaskScreen, SwitchesToTheTaskScreenAndTurnsTheButtonRed) {
  const ScreenCase& c = GetParam();
  Register({kYama});
  form->CheckBox1->setChecked(true);
  form->Panel1->show();
  Build(form.get()->*c.button, "1");
  EXPECT_EQ(form->TaskType, c.taskType);
  EXPECT_EQ(form->QuestionCount, 1);
  // Writing tasks (4 and 5) show the model panel and the handwriting box, and hide the aid button.
  EXPECT_EQ(form->PN->isHidden(), !c.writing);
  EXPECT_EQ(form->WriteBox->isHidden(), !c.writing);
  EXPECT_FALSE(form->BitBtn2->isHidden());
  EXPECT_EQ(form->BitBtn3->isHidden(), c.writing);
  EXPECT_FALSE(form->CheckBox1->isChecked());
  EXPECT_TRUE(form->Panel1->isHidden());
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("-"));  // a build changes no caption
  // In a fresh window only the button just pressed is red.
  for (TBitBtn* taskButton : {form->BitBtn4, form->BitBtn5, form->BitBtn6, form->BitBtn7, form->BitBtn8})
    EXPECT_EQ(FontColorOf(taskButton) == clRed, taskButton == form.get()->*c.button);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TaskScreen,
                         testing::Values(ScreenCase{"KanjiToReading", &TForm1::BitBtn4, 1, false},
                                         ScreenCase{"KanjiToSegments", &TForm1::BitBtn5, 2, false},
                                         ScreenCase{"ReadingToSegments", &TForm1::BitBtn6, 3, false},
                                         ScreenCase{"SegmentsToWriting", &TForm1::BitBtn7, 4, true},
                                         ScreenCase{"ReadingToWriting", &TForm1::BitBtn8, 5, true}),
                         CaseName());

// Red marks every task button used so far, not only the last; a reading task hides the model panel
// again.
TEST_F(LessonWindow, EveryTaskButtonUsedStaysRed) {
  Register({kYama});
  Build(form->BitBtn7, "1");
  Build(form->BitBtn4, "1");
  EXPECT_EQ(FontColorOf(form->BitBtn7), clRed);
  EXPECT_EQ(FontColorOf(form->BitBtn4), clRed);
  EXPECT_NE(FontColorOf(form->BitBtn5), clRed);
  EXPECT_TRUE(form->PN->isHidden());
}

TEST_F(LessonWindow, TwoKanjiTwiceEachInShuffledPositions) {
  Register({kYama, kKawa});
  // A fixed clock makes the seed, and so the order, known.
  tp.clock.now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 30, 100));
  Build(form->BitBtn4, "2");
  ASSERT_EQ(form->QuestionCount, 4);
  // Items in build order: 山, 川, 山, 川; the positions show them shuffled
  // by the generator seeded with the clock's whole seconds.
  TRandom random;
  random.Seed(uint32_t(tp.clock.now.toSecsSinceEpoch()));
  int expected[4];
  DrawPermutation(random, 4, expected);
  int yama = 0;
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(form->QuestionOrder[p], expected[p]);
    // Build order alternates 山 and 川, so even items are 山: with 4 items, items 0 and 2.
    EXPECT_EQ(form->QuestionPrompt[p], expected[p] % 2 == 0 ? Ansi("山") : Ansi("川"));
    yama += form->QuestionPrompt[p] == Ansi("山");
  }
  EXPECT_EQ(yama, 2);

  // Later in the same second: the same order.
  const std::vector<int> first(form->QuestionOrder, form->QuestionOrder + 4);
  // 30.100 s plus 800 ms is 30.900 s, the same whole second, so the seed and the order repeat even
  // for another task.
  tp.clock.now = tp.clock.now.addMSecs(800);
  Build(form->BitBtn5, "2");
  EXPECT_EQ(std::vector<int>(form->QuestionOrder, form->QuestionOrder + 4), first);
}

// --- Running a set ---------------------------------------------------------------

TEST_F(LessonWindow, ThreeQuestionSetToTheEnd) {
  Register({kYama, kKawa, kKi});
  Build(form->BitBtn4, "1");
  // A stale count, which the first question must reset.
  form->CorrectCount = 4;
  Start();
  EXPECT_EQ(form->QuestionIndex, 1);
  EXPECT_EQ(form->CorrectCount, 0);
  EXPECT_EQ(Caption(form->BitBtn2), FromAnsi(form->QuestionPrompt[0]));
  EXPECT_EQ(Caption(form->BitBtn3), FromAnsi(form->QuestionAid[0]));
  EXPECT_EQ(form->Label16->text(), QStringLiteral("3 問中1 問"));
  EXPECT_EQ(form->Label22->text(), QStringLiteral("1 /  3"));
  // One 500 ms pause, before the question is shown.
  EXPECT_EQ(tp.pacer.sleeps, std::vector<int>{500});

  form->CorrectCount = 1;
  Start();
  Start();
  EXPECT_EQ(form->CorrectCount, 1);  // reset only at the first question
  EXPECT_EQ(Caption(form->BitBtn2), FromAnsi(form->QuestionPrompt[2]));
  EXPECT_EQ(form->Label16->text(), QStringLiteral("3 問中3 問"));
  EXPECT_EQ(form->Label22->text(), QStringLiteral("3 /  3"));
  EXPECT_TRUE(tp.dialogs.questions.empty());

  // The press after the last question ends the set: END, an empty aid, and the question of whether
  // to record, with no further pause and the index left at 3.
  Start();
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("END"));
  EXPECT_EQ(Caption(form->BitBtn3), QStringLiteral("-"));
  EXPECT_EQ(tp.dialogs.questions, std::vector<QString>{QStringLiteral("結果を記録しますか？")});
  EXPECT_EQ(tp.dialogs.questionTitles, std::vector<QString>{QStringLiteral("記録の確認")});
  EXPECT_EQ(form->QuestionIndex, 3);
  EXPECT_EQ(form->Label22->text(), QStringLiteral("3 /  3"));
  EXPECT_EQ(tp.pacer.sleeps.size(), 3u);
  EXPECT_TRUE(tp.dialogs.messages.empty());
}

TEST_F(LessonWindow, NoRecordsNothingYesTwiceRecordsTwice) {
  Register({kYama, kKawa});
  Build(form->BitBtn6, "1");
  Start();
  // Scores are written in directly, as the score buttons would write them.
  form->QuestionScore[0] = 1;
  form->ScoredPrompt[0] = form->QuestionPrompt[0];
  Start();
  form->QuestionScore[1] = 3;
  form->ScoredPrompt[1] = form->QuestionPrompt[1];

  // The first END press is answered no and records nothing; each later press at END asks again and
  // records the same set again.
  tp.dialogs.answers = {false, true, true};
  Start();
  EXPECT_EQ(form->LogSetCount, 0);
  Start();
  Start();
  EXPECT_EQ(tp.dialogs.questions.size(), 3u);
  ASSERT_EQ(form->LogSetCount, 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(form->LogTaskType[row], 3);
    EXPECT_EQ(form->LogQuestionCount[row], 2);
    EXPECT_EQ(form->LogScore[row][0], 1);
    EXPECT_EQ(form->LogScore[row][1], 3);
    EXPECT_EQ(form->LogPrompt[row][1], form->QuestionPrompt[1]);
  }
}

// 反復回数 typed as 0 and the task button pressed from the keyboard: no set
// of no questions, and the teacher is told why; はじめ！ then goes on with
// the set before.
TEST_F(LessonWindow, RepeatCountZeroTypedBuildsNoSet) {
  ShowWindow();
  Register({kYama, kKawa});
  Build(form->BitBtn4, "1");
  // The 0 is typed into the combo box's editor and the task button is pressed with Space, so the
  // handler reads what was typed.
  form->ComboBox8->setFocus();
  form->ComboBox8->lineEdit()->selectAll();
  QTest::keyClicks(form->ComboBox8, QStringLiteral("0"));
  form->BitBtn5->setFocus();
  QTest::keyClick(form->BitBtn5, Qt::Key_Space);
  // The set from before stays, task 1 with two questions, and the start button goes on with it
  // without asking to record.
  EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{QStringLiteral("反復回数は1以上の数にしてください（0）")});
  EXPECT_EQ(form->TaskType, 1);
  EXPECT_EQ(form->QuestionCount, 2);
  Start();
  EXPECT_EQ(form->QuestionIndex, 1);
  EXPECT_TRUE(tp.dialogs.questions.empty());
}

// With a registration but no set, the first press already ends: it asks to record, and a yes logs
// a set of task 0 with no questions.
TEST_F(LessonWindow, RegistrationWithoutSetRecordsAnEmptySetOfTypeZero) {
  Register({kYama});
  tp.dialogs.answers = {true};
  Start();
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("END"));
  EXPECT_EQ(Caption(form->BitBtn3), QStringLiteral("-"));
  ASSERT_EQ(form->LogSetCount, 1);
  EXPECT_EQ(form->LogTaskType[0], 0);
  EXPECT_EQ(form->LogQuestionCount[0], 0);
}

TEST_F(LessonWindow, FullLogRecordsNothingAndSaysSo) {
  Register({kYama});
  // The log is full before the set is even built.
  form->LogSetCount = kMaxLoggedSets;
  Build(form->BitBtn4, "1");
  Start();
  tp.dialogs.answers = {true};
  Start();
  EXPECT_EQ(form->LogSetCount, kMaxLoggedSets);
  ASSERT_EQ(tp.dialogs.messages.size(), 1u);
  // Writing the results file makes no room: the message says the set is
  // lost and asks for the results so far to be written out now.
  EXPECT_EQ(tp.dialogs.messages[0],
            QStringLiteral("結果の記録は30セットまでです。このセットは記録されません。\n"
                           "これまでの結果を、いま「結果の記録」で書き出してください。\n"));
}

struct AidCodeCase {
  const char* name;
  TRadioButton* TForm1::*radio;
  int code;
};
void PrintTo(const AidCodeCase& c, std::ostream* os) { *os << c.name; }

class RecordedAidCode : public LessonWindow, public testing::WithParamInterface<AidCodeCase> {};

TEST_P(RecordedAidCode, TakenWhenTheSetIsRecorded) {
  const AidCodeCase& c = GetParam();
  Register({kYama});
  form->RadioButton3->setChecked(true);  // at the build: no aid
  Build(form->BitBtn4, "1");
  Start();
  (form.get()->*c.radio)->setChecked(true);
  tp.dialogs.answers = {true};
  Start();
  ASSERT_EQ(form->LogSetCount, 1);
  EXPECT_EQ(form->LogAidLevel[0], c.code);
}

INSTANTIATE_TEST_SUITE_P(Levels, RecordedAidCode,
                         testing::Values(AidCodeCase{"Full", &TForm1::RadioButton1, 0},
                                         AidCodeCase{"HideLastTwo", &TForm1::RadioButton2, 1},
                                         AidCodeCase{"HideLastOne", &TForm1::RadioButton4, 1},
                                         AidCodeCase{"None", &TForm1::RadioButton3, 2}),
                         CaseName());

struct WidthCase {
  const char* name;
  int promptChars;
  int answerChars;  // the one segment word's characters; ':' adds a byte
  int promptWidth;
  int aidWidth;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class QuestionButtons : public LessonWindow, public testing::WithParamInterface<WidthCase> {};

// One registered kanji of promptChars characters with a single segment word; the prompt button
// sizes to the kanji and the aid button to the full answer, though it shows only a mask.
TEST_P(QuestionButtons, SizedForThePromptAndTheFullAnswer) {
  const WidthCase& c = GetParam();
  std::string kanji, word;
  for (int i = 0; i < c.promptChars; ++i) kanji += "字";
  for (int i = 0; i < c.answerChars; ++i) word += "ぶ";
  Register({{kanji.c_str(), "じ", {word.c_str()}, {6}}});
  form->RadioButton3->setChecked(true);  // the aid shown is one short mask
  Build(form->BitBtn5, "1");
  Start();
  const int outer = form->frameGeometry().width();
  EXPECT_EQ(Caption(form->BitBtn3), QStringLiteral("「＊」"));
  EXPECT_EQ(form->BitBtn2->width(), c.promptWidth);
  EXPECT_EQ(form->BitBtn3->width(), c.aidWidth);
  // Both buttons are centred 50 pixels right of the middle of the window's outer frame, each half
  // rounded down; their tops stay at 70 and 220.
  EXPECT_EQ(form->BitBtn2->x(), outer / 2 - c.promptWidth / 2 + 50);
  EXPECT_EQ(form->BitBtn3->x(), outer / 2 - c.aidWidth / 2 + 50);
  EXPECT_EQ(form->BitBtn2->y(), 70);
  EXPECT_EQ(form->BitBtn3->y(), 220);
}

// Each button widens on its own length alone.
INSTANTIATE_TEST_SUITE_P(Texts, QuestionButtons,
                         testing::Values(WidthCase{"Both16", 16, 16, 550, 550},
                                         WidthCase{"Both17", 17, 17, 825, 825},
                                         WidthCase{"Prompt17_Answer16", 17, 16, 825, 550},
                                         WidthCase{"Prompt16_Answer17", 16, 17, 550, 825}),
                         CaseName());

// A button widened for the 17-character kanji is narrowed again for a short question and moved to
// match its width.
TEST_F(LessonWindow, ButtonsNarrowAgainForAShortQuestion) {
  std::string longKanji;
  for (int i = 0; i < 17; ++i) longKanji += "字";
  Register({{longKanji.c_str(), "じ", {"ぶ"}, {6}}, kYama});
  Build(form->BitBtn4, "1");
  Start();
  Start();
  EXPECT_EQ(form->BitBtn2->width(), 550);
  EXPECT_EQ(form->BitBtn2->x(), form->frameGeometry().width() / 2 - 275 + 50);
}

// --- Presses while a model is being drawn --------------------------------------------

struct PressCase {
  const char* name;
  // Called directly, so the test reaches the handler whether or not its button is enabled.
  void (TForm1::*handler)();
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressWhileDrawing : public LessonWindow, public testing::WithParamInterface<PressCase> {};

// With DrawingDepth at 1, the window acts as if a model were being drawn; each handler returns
// with no message, pause or change to the set.
TEST_P(PressWhileDrawing, IgnoredUntilTheDrawingEnds) {
  Register({kYama, kKawa});
  Build(form->BitBtn5, "1");
  form->DrawingDepth = 1;
  (form.get()->*GetParam().handler)();
  EXPECT_TRUE(tp.dialogs.messages.empty());
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_TRUE(tp.pacer.sleeps.empty());
  EXPECT_EQ(form->TaskType, 2);
  EXPECT_EQ(form->QuestionIndex, 0);
  EXPECT_EQ(form->QuestionCount, 2);
  // Not even the model-again handler draws a model.
  EXPECT_EQ(form->ModelStrokeCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressWhileDrawing,
                         testing::Values(PressCase{"Start", &TForm1::BitBtn10Click},
                                         PressCase{"KanjiToReading", &TForm1::BitBtn4Click},
                                         PressCase{"KanjiToSegments", &TForm1::BitBtn5Click},
                                         PressCase{"ReadingToSegments", &TForm1::BitBtn6Click},
                                         PressCase{"SegmentsToWriting", &TForm1::BitBtn7Click},
                                         PressCase{"ReadingToWriting", &TForm1::BitBtn8Click},
                                         PressCase{"ModelAgain", &TForm1::Button15Click},
                                         PressCase{"Correct", &TForm1::BitBtn11Click},
                                         PressCase{"WrongAnswer", &TForm1::BitBtn13Click},
                                         PressCase{"NoResponse", &TForm1::BitBtn12Click},
                                         PressCase{"WritingRecord", &TForm1::Button9Click}),
                         CaseName());

// --- Writing tasks ------------------------------------------------------------------

class WritingSet : public LessonWindow {
 protected:
  // Model files for 山 (3 strokes) and 木 (4), the window shown so the model panel and the box have
  // sizes, and both kanji registered.
  void SetUp() override {
    LessonWindow::SetUp();
    WriteModel(home, "山", 3);
    WriteModel(home, "木", 4);
    ShowWindow();
    Register({kYama, kKi});
  }
};

// The first question of a writing set clears every WritingSaved mark but leaves file names, scores
// and scored aids.
TEST_F(WritingSet, FirstQuestionResetsAndDrawsItsModel) {
  Build(form->BitBtn8, "1");
  std::fill(std::begin(form->WritingSaved), std::end(form->WritingSaved), 1);
  form->WritingFile[0] = "kept";
  form->QuestionScore[0] = 2;
  form->ScoredAid[1] = "kept";
  form->CorrectCount = 3;
  Start();
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(form->QuestionIndex, 1);
  EXPECT_EQ(form->CorrectCount, 0);
  EXPECT_TRUE(std::all_of(std::begin(form->WritingSaved), std::end(form->WritingSaved),
                          [](int saved) { return saved == 0; }));
  EXPECT_EQ(form->WritingFile[0], "kept");
  EXPECT_EQ(form->QuestionScore[0], 2);
  EXPECT_EQ(form->ScoredAid[1], "kept");
  EXPECT_EQ(Caption(form->BitBtn2), FromAnsi(form->QuestionPrompt[0]));
  EXPECT_EQ(Caption(form->BitBtn3), FromAnsi(form->QuestionAid[0]));
  // The stroke count drawn shows that question 1's own model was loaded.
  EXPECT_EQ(form->ModelStrokeCount, ModelStrokesOf(form->QuestionAid[0]));
  EXPECT_TRUE(form->WriteBox->isEnabled());
  // Writing questions skip the 500 ms pause the reading tasks take.
  EXPECT_EQ(std::count(tp.pacer.sleeps.begin(), tp.pacer.sleeps.end(), 500), 0);
  EXPECT_EQ(form->Label22->text(), QStringLiteral("1 /  2"));
}

// Starting a writing question leaves the prompt button where it was and as wide as it was.
TEST_F(WritingSet, PromptButtonKeepsItsWidth) {
  form->BitBtn2->setGeometry(100, 70, 600, 70);
  Build(form->BitBtn7, "1");
  Start();
  EXPECT_EQ(form->BitBtn2->geometry(), QRect(100, 70, 600, 70));
}

// Only 木 is registered now, and its model file is gone.
TEST_F(WritingSet, MissingModelLeavesTheQuestionToShowAgain) {
  home.Remove(QStringLiteral("traces/木.txt"));
  Register({kKi});
  Build(form->BitBtn8, "1");
  form->CorrectCount = 2;
  Start();
  // The model failed to load, so the question is not counted as shown and the progress text stays
  // "-"; the counter reset and the captions were already done.
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(form->QuestionIndex, 0);
  EXPECT_EQ(form->CorrectCount, 0);
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("き"));  // captions already set
  EXPECT_EQ(form->Label22->text(), QStringLiteral("-"));
  // Once the model is there, the same press shows the same question.
  WriteModel(home, "木", 4);
  Start();
  // The question now counts as shown, and its 4-stroke model is drawn.
  EXPECT_EQ(form->QuestionIndex, 1);
  EXPECT_EQ(form->ModelStrokeCount, 4);
}

TEST_F(WritingSet, ModelAgainDrawsTheQuestionOnScreen) {
  Build(form->BitBtn8, "1");
  form->Button15->click();  // before the first question: question 1's model
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(form->ModelStrokeCount, ModelStrokesOf(form->QuestionAid[0]));
  EXPECT_EQ(form->QuestionIndex, 0);
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("-"));

  Start();
  Start();
  form->WriteBox->StrokeCount = 2;  // the child wrote
  form->Button15->click();
  // At index 2 the button draws question 2's model, clears the child's strokes, and does not
  // advance.
  EXPECT_EQ(form->ModelStrokeCount, ModelStrokesOf(form->QuestionAid[1]));
  EXPECT_EQ(form->WriteBox->StrokeCount, 0);
  EXPECT_EQ(form->QuestionIndex, 2);
}

struct DrawnCase {
  const char* name;
  Registered kanji;
  TRadioButton* TForm1::*level;
  int strokesDrawn;
};
void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.name; }

class DrawnStrokes : public WritingSet, public testing::WithParamInterface<DrawnCase> {};

// Each stroke drawn begins with a 400 ms pause.
TEST_P(DrawnStrokes, TheAidLevelHidesTheLastSegments) {
  const DrawnCase& c = GetParam();
  Register({c.kanji});
  (form.get()->*c.level)->setChecked(true);
  Build(form->BitBtn7, "1");
  tp.pacer.sleeps.clear();
  Start();
  ASSERT_TRUE(tp.dialogs.errors.empty());
  // For 木, hiding its last two segments leaves 1 of its 4 strokes, and hiding the last one leaves
  // 2; no aid draws none.
  EXPECT_EQ(std::count(tp.pacer.sleeps.begin(), tp.pacer.sleeps.end(), 400), c.strokesDrawn);
}

// 木 with no segment words and no stroke counts: the hiding levels have nothing to take off, so all
// 4 strokes are drawn unless there is no aid.
const Registered kKiNoSegment{"木", "き", {}, {}};

INSTANTIATE_TEST_SUITE_P(
    Levels, DrawnStrokes,
    testing::Values(DrawnCase{"Full", kKi, &TForm1::RadioButton1, 4},
                    DrawnCase{"HideLastTwo", kKi, &TForm1::RadioButton2, 1},
                    DrawnCase{"HideLastOne", kKi, &TForm1::RadioButton4, 2},
                    DrawnCase{"None", kKi, &TForm1::RadioButton3, 0},
                    // No segment registered: the whole model, or none.
                    DrawnCase{"NoSegment_Full", kKiNoSegment, &TForm1::RadioButton1, 4},
                    DrawnCase{"NoSegment_HideLastTwo", kKiNoSegment, &TForm1::RadioButton2, 4},
                    DrawnCase{"NoSegment_HideLastOne", kKiNoSegment, &TForm1::RadioButton4, 4},
                    DrawnCase{"NoSegment_None", kKiNoSegment, &TForm1::RadioButton3, 0}),
    CaseName());

TEST_F(WritingSet, SegmentWordsPromptTheWriting) {
  Register({kKi});
  Build(form->BitBtn7, "1");
  // Building a set shows no prompt yet.
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("-"));
  Start();
  // For segments to writing, the prompt is the segment words, each followed by ':', and the kanji
  // stays on the hidden aid button.
  EXPECT_EQ(Caption(form->BitBtn2), QStringLiteral("よこ:たて:はらい:"));
  EXPECT_TRUE(form->BitBtn3->isHidden());
  EXPECT_EQ(Caption(form->BitBtn3), QStringLiteral("木"));
}

TEST_F(WritingSet, StartPressedDuringTheDrawingIsRefused) {
  Build(form->BitBtn8, "1");
  int pressesDuringDrawing = 0;
  // The hook runs between strokes; the first time a drawing is under way, it presses start once
  // more.
  tp.pacer.onProcessMessages = [&] {
    if (form->DrawingDepth > 0 && pressesDuringDrawing++ == 0) form->BitBtn10->click();
  };
  Start();
  tp.pacer.onProcessMessages = nullptr;
  EXPECT_GT(pressesDuringDrawing, 0);
  // The nested press was refused: still question 1, with its prompt and progress.
  EXPECT_EQ(form->QuestionIndex, 1);
  EXPECT_EQ(Caption(form->BitBtn2), FromAnsi(form->QuestionPrompt[0]));
  EXPECT_EQ(form->Label22->text(), QStringLiteral("1 /  2"));
}

TEST_F(WritingSet, RewriteWhitensTheSurfaceAndKeepsTheStrokes) {
  Build(form->BitBtn8, "1");
  Start();
  TCanvas* canvas = form->WriteBox->Canvas;
  // A line is drawn straight onto the handwriting canvas and recorded as one stroke of two points.
  canvas->Pen.Color = clBlack;
  canvas->Pen.Width = 5;
  canvas->MoveTo(10, 10);
  canvas->LineTo(60, 60);
  form->WriteBox->StrokeCount = 1;
  form->WriteBox->PointCount[0] = 2;
  const QImage& image = form->WriteBox->PaintBox->Image();
  ASSERT_NE(image.pixel(30, 30), qRgb(255, 255, 255));

  form->Button8->click();
  // Only the area that both the box and its image cover is checked, and it must reach past the
  // line's end at 60.
  const int w = std::min(form->PB->width(), image.width());
  const int h = std::min(form->PB->height(), image.height());
  ASSERT_GT(w, 60);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  // Rewriting whitens the surface but keeps the stroke records.
  EXPECT_EQ(form->WriteBox->StrokeCount, 1);
  EXPECT_EQ(form->WriteBox->PointCount[0], 2);
}

// --- Presses that arrive while a question's model is being drawn ----------------------

// Every button whose press a drawing refuses.
const std::vector<std::pair<const char*, QPushButton* TForm1::*>> kRefusedButtons = {
    {"はじめ！", &TForm1::BitBtn10},      {"漢字⇒⇒読み", &TForm1::BitBtn4},
    {"漢字⇒区ことば", &TForm1::BitBtn5}, {"読み⇒区ことば", &TForm1::BitBtn6},
    {"区ことば⇒書字", &TForm1::BitBtn7}, {"読み⇒書字", &TForm1::BitBtn8},
    {"モデルをよく見て！", &TForm1::Button15}, {"正答", &TForm1::BitBtn11},
    {"WA", &TForm1::BitBtn13},           {"NR", &TForm1::BitBtn12},
    {"書字記録", &TForm1::Button9},
};

// Fixture for presses made while a model is drawn, through the pacer's process-messages hook.
class PressesDuringDrawing : public WritingSet {
 protected:
  // Runs `during` once, between two strokes of the model drawing that the
  // next press of the start button starts.
  void StartWith(std::function<void()> during) {
    ran = false;
    tp.pacer.onProcessMessages = [this, during] {
      // Runs `during` only once, and only while DrawingDepth shows a drawing under way.
      if (ran || form->DrawingDepth == 0) return;
      ran = true;
      during();
    };
    Start();
    tp.pacer.onProcessMessages = nullptr;
    // Fails if the start press drew no model.
    ASSERT_TRUE(ran);
  }
  // A mouse click goes through Qt's events, so a disabled button gets no click, unlike a direct
  // call to its handler.
  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  bool ran = false;
};

TEST_F(PressesDuringDrawing, ScoresAndRecordsGoNowhereWhileTheNextModelIsDrawn) {
  Build(form->BitBtn8, "1");
  Start();  // question 1 on screen, its model drawn
  ASSERT_EQ(form->QuestionIndex, 1);
  tp.dialogs.messages.clear();
  // These clicks land while question 2's model is drawn: correct, wrong answer, no response and
  // writing record.
  StartWith([this] {
    for (auto* button : {form->BitBtn11, form->BitBtn13, form->BitBtn12, form->Button9}) Click(button);
  });
  // Question 2 is shown, and nothing was scored, counted, saved or written to 結果.
  EXPECT_EQ(form->QuestionIndex, 2);
  EXPECT_EQ(form->QuestionScore[0], 0);
  EXPECT_EQ(form->QuestionScore[1], 0);
  EXPECT_TRUE(form->ScoredPrompt[0].empty());
  EXPECT_EQ(form->CorrectCount, 0);
  EXPECT_EQ(form->WritingSaved[0], 0);
  EXPECT_TRUE(home.Files(QStringLiteral("結果")).isEmpty());
  EXPECT_TRUE(tp.dialogs.messages.empty());
  // Once the drawing has ended the same presses score the question on screen.
  Click(form->BitBtn11);
  // The score goes to question 2's slot, index 1.
  EXPECT_EQ(form->QuestionScore[1], 1);
  EXPECT_EQ(form->ScoredPrompt[1], form->QuestionPrompt[1]);
}

TEST_F(PressesDuringDrawing, RefusedButtonsShowDisabledUntilTheDrawingEnds) {
  Build(form->BitBtn8, "1");
  std::vector<std::string> enabledDuring;
  std::vector<std::string> colouredDuring;
  StartWith([&] {
    // During the drawing, each refused button must be disabled, and its disabled caption colour
    // must differ from its active one.
    for (const auto& [name, button] : kRefusedButtons) {
      const QPushButton* b = form.get()->*button;
      if (b->isEnabled()) enabledDuring.push_back(name);
      // A caption colour of its own (blue はじめ！, the red task button)
      // must not hide that the button is disabled.
      const QPalette& palette = b->palette();
      if (palette.color(QPalette::Disabled, QPalette::ButtonText) == palette.color(QPalette::Active, QPalette::ButtonText))
        colouredDuring.push_back(name);
    }
  });
  EXPECT_EQ(enabledDuring, std::vector<std::string>{});
  EXPECT_EQ(colouredDuring, std::vector<std::string>{});
  // After the drawing, every refused button is enabled again.
  for (const auto& [name, button] : kRefusedButtons) EXPECT_TRUE((form.get()->*button)->isEnabled()) << name;
  // Buttons that are not refused stay usable during the drawing.
  StartWith([&] {
    EXPECT_TRUE(form->Button8->isEnabled());
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->Button3->isEnabled());
  });
}

TEST_F(PressesDuringDrawing, EachButtonGetsBackItsOwnStateAfterTheDrawing) {
  Build(form->BitBtn8, "1");
  form->BitBtn12->setEnabled(false);  // disabled of its own before the drawing
  form->Panel3->setEnabled(false);    // the score panel disabled as a whole
  form->Button15->hide();
  // An empty `during`: only the disabling and restoring around the drawing are checked.
  StartWith([] {});
  // BitBtn12 is back to disabled, and Button15 is hidden as before but enabled.
  EXPECT_FALSE(form->BitBtn12->isEnabled());
  EXPECT_TRUE(form->Button15->isHidden());
  EXPECT_TRUE(form->Button15->isEnabled());
  // The score panel enabled again: its buttons follow, save the one that
  // was disabled of its own.
  form->Panel3->setEnabled(true);
  EXPECT_TRUE(form->BitBtn11->isEnabled());
  EXPECT_TRUE(form->BitBtn13->isEnabled());
  EXPECT_TRUE(form->Button9->isEnabled());
  EXPECT_FALSE(form->BitBtn12->isEnabled());
}

// A replay started inside the model drawing ends first; the buttons stay disabled until the outer
// drawing ends as well.
TEST_F(PressesDuringDrawing, ANestedReplayLeavesTheButtonsDisabledUntilTheModelEnds) {
  Build(form->BitBtn8, "1");
  Start();
  form->WriteBox->StrokeCount = 1;  // something to replay
  form->WriteBox->PointCount[0] = 2;
  bool disabledAfterReplay = false;
  StartWith([&] {
    Click(form->Button3);  // 反応再生, nested in the model drawing
    // Checked right after the replay returns, while the model drawing is still under way.
    disabledAfterReplay = !form->BitBtn10->isEnabled() && !form->BitBtn11->isEnabled();
  });
  EXPECT_TRUE(disabledAfterReplay);
  // Once both have ended, the depth is back to 0 and each refused button is enabled.
  EXPECT_EQ(form->DrawingDepth, 0);
  for (const auto& [name, button] : kRefusedButtons) EXPECT_TRUE((form.get()->*button)->isEnabled()) << name;
}

// Switching back to a writing task shows the model panel again: the model
// last loaded is repainted at once, and the start button is not refused.
TEST_F(WritingSet, ShowingTheModelPanelAgainRepaintsWithoutPauses) {
  Build(form->BitBtn8, "1");
  Start();
  Build(form->BitBtn4, "1");
  ASSERT_TRUE(form->PN->isHidden());
  tp.pacer.sleeps.clear();
  // Process calls so far, to show that repainting adds none.
  const int processCalls = tp.pacer.processCalls;
  Build(form->BitBtn8, "1");
  ASSERT_TRUE(form->PN->isVisible());
  // Lets the shown panel paint.
  QCoreApplication::processEvents();
  EXPECT_TRUE(tp.pacer.sleeps.empty());
  EXPECT_EQ(tp.pacer.processCalls, processCalls);
  EXPECT_EQ(form->DrawingDepth, 0);
  // Start is not refused after the repaint and goes on to question 1.
  EXPECT_TRUE(form->BitBtn10->isEnabled());
  Start();
  EXPECT_EQ(form->QuestionIndex, 1);
}

}  // namespace
