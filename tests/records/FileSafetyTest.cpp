// Record and results files never leave 結果, never half-replace a file and
// never mark or confirm what was not written.
#include "RecordsWindow.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct PieceCase {
  const char* name;
  const char* child;
  const char* kanji;
  bool resultsFile;  // press "結果の記録" rather than "書字記録"
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

const PieceCase kPieces[] = {
    {"record name climbing out", "../x", "池", false},
    {"record name with a slash", "a/b", "池", false},
    {"record name with a backslash", "a\\b", "池", false},
    {"record name dot", ".", "池", false},
    {"record name dot dot", "..", "池", false},
    {"record name with a tab", "a\tb", "池", false},
    {"record kanji dot dot", "たろう", "..", false},
    {"record kanji slash", "たろう", "/", false},
    {"record kanji with a control character", "たろう", "\x01", false},
    {"results name climbing out", "../x", "", true},
    {"results name with a slash", "a/b", "", true},
    {"results name with a backslash", "a\\b", "", true},
    {"results name dot dot", "..", "", true},
};

class RefusedNamePiece : public RecordsWindow, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(RefusedNamePiece, ReportsTheCreateErrorAndWritesNothing) {
  const PieceCase& c = GetParam();
  OnScreen(5, 2, 1);
  form.QuestionAid[0] = Ansi(c.kanji);
  form.Edit9->setText(U(c.child));
  ASSERT_EQ(form.Edit9->text(), U(c.child));
  form.WritingFile[0] = Ansi("earlier.txt");
  WriteOneStroke(*form.WriteBox);
  form.LogSetCount = 1;  // a set to write

  if (c.resultsFile)
    form.Button14->click();
  else
    form.Button9->click();

  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains(U("作成できません"))) << Errors()[0].toStdString();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(home.Files(U("結果")).isEmpty());
  EXPECT_TRUE(home.Files(U(".")).isEmpty());
  EXPECT_EQ(QDir(home.Path(U("."))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
  EXPECT_EQ(form.WritingSaved[0], 0);
  EXPECT_EQ(form.WritingFile[0], Ansi("earlier.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedNamePiece, ::testing::ValuesIn(kPieces),
                         CaseName<::testing::TestParamInfo<PieceCase>>);

class MissingResultsFolder : public RecordsWindow {
 protected:
  MissingResultsFolder() {
    home.Remove(U("結果"));
    OnScreen(5, 2, 2);
    form.QuestionAid[1] = Ansi("池");
    form.Edit9->setText(U("たろう"));
    form.WritingFile[1] = Ansi("earlier.txt");
    WriteOneStroke(*form.WriteBox);
  }
};

TEST_F(MissingResultsFolder, RecordReportsTheErrorAndMarksNothing) {
  form.Button9->click();

  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains(U("結果/たろう_書字_池_24-0305-1407.txt")));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form.WritingSaved[1], 0);
  EXPECT_EQ(form.WritingFile[1], Ansi("earlier.txt"));
  EXPECT_FALSE(home.Exists(U("結果")));  // the program never makes its folders
}

TEST_F(MissingResultsFolder, ResultsFileReportsTheError) {
  form.LogSetCount = 1;
  form.Button14->click();

  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains(U("結果/たろう_漢字読み書き_24-0305-1407.txt")));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form.LogSetCount, 1);
  EXPECT_FALSE(home.Exists(U("結果")));
}

// A write that fails after the file has been opened leaves the earlier
// record of that name as it was: the new text goes to a temporary file that
// is renamed over the record only when it is complete. A name of exactly
// 255 bytes exists, but its temporary companion is too long to create.
TEST_F(RecordsWindow, FailedRecordLeavesTheEarlierFileIntact) {
  OnScreen(5, 2, 1);
  form.QuestionAid[0] = Ansi("池");
  const QString child(255 - QByteArray("_書字_池_24-0305-1407.txt").size(), QLatin1Char('a'));
  form.Edit9->setText(child);
  const QString record = U("結果/") + child + U("_書字_池_24-0305-1407.txt");
  home.Write(record, "earlier record\r\n");
  ASSERT_EQ(home.Read(record), QByteArray("earlier record\r\n"));
  WriteOneStroke(*form.WriteBox);

  form.Button9->click();

  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(home.Read(record), QByteArray("earlier record\r\n"));
  EXPECT_EQ(home.Files(U("結果")).size(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form.WritingSaved[0], 0);
  EXPECT_TRUE(form.WritingFile[0].empty());
}

}  // namespace
