// Files of the results folder sorted by child, and the table exported as CSV.
#include "progress/core/ResultsLibrary.h"

#include "platform/StringList.h"
#include "progress/ProgressExport.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace progress;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QByteArray FileOf(std::initializer_list<const char*> utf8Lines) {
  std::vector<AnsiString> lines;
  for (const char* line : utf8Lines) lines.push_back(Ansi(line));
  return JoinFileText(lines);
}

// A results file of `child` holding `sets`, each given by its lines.
QByteArray FileOfSets(const char* child, const char* lastBuilt, const std::vector<std::vector<const char*>>& sets) {
  std::vector<AnsiString> lines{Ansi(child), std::to_string(sets.size()), lastBuilt};
  for (const auto& set : sets)
    for (const char* line : set) lines.push_back(Ansi(line));
  return JoinFileText(lines);
}

QByteArray OneSet(const char* child, const char* kanji, const char* reading, const char* scores) {
  return FileOf({child, "1", "2", "漢字－読み", "答表示", "2", kanji, reading, scores});
}

// The bytes the progress window's CSV export writes for `progress`.
QByteArray ExportedCsv(const ChildProgress& progress) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.csv"));
  if (!WriteProgressCsv(path, progress)) return "not written";
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "not readable";
  return file.readAll();
}

TEST(ResultsLibrary, ChildIsTheNameOnTheFirstLine) {
  ResultsLibrary library;
  AddResultsFile(library, U("さくら_漢字読み書き_25-0401-0930.txt"), OneSet("さくら", "休,森", "やすむ,もり", "1,2"));
  // Renamed by hand: the first line still says whose it is.
  AddResultsFile(library, U("コピー_漢字読み書き_25-0402-0930.txt"), OneSet("さくら", "休,休", "やすむ,やすむ", "1,1"));
  AddResultsFile(library, U("たろう_漢字読み書き_25-0401-1000.txt"), OneSet("たろう", "山,川", "やま,かわ", "3,1"));
  // Not results files: a handwriting record and a registration.
  AddResultsFile(library, U("さくら_書字_休_25-0401-0931.txt"), FileOf({"画数", "0", "点数"}));
  AddResultsFile(library, U("さくら_漢字書字_休森_25-0401-0900.txt"), FileOf({"さくら", "0"}));
  // Results files that cannot be read.
  AddResultsFile(library, U("さくら_漢字読み書き_25-0403-0930.txt"), FileOf({"さくら", "3"}));
  AddResultsFile(library, U("さくら_漢字読み書き_25-0431-0930.txt"), OneSet("さくら", "休,森", "やすむ,もり", "1,2"));
  AddUnopenableFile(library, U("たろう_漢字読み書き_25-0404-0930.txt"));

  EXPECT_EQ(library.Children(), (QStringList{U("さくら"), U("たろう")}));
  const ChildProgress sakura = library.ProgressOf(U("さくら"));
  ASSERT_EQ(sakura.kanji.size(), 2u);
  EXPECT_EQ(sakura.kanji[0].kanji, U("休"));
  EXPECT_EQ(sakura.kanji[0].overall.correct, 3);
  EXPECT_EQ(sakura.lessons.size(), 2u);

  const std::vector<UnreadableFile> unreadable = library.UnreadableOf(U("さくら"));
  ASSERT_EQ(unreadable.size(), 2u);
  EXPECT_EQ(unreadable[0].reason, U("3行目がありません（途中で切れています）"));
  EXPECT_EQ(unreadable[1].fileName, U("さくら_漢字読み書き_25-0431-0930.txt"));
  EXPECT_EQ(unreadable[1].reason, U("ファイル名の日時（年-月日-時分）が読めません"));
  ASSERT_EQ(library.UnreadableOf(U("たろう")).size(), 1u);
  EXPECT_EQ(library.UnreadableOf(U("たろう"))[0].reason, U("ファイルを開けません"));
  EXPECT_TRUE(library.ProgressOf(U("はなこ")).kanji.empty());
}

// One run served さくら, then たろう: his file repeats her sets (each press
// of 結果の記録 writes every set kept since start-up). His table holds only
// his own answers; hers is as her file says.
TEST(ResultsLibrary, ARunThatServedTwoChildrenCountsEachSetForItsOwnChild) {
  const std::vector<const char*> sakuraSet{"漢字－読み", "答表示", "4", "休,森,花,雨", "やすむ,もり,はな,あめ", "1,2,1,1"};
  const std::vector<const char*> taroSet{"漢字－読み", "答表示", "2", "山,川", "やま,かわ", "1,3"};
  const QByteArray sakura = FileOfSets("さくら", "4", {sakuraSet});
  const QByteArray taro = FileOfSets("たろう", "2", {sakuraSet, taroSet});
  ResultsLibrary library;
  AddResultsFile(library, U("さくら_漢字読み書き_25-0401-0930.txt"), sakura);
  AddResultsFile(library, U("たろう_漢字読み書き_25-0401-1010.txt"), taro);

  const ChildProgress taroProgress = library.ProgressOf(U("たろう"));
  ASSERT_EQ(taroProgress.kanji.size(), 2u);
  EXPECT_EQ(taroProgress.kanji[0].kanji, U("山"));
  EXPECT_EQ(taroProgress.kanji[1].kanji, U("川"));
  EXPECT_EQ(taroProgress.answers.size(), 2u);
  ASSERT_EQ(taroProgress.lessons.size(), 1u);
  EXPECT_EQ(taroProgress.lessons[0].overall.tries, 2);
  EXPECT_EQ(library.ProgressOf(U("さくら")).answers.size(), 4u);

  // The same files on different days are two lessons of his.
  ResultsLibrary apart;
  AddResultsFile(apart, U("さくら_漢字読み書き_25-0401-0930.txt"), sakura);
  AddResultsFile(apart, U("たろう_漢字読み書き_25-0402-1010.txt"), taro);
  EXPECT_EQ(apart.ProgressOf(U("たろう")).answers.size(), 6u);
}

// A run of the program before the mend served さくら with a small set (two
// kanji asked once), wrote it, then たろう: his file repeats her set, and
// more than once when 結果の記録 was pressed again. However small her set,
// it is hers alone; within one minute the longer file is the later.
TEST(ResultsLibrary, ASmallSetRepeatedInTheNextChildsFileIsHersAlone) {
  const std::vector<const char*> sakuraSet{"漢字－読み", "答表示", "2", "休,森", "やすむ,もり", "1,1"};
  const std::vector<const char*> taroSet{"漢字－読み", "答表示", "1", "山", "やま", "2"};
  const QByteArray sakura = FileOfSets("さくら", "2", {sakuraSet});
  const QByteArray taro = FileOfSets("たろう", "1", {sakuraSet, taroSet});
  for (const char* taroFile : {"たろう_漢字読み書き_25-0401-1010.txt", "あおい_漢字読み書き_25-0401-0930.txt"}) {
    ResultsLibrary library;
    AddResultsFile(library, U("さくら_漢字読み書き_25-0401-0930.txt"), sakura);
    AddResultsFile(library, U(taroFile), taro);  // his, whatever the name says
    AddResultsFile(library, U("たろう_漢字読み書き_25-0401-1020.txt"), taro);
    const ChildProgress taroProgress = library.ProgressOf(U("たろう"));
    ASSERT_EQ(taroProgress.answers.size(), 1u) << taroFile;
    EXPECT_EQ(taroProgress.answers[0].kanji, U("山"));
    EXPECT_EQ(library.ProgressOf(U("さくら")).answers.size(), 2u);
  }
}

// The CSV opens in Japanese spreadsheet programs: UTF-8 marked by its BOM,
// CR LF line ends, one row per kanji.
TEST(ProgressCsv, DecodesBackToTheTable) {
  ResultsLibrary library;
  AddResultsFile(library, U("さくら_漢字読み書き_25-0401-0930.txt"), OneSet("さくら", "休,森", "やすむ,もり", "1,2"));
  AddResultsFile(library, U("さくら_漢字読み書き_25-0408-0930.txt"),
                 FileOf({"さくら", "1", "2", "読み－書字", "答非表示", "1", "やすむ", "休", "3", "0", "\"\""}));
  const QByteArray csv = ExportedCsv(library.ProgressOf(U("さくら")));

  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(csv.mid(3));
  EXPECT_FALSE(utf8.hasError());
  QStringList rows = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(rows.size(), 4);  // header, 休, 森, and the empty piece after the last CR LF
  EXPECT_EQ(rows[3], QString());
  const QStringList header = rows[0].split(u',');
  ASSERT_EQ(header.size(), 1 + 20 + 2);
  EXPECT_EQ(header[1], U("漢字－読み 回数"));
  EXPECT_EQ(header[20], U("読み－書字 NR"));
  EXPECT_EQ(rows[1].split(u','),
            (QStringList{U("休"), "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                         "1", "0", "0", "1", U("2025/04/08"), U("○−")}));
  EXPECT_EQ(rows[2].split(u',')[0], U("森"));
  EXPECT_EQ(rows[2].split(u',')[3], "1");
}

// The export as it stands, byte for byte: a golden file pins it.
TEST(ProgressCsv, MatchesTheGoldenFile) {
  ResultsLibrary library;
  AddResultsFile(library, U("さくら_漢字読み書き_25-0401-0930.txt"),
                 FileOf({"さくら", "2", "3", "漢字－読み", "答表示", "3", "休,森,休", "やすむ,もり,やすむ", "1,2,3",
                         "読み－区ことば", "答非表示", "2", "もり,はな", "＊＊,＊＊", "1,2"}));
  AddResultsFile(library, U("さくら_漢字読み書き_25-0408-0940.txt"),
                 FileOf({"さくら", "1", "2", "読み－書字", "答前半表示", "2", "やすむ,あめ", "休,雨", "2,1", "1,0",
                         "さくら_書字_休_25-0408-0931.txt,\"\""}));
  QFile golden(QString::fromUtf8(KANJI_SOURCE_DIR) + U("/tests/progress/fixtures/progress_table.csv"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(ExportedCsv(library.ProgressOf(U("さくら"))), golden.readAll());
}

// A folder that is not there: the export says so and leaves nothing.
TEST(ProgressCsv, ReportsAFileItCannotWrite) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("gone/table.csv"));
  EXPECT_FALSE(WriteProgressCsv(path, ChildProgress{}));
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
