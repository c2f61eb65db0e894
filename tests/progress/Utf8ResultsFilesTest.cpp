// Results files saved again by another editor as UTF-8 without a
// byte-order mark, with LF line ends, as the progress view reads the
// results folder: read as the CP932 file is, or listed as unreadable with
// the line and the character when one has no CP932 form.
#include "progress/ResultsFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

using namespace progress;

TEST(Utf8ResultsFiles, ReadAsTheirCp932Originals) {
  TempHome home;
  const QByteArray original = SourceBytes(QStringLiteral("tests/records/fixtures/results_example.txt"));
  ASSERT_FALSE(original.isEmpty());
  home.Write(QStringLiteral("結果/たろう_漢字読み書き_25-0401-0930.txt"), original);
  home.Write(QStringLiteral("結果/たろう_漢字読み書き_25-0402-0930.txt"), AsNotepadUtf8(original));
  QByteArray foreign = AsNotepadUtf8(original);
  foreign.replace(QByteArray("たろう\n"), QByteArray("たろう\n한\n"));
  home.Write(QStringLiteral("結果/たろう_漢字読み書き_25-0403-0930.txt"), foreign);

  const ResultsLibrary library = ReadResultsFolder(home.Path(QStringLiteral("結果")), nullptr);

  ASSERT_EQ(library.Children(), QStringList{QStringLiteral("たろう")});
  const std::vector<LessonFile>& files = library.filesByChild.at(QStringLiteral("たろう"));
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].contents, files[0].contents);
  EXPECT_FALSE(files[0].contents.sets.empty());
  ASSERT_EQ(library.unreadable.size(), 1u);
  EXPECT_EQ(library.unreadable[0].fileName, QStringLiteral("たろう_漢字読み書き_25-0403-0930.txt"));
  EXPECT_EQ(library.unreadable[0].reason,
            QStringLiteral("2 行目: 「한」はこのプログラムでは使えない文字です（シフトJIS にありません）。"));
}

}  // namespace
