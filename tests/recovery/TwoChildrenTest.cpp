// One run of the program serves two children through the real buttons:
// さくら's lesson and 結果の記録, then たろう's. Each child's results file
// holds that child's sets only, and each child's progress, as the progress
// view reads 結果, that child's answers only; also from files of older
// runs, which wrote the first child's sets into the second child's file.
#include "LessonHome.h"
#include "progress/ResultsFolder.h"

#include <QTest>

namespace {

using Answer = IDialogs::Answer;

const std::vector<Registered> kSakura{kYama, kKawa, kKi};
// たろう's kanji differ, so that a misplaced answer shows in his table.
const Registered kHi{"日", "ひ", {"たて", "よこ"}, {1, 4}};
const Registered kTsuki{"月", "つき", {"はらい", "よこ"}, {1, 4}};
const Registered kHi2{"火", "ひ", {"てん", "ひと"}, {2, 4}};
const std::vector<Registered> kTaro{kHi, kTsuki, kHi2};

QStringList KanjiOf(const progress::ChildProgress& p) {
  QStringList kanji;
  for (const progress::KanjiProgress& k : p.kanji) kanji << k.kanji;
  return kanji;
}

class TwoChildren : public LessonHome {
 protected:
  void TypeName(const char* name) {
    form->Edit9->setFocus();
    form->Edit9->selectAll();
    TypeThroughInputMethod(form->Edit9, U(name));
    QTest::keyClick(form->Edit9, Qt::Key_Return);
  }
  progress::ChildProgress ProgressOf(const char* child) const {
    return progress::ReadResultsFolder(home.Path(U("結果"))).ProgressOf(U(child));
  }
  // The second line of a results file: how many sets it holds.
  std::string SetCountLineOf(const QString& name) const {
    const QList<QByteArray> lines = home.Read(U("結果/") + name).split('\n');
    return lines.size() > 1 ? lines[1].trimmed().toStdString() : std::string();
  }
};

TEST_F(TwoChildren, WrittenBetweenTheChildrenEachTableHoldsItsOwn) {
  form->show();
  form->CheckBox1->click();  // 漢字設定: 児名 on screen
  KeepASet(kSakura);
  form->Button14->click();  // 結果の記録 for さくら, 14:07
  tp.clock.now = tp.clock.now.addSecs(20 * 60);
  TypeName("たろう");
  KeepASet(kTaro);
  form->Button14->click();  // 結果の記録 for たろう, 14:27: his set only

  EXPECT_EQ(Results(), (QStringList{U("さくら_漢字読み書き_24-0305-1407.txt"), U("たろう_漢字読み書き_24-0305-1427.txt")}));
  EXPECT_EQ(SetCountLineOf(U("たろう_漢字読み書き_24-0305-1427.txt")), "1");
  const QStringList taro = KanjiOf(ProgressOf("たろう"));
  EXPECT_EQ(taro.size(), 3);
  for (const char* kanji : {"山", "川", "木"}) EXPECT_FALSE(taro.contains(U(kanji))) << kanji;
  EXPECT_EQ(ProgressOf("たろう").answers.size(), 3u);
  EXPECT_EQ(ProgressOf("さくら").answers.size(), 3u);
  EXPECT_EQ(KanjiOf(ProgressOf("さくら")).size(), 3);
  // Only the keep-set questions were asked: nothing was unwritten at the change.
  for (const QString& question : tp.dialogs.questions) EXPECT_EQ(question, U("結果を記録しますか？"));
}

TEST_F(TwoChildren, ForgottenBetweenTheChildrenTheNameChangeWritesHersFirst) {
  form->show();
  form->CheckBox1->click();
  KeepASet(kSakura);
  tp.clock.now = tp.clock.now.addSecs(60);
  tp.dialogs.threeWayAnswers = {Answer::Yes};
  TypeName("たろう");  // asks: write さくら's set first? はい
  tp.clock.now = tp.clock.now.addSecs(20 * 60);
  KeepASet(kTaro);
  form->Button14->click();

  EXPECT_EQ(Results(), (QStringList{U("さくら_漢字読み書き_24-0305-1408.txt"), U("たろう_漢字読み書き_24-0305-1428.txt")}));
  EXPECT_EQ(SetCountLineOf(U("さくら_漢字読み書き_24-0305-1408.txt")), "1");
  EXPECT_EQ(SetCountLineOf(U("たろう_漢字読み書き_24-0305-1428.txt")), "1");
  const progress::ChildProgress taro = ProgressOf("たろう");
  EXPECT_EQ(taro.answers.size(), 3u);
  for (const char* kanji : {"山", "川", "木"}) EXPECT_FALSE(KanjiOf(taro).contains(U(kanji))) << kanji;
  EXPECT_EQ(ProgressOf("さくら").answers.size(), 3u);
}

// Two kanji asked once: a set whose order can come out in two ways only.
const std::vector<Registered> kSakuraSmall{kYama, kKawa};

// さくら's small set written as the 児名 question offers, then たろう's set
// written twice: no file repeats her set, and his table holds his answers
// once each.
TEST_F(TwoChildren, ASmallSetLeavesTheLogAtTheNameChange) {
  form->show();
  form->CheckBox1->click();
  KeepASet(kSakuraSmall);
  tp.dialogs.threeWayAnswers = {Answer::Yes};
  TypeName("たろう");  // 14:07: さくら's set under her name
  tp.clock.now = tp.clock.now.addSecs(10 * 60);
  KeepASet(kTaro);
  form->Button14->click();  // 14:17
  tp.clock.now = tp.clock.now.addSecs(5 * 60);
  form->Button14->click();  // 14:22: his set again, as every press writes the whole log

  EXPECT_EQ(Results().size(), 3);
  EXPECT_EQ(SetCountLineOf(U("たろう_漢字読み書き_24-0305-1417.txt")), "1");
  EXPECT_EQ(SetCountLineOf(U("たろう_漢字読み書き_24-0305-1422.txt")), "1");
  const progress::ChildProgress taro = ProgressOf("たろう");
  EXPECT_EQ(taro.answers.size(), 3u);
  for (const char* kanji : {"山", "川"}) EXPECT_FALSE(KanjiOf(taro).contains(U(kanji))) << kanji;
  EXPECT_EQ(ProgressOf("さくら").answers.size(), 2u);
}

// Files as an older run wrote them: 児名 changed without the program taking
// the earlier child's sets out of the log (setText ends no edit, so the
// keeper is not told, as no keeper told the older program), so たろう's file
// begins with さくら's small set. The progress view still gives her set to
// her alone, and a press of 結果の記録 in the same minute as hers, whose file
// holds more sets, is still his later one.
TEST_F(TwoChildren, OlderFilesRepeatingTheFirstChildsSmallSetCountItForHerAlone) {
  for (const int minutes : {20, 0}) {
    for (const QString& name : Results()) home.Remove(U("結果/") + name);
    form = std::make_unique<TForm1>(tp.platform);
    form->Edit9->setText(U("さくら"));
    form->show();
    KeepASet(kSakuraSmall);
    form->Button14->click();
    tp.clock.now = tp.clock.now.addSecs(minutes * 60);
    form->Edit9->setText(U("たろう"));
    KeepASet(kTaro);
    form->Button14->click();
    ASSERT_EQ(Results().size(), 2) << minutes;
    const QString taroFile = Results()[1];
    ASSERT_TRUE(taroFile.startsWith(U("たろう_"))) << taroFile.toStdString();
    EXPECT_EQ(SetCountLineOf(taroFile), "2");  // her set, then his

    const progress::ChildProgress taro = ProgressOf("たろう");
    EXPECT_EQ(taro.answers.size(), 3u) << minutes;
    for (const char* kanji : {"山", "川"}) EXPECT_FALSE(KanjiOf(taro).contains(U(kanji))) << kanji << minutes;
    EXPECT_EQ(ProgressOf("さくら").answers.size(), 2u) << minutes;
    form.reset();
  }
}

}  // namespace
