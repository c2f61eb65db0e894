// The results file: its lines as a rule of the lesson state, and the file
// that "結果の記録" writes.
#include "records/core/ResultsFile.h"
#include "ExampleLog.h"
#include "RecordsWindow.h"
#include "platform/StringList.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// fixtures/results_example.txt was typed as UTF-8 text and converted with
// `iconv -f UTF-8 -t CP932`, each line end then made CR LF with sed.
QByteArray ExampleFixture() {
  QFile file(SourcePath(QStringLiteral("tests/records/fixtures/results_example.txt")));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(ResultsFileLines, ExampleLogMatchesFixtureByteForByte) {
  auto state = std::make_unique<LessonState>();
  example::FillLog(*state);
  const std::vector<AnsiString> lines = ResultsFileLines(*state, Ansi("たろう"));
  EXPECT_EQ(lines.size(), 3u + 6 + 6 + 6 + 8);
  EXPECT_EQ(JoinFileText(lines), ExampleFixture());
}

struct BlockCase {
  const char* name;
  int taskType;
  const char* taskName;
  size_t lines;  // lines of the set's block
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

const BlockCase kBlocks[] = {
    {"no set built", 0, "課題なし", 6},
    {"kanji to reading", 1, "漢字－読み", 6},
    {"kanji to segment words", 2, "漢字－区ことば", 6},
    {"reading to segment words", 3, "読み－区ことば", 6},
    {"segment words to writing", 4, "区ことば－書字", 8},
    {"reading to writing", 5, "読み－書字", 8},
};

class SetBlock : public ::testing::TestWithParam<BlockCase> {};

// Each task type names its block; the writing sets add their marks and
// record names after the scores.
TEST_P(SetBlock, NamesTheTaskAndWritesSixOrEightLines) {
  const BlockCase& c = GetParam();
  auto state = std::make_unique<LessonState>();
  state->LogSetCount = 1;
  state->LogTaskType[0] = c.taskType;
  state->LogAidLevel[0] = 1;
  state->LogQuestionCount[0] = 2;
  example::Row(state->LogPrompt[0], {"a", "b"});
  example::Row(state->LogAid[0], {"c", "d"});
  example::Row(state->LogScore[0], {1, 3});
  example::Row(state->LogWritingSaved[0], {0, 1});
  example::Row(state->LogWritingFile[0], {"", "x.txt"});

  const std::vector<AnsiString> lines = ResultsFileLines(*state, "k");
  ASSERT_EQ(lines.size(), 3 + c.lines);
  EXPECT_EQ(lines[3], Ansi(c.taskName));
  EXPECT_EQ(lines[4], Ansi("答前半表示"));
  EXPECT_EQ(lines[8], "1,3");
  if (c.lines == 8) {
    EXPECT_EQ(lines[9], "0,1");
    EXPECT_EQ(lines[10], ",x.txt");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SetBlock, ::testing::ValuesIn(kBlocks),
                         CaseName<::testing::TestParamInfo<BlockCase>>);

const QString kStampedName = QStringLiteral("結果/たろう_漢字読み書き_24-0305-1407.txt");

TEST_F(RecordsWindow, ResultsFileOfTheExampleLog) {
  example::FillLog(form);
  form.Edit9->setText(U("たろう"));

  form.Button14->click();

  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(home.Files(U("結果")), QStringList{U("たろう_漢字読み書き_24-0305-1407.txt")});
  EXPECT_EQ(home.Read(kStampedName), ExampleFixture());
  EXPECT_EQ(Messages(), std::vector<QString>{U("結果を記録しました\n")});
  EXPECT_EQ(form.LogSetCount, 4);
}

// With no set kept there is nothing to write: no file, nameless or named,
// and no confirmation, only a word that nothing was written.
TEST_F(RecordsWindow, NoSetKeptWritesNothingAndSaysSo) {
  for (const char* child : {"たろう", ""}) {
    form.Edit9->setText(U(child));
    form.QuestionCount = 3;
    tp.dialogs.messages.clear();

    QTest::mouseClick(form.Button14, Qt::LeftButton);

    EXPECT_TRUE(home.Files(U("結果")).isEmpty()) << child;
    EXPECT_EQ(Messages(), std::vector<QString>{U("記録する結果はありません\n")}) << child;
    EXPECT_TRUE(Errors().empty());
  }
}

TEST_F(RecordsWindow, EmptyChildNameStartsTheFileName) {
  // A set kept before any set was built: task type 0, no questions.
  form.LogSetCount = 1;
  form.Button14->click();

  EXPECT_EQ(home.Read(U("結果/_漢字読み書き_24-0305-1407.txt")),
            QByteArray("\r\n1\r\n0\r\n") + JoinFileText({Ansi("課題なし"), Ansi("答表示"), "0", "", "", ""}));
  EXPECT_EQ(Messages(), std::vector<QString>{U("結果を記録しました\n")});
}

// A press in the same minute replaces the file; a later minute makes a new
// one holding every set recorded since start-up.
TEST_F(RecordsWindow, ResultsFilesByTheMinute) {
  form.Edit9->setText(U("たろう"));
  form.LogSetCount = 1;  // a set of task type 0 at first
  form.Button14->click();
  const QByteArray first = home.Read(kStampedName);
  example::FillLog(form);
  tp.clock.now = tp.clock.now.addSecs(25);  // 14:07:55
  form.Button14->click();
  EXPECT_EQ(home.Files(U("結果")).size(), 1);
  EXPECT_NE(first, ExampleFixture());
  EXPECT_EQ(home.Read(kStampedName), ExampleFixture());

  tp.clock.now = tp.clock.now.addSecs(10);  // 14:08:05
  form.Button14->click();
  EXPECT_EQ(home.Files(U("結果")), (QStringList{U("たろう_漢字読み書き_24-0305-1407.txt"),
                                                U("たろう_漢字読み書き_24-0305-1408.txt")}));
  EXPECT_EQ(home.Read(U("結果/たろう_漢字読み書き_24-0305-1408.txt")), ExampleFixture());
  EXPECT_EQ(Messages().size(), 3u);
}

}  // namespace
