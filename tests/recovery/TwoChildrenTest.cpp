// One run of the program serves two children through the real buttons:
// さくら's lesson and 結果の記録, then たろう's. Each child's progress, as
// the progress view reads 結果, holds that child's answers only.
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
};

TEST_F(TwoChildren, WrittenBetweenTheChildrenEachTableHoldsItsOwn) {
  form->show();
  form->CheckBox1->click();  // 漢字設定: 児名 on screen
  KeepASet(kSakura);
  form->Button14->click();  // 結果の記録 for さくら, 14:07
  tp.clock.now = tp.clock.now.addSecs(20 * 60);
  TypeName("たろう");
  KeepASet(kTaro);
  form->Button14->click();  // 結果の記録 for たろう, 14:27: both sets, as designed

  EXPECT_EQ(Results(), (QStringList{U("さくら_漢字読み書き_24-0305-1407.txt"), U("たろう_漢字読み書き_24-0305-1427.txt")}));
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
  const progress::ChildProgress taro = ProgressOf("たろう");
  EXPECT_EQ(taro.answers.size(), 3u);
  for (const char* kanji : {"山", "川", "木"}) EXPECT_FALSE(KanjiOf(taro).contains(U(kanji))) << kanji;
  EXPECT_EQ(ProgressOf("さくら").answers.size(), 3u);
}

}  // namespace
