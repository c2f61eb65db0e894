// Closing the window with kept sets that no results file holds: every way
// of closing asks, and はい, いいえ and キャンセル each do what they say.
// Changing 児名 under unwritten sets asks the same three ways.
#include "LessonHome.h"
#include "lesson/CaseName.h"
#include "lesson/core/LessonRun.h"
#include "records/core/ResultsFile.h"
#include "platform/StringList.h"

#include <QCloseEvent>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

using Answer = IDialogs::Answer;

const QString kCloseQuestion = U("記録していない結果があります（1セット）。結果の記録をしてから終わりますか？");

// One way the window is asked to close. `stays` reports whether the window
// (or the session) is still there afterwards.
struct CloseWay {
  const char* name;
  std::function<bool(TForm1&)> close;  // returns true when the program goes on
};

bool StillOpen(TForm1& form) { return form.isVisible(); }

const CloseWay kWays[] = {
    {"ReturnButton", [](TForm1& f) { f.Button1->click(); return StillOpen(f); }},
    // The title bar's close button and Alt+F4 (the window manager's
    // shortcut) both reach the window as the window system's close event.
    {"TitleBarOrAltF4",
     [](TForm1& f) {
       QCloseEvent event;
       QCoreApplication::sendEvent(f.windowHandle(), &event);
       return StillOpen(f);
     }},
    // The desktop session ending: the session manager asks, and ends the
    // session (closing the program) unless asked not to.
    {"SessionEnd",
     [](TForm1& f) {
       bool cancelled = false;
       recovery::SessionEnd end{true, [&] { cancelled = true; }};
       KeeperOf(f).EndOfSession(end);
       return cancelled;
     }},
};

struct CloseCase {
  const char* name;
  CloseWay way;
  Answer answer;
  bool goesOn;           // the window stays / the session is cancelled
  bool resultsWritten;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// Every way with every answer; made once, as the cases point into names.
const std::vector<CloseCase>& CloseCases() {
  static std::vector<std::string> names;
  static const std::vector<CloseCase> cases = [] {
    std::vector<CloseCase> made;
    names.reserve(std::size(kWays) * 3);
    for (const CloseWay& way : kWays) {
      const std::pair<const char*, Answer> answers[] = {{"Yes", Answer::Yes}, {"No", Answer::No}, {"Cancel", Answer::Cancel}};
      for (const auto& [answerName, answer] : answers) {
        names.push_back(std::string(way.name) + "_" + answerName);
        made.push_back({names.back().c_str(), way, answer, answer == Answer::Cancel, answer == Answer::Yes});
      }
    }
    return made;
  }();
  return cases;
}

class CloseWithUnwrittenSets : public LessonHome, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithUnwrittenSets, AsksAndDoesWhatTheAnswerSays) {
  form->show();
  KeepASet();
  ASSERT_EQ(Records().size(), 1);
  tp.dialogs.questions.clear();
  tp.dialogs.messages.clear();
  tp.dialogs.threeWayAnswers.push_back(GetParam().answer);

  const bool goesOn = GetParam().way.close(*form);

  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  EXPECT_EQ(tp.dialogs.questions[0], kCloseQuestion);
  EXPECT_EQ(tp.dialogs.questionTitles.back(), U("終了の確認"));
  EXPECT_EQ(goesOn, GetParam().goesOn);
  if (GetParam().resultsWritten) {
    // Exactly what 結果の記録 writes, with its confirmation.
    ASSERT_EQ(Results(), QStringList{U("さくら_漢字読み書き_24-0305-1407.txt")});
    EXPECT_EQ(home.Read(U("結果/") + Results()[0]), JoinFileText(ResultsFileLines(*form, Ansi("さくら"))));
    EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U("結果を記録しました\n")});
  } else {
    EXPECT_TRUE(Results().isEmpty());
  }
  EXPECT_TRUE(tp.dialogs.errors.empty());
  // はい and いいえ leave nothing to recover once the program has ended;
  // キャンセル keeps the record while the lesson goes on.
  form.reset();
  EXPECT_EQ(Records().size(), GetParam().answer == Answer::Cancel ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, CloseWithUnwrittenSets, ::testing::ValuesIn(CloseCases()), CaseName());

class CloseWay_ : public LessonHome, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(CloseWay_, AsksNothingWhenEveryKeptSetIsWritten) {
  form->show();
  KeepASet();
  form->Button14->click();  // 結果の記録
  tp.dialogs.questions.clear();
  EXPECT_FALSE(GetParam().close(*form));
  EXPECT_TRUE(tp.dialogs.questions.empty());
  // Nor with no set kept at all.
  auto fresh = KeptWindow(tp.platform);
  fresh->show();
  EXPECT_FALSE(GetParam().close(*fresh));
  EXPECT_TRUE(tp.dialogs.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, CloseWay_, ::testing::ValuesIn(kWays), CaseName());

TEST_F(LessonHome, SessionEndWithoutAChanceToAskLeavesTheRecordForTheNextStart) {
  KeepASet();
  bool cancelled = false;
  recovery::SessionEnd end{false, [&] { cancelled = true; }};
  KeeperOf(*form).EndOfSession(end);
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(tp.dialogs.questions.empty() || tp.dialogs.questions.back() != kCloseQuestion);
  form.reset();  // the session ends the process
  EXPECT_EQ(Records().size(), 1);
}

TEST_F(LessonHome, NoOnClosingAsksAgainOnlyAboutSetsKeptAfterwards) {
  form->show();
  KeepASet();
  tp.dialogs.threeWayAnswers = {Answer::No};
  // The window closes; shown again (a test can), a new set asks anew.
  form->close();
  EXPECT_FALSE(form->isVisible());
  form->show();
  form->close();
  EXPECT_EQ(tp.dialogs.questions.size(), 2u);  // keep-set question, close question
  form->show();
  KeepASet();
  tp.dialogs.threeWayAnswers = {Answer::Cancel};
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(tp.dialogs.questions.back(), U("記録していない結果があります（2セット）。結果の記録をしてから終わりますか？"));
}

// --- Closing in the middle of a set -------------------------------------------

// A set under way whose answers no kept set holds: the same question, with
// the set named as under way. はい keeps it as far as it went (a question
// not scored in it is kept unscored, not with the earlier set's score that
// its slot still holds) and writes as 結果の記録 does.
class CloseInTheMiddleOfASet : public LessonHome, public ::testing::WithParamInterface<CloseCase> {
 protected:
  // さくら's set of three, kept and written at 14:07; then a second set of
  // the same kanji, its first question answered WA, its second on screen.
  void SecondSetUnderWay() {
    form->show();
    KeepASet();
    form->Button14->click();
    tp.clock.now = tp.clock.now.addSecs(60);  // 14:08
    form->BitBtn4->click();  // the same three kanji, asked once
    form->BitBtn10->click();
    QTest::mouseClick(form->BitBtn13, Qt::LeftButton);  // WA
    form->BitBtn10->click();  // question 2 on screen, not scored
    tp.dialogs.questions.clear();
    tp.dialogs.messages.clear();
  }
};

TEST_P(CloseInTheMiddleOfASet, AsksAndDoesWhatTheAnswerSays) {
  SecondSetUnderWay();
  const AnsiString firstPrompt = form->QuestionPrompt[0];
  const AnsiString firstAid = form->QuestionAid[0];
  tp.dialogs.threeWayAnswers.push_back(GetParam().answer);

  const bool goesOn = GetParam().way.close(*form);

  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  EXPECT_EQ(tp.dialogs.questions[0], U("記録していない結果があります（途中のセット）。結果の記録をしてから終わりますか？"));
  EXPECT_EQ(tp.dialogs.questionTitles.back(), U("終了の確認"));
  EXPECT_EQ(goesOn, GetParam().goesOn);
  const QString later = U("さくら_漢字読み書き_24-0305-1408.txt");
  if (GetParam().resultsWritten) {
    ASSERT_EQ(Results(), (QStringList{U("さくら_漢字読み書き_24-0305-1407.txt"), later}));
    const QByteArray file = home.Read(U("結果/") + later);
    // Both sets; the second as far as it went.
    EXPECT_TRUE(file.startsWith(Ansi("さくら\r\n2\r\n3\r\n").c_str())) << file.toStdString();
    EXPECT_TRUE(file.endsWith(JoinFileText({Ansi("漢字－読み"), Ansi("答前半表示"), "3", firstPrompt + ",,",
                                            firstAid + ",,", "2,0,0"})))
        << file.toStdString();
    EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U("結果を記録しました\n")});
  } else {
    EXPECT_EQ(Results(), QStringList{U("さくら_漢字読み書き_24-0305-1407.txt")});
  }
  EXPECT_TRUE(tp.dialogs.errors.empty());
  // キャンセル asks again at the next close; after はい or いいえ nothing is
  // left to ask about.
  tp.dialogs.questions.clear();
  tp.dialogs.threeWayAnswers.push_back(Answer::Cancel);
  form->show();
  form->close();
  EXPECT_EQ(tp.dialogs.questions.size(), GetParam().answer == Answer::Cancel ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, CloseInTheMiddleOfASet, ::testing::ValuesIn(CloseCases()), CaseName());

TEST_F(LessonHome, ASetUnderWayBesideUnwrittenSetsIsNamedInTheQuestion) {
  form->show();
  KeepASet();
  form->BitBtn4->click();
  form->BitBtn10->click();
  form->BitBtn11->click();
  tp.dialogs.threeWayAnswers = {Answer::Yes};
  QTest::mouseClick(form->Button1, Qt::LeftButton);  // もどる
  ASSERT_FALSE(tp.dialogs.questions.empty());
  EXPECT_EQ(tp.dialogs.questions.back(),
            U("記録していない結果があります（1セットと途中のセット）。結果の記録をしてから終わりますか？"));
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(Results().size(), 1);
  EXPECT_TRUE(home.Read(U("結果/") + Results()[0]).startsWith(Ansi("さくら\r\n2\r\n").c_str()));
}

// A full log cannot take the set under way: はい says so, and writes the
// kept sets all the same, then closes.
TEST_F(LessonHome, AFullLogAtClosingStillWritesTheKeptSets) {
  form->show();
  KeepASet();
  form->BitBtn4->click();
  form->BitBtn10->click();
  form->BitBtn11->click();  // a set under way
  form->LogSetCount = kMaxLoggedSets;
  KeeperOf(*form).SetKept();
  tp.dialogs.questions.clear();
  tp.dialogs.messages.clear();
  tp.dialogs.threeWayAnswers = {Answer::Yes};
  QTest::mouseClick(form->Button1, Qt::LeftButton);  // もどる
  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  ASSERT_FALSE(tp.dialogs.messages.empty());
  EXPECT_EQ(tp.dialogs.messages.front(), FullLogMessage());
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(Results().size(), 1);
  EXPECT_EQ(KeeperOf(*form).Unwritten(), 0);
}

// Nothing to ask about: a set built or shown but with no answer scored, or
// one whose end-of-set question the teacher has answered, kept or not.
TEST_F(LessonHome, ASetWithoutAnswersOrAlreadyDecidedAsksNothing) {
  form->show();
  FillRegistration(*form, {kYama, kKawa});
  form->ComboBox8->setEditText(U("1"));
  form->BitBtn4->click();
  form->BitBtn10->click();
  EXPECT_TRUE(form->Keeper->MayClose());
  form->BitBtn11->click();
  form->BitBtn10->click();
  form->BitBtn11->click();
  tp.dialogs.answers.push_back(false);  // 結果を記録しますか？ いいえ
  form->BitBtn10->click();
  EXPECT_TRUE(form->Keeper->MayClose());
  EXPECT_EQ(tp.dialogs.questions, std::vector<QString>{U("結果を記録しますか？")});
  EXPECT_TRUE(Results().isEmpty());
}

// --- 児名 changing under unwritten sets ---------------------------------------

struct NameCase {
  const char* name;
  Answer answer;
  const char* nameAfter;      // 児名 after the question
  bool sakuraWritten;         // a results file for さくら
  int unwrittenAfter;         // what closing would still ask about
  int logAfter;               // sets the results log holds: written or given-up ones leave it
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

const NameCase kNameCases[] = {
    {"Yes", Answer::Yes, "たろう", true, 0, 0},
    {"No", Answer::No, "たろう", false, 0, 0},  // given up: never in たろう's file
    {"Cancel", Answer::Cancel, "さくら", false, 1, 1},
};

class ChildChange : public LessonHome, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ChildChange, TypedNameAsksWhenTheEditEnds) {
  form->show();
  KeepASet();
  tp.dialogs.questions.clear();
  tp.dialogs.threeWayAnswers.push_back(GetParam().answer);
  form->CheckBox1->click();  // 漢字設定: the panel with 児名
  form->Edit9->setFocus();
  form->Edit9->selectAll();
  TypeThroughInputMethod(form->Edit9, U("たろう"));
  EXPECT_TRUE(tp.dialogs.questions.empty());  // not while typing
  QTest::keyClick(form->Edit9, Qt::Key_Return);

  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  EXPECT_EQ(tp.dialogs.questions[0],
            U("「さくら」の記録していない結果があります（1セット）。児名を「たろう」に変える前に、「さくら」の結果として記録しますか？"));
  EXPECT_EQ(form->Edit9->text(), U(GetParam().nameAfter));
  EXPECT_EQ(Results(), GetParam().sakuraWritten ? QStringList{U("さくら_漢字読み書き_24-0305-1407.txt")} : QStringList{});
  if (GetParam().sakuraWritten)
    EXPECT_TRUE(home.Read(U("結果/") + Results()[0]).startsWith(Ansi("さくら\r\n1\r\n").c_str()));
  EXPECT_EQ(KeeperOf(*form).Unwritten(), GetParam().unwrittenAfter);
  EXPECT_EQ(form->LogSetCount, GetParam().logAfter);
  // Ending the edit again (Tab away) asks nothing more.
  QTest::keyClick(form->Edit9, Qt::Key_Tab);
  EXPECT_EQ(tp.dialogs.questions.size(), 1u);
}

TEST_P(ChildChange, LoadingAnotherChildsRegistrationAsksFirst) {
  KeepASet();
  home.WriteLines(U("data/たろう_漢字書字_山_24-0305-1000.txt"),
                  {Ansi("たろう"), "1", Ansi("山"), Ansi("やま"), "3", "1,2,3", Ansi("たて,みぎ,ひだり")});
  tp.dialogs.files.push_back(home.Path(U("data/たろう_漢字書字_山_24-0305-1000.txt")));
  tp.dialogs.questions.clear();
  tp.dialogs.threeWayAnswers.push_back(GetParam().answer);

  form->BitBtn9->click();  // 登録情報の読込

  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  EXPECT_EQ(form->Edit9->text(), U(GetParam().nameAfter));
  EXPECT_EQ(Results().size(), GetParam().sakuraWritten ? 1 : 0);
  // キャンセル leaves さくら's registration in place.
  EXPECT_EQ(form->SelectedCount, GetParam().answer == Answer::Cancel ? 3 : 1);
  EXPECT_EQ(form->LogSetCount, GetParam().logAfter);
  // Nothing of hers is left to recover: written, or given up with いいえ.
  if (GetParam().answer != Answer::Cancel) {
    form.reset();
    EXPECT_TRUE(Records().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChildChange, ::testing::ValuesIn(kNameCases), CaseName());

// Sets written for たろう leave the log when 児名 changes, so はなこ's file
// never holds them; ending the edit on the same name keeps them.
TEST_F(LessonHome, ChangingTheNameWithNothingUnwrittenAsksNothing) {
  form->Edit9->setText(U("たろう"));
  emit form->Edit9->editingFinished();
  KeepASet();
  form->Button14->click();
  emit form->Edit9->editingFinished();
  EXPECT_EQ(form->LogSetCount, 1);
  form->Edit9->setText(U("はなこ"));
  emit form->Edit9->editingFinished();
  EXPECT_EQ(tp.dialogs.questions.size(), 1u);  // only the keep-set question
  EXPECT_EQ(form->LogSetCount, 0);
  EXPECT_EQ(KeeperOf(*form).Unwritten(), 0);
  // はなこ's 結果の記録 with nothing kept for her writes nothing.
  tp.dialogs.messages.clear();
  form->Button14->click();
  EXPECT_EQ(Results().size(), 1);
  EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U("記録する結果はありません\n")});
}

}  // namespace
