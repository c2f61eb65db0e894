// Reading and writing whole text files: line ends, byte-order marks, and
// the CP932 conversion the files rely on.
#include "platform/Errors.h"
#include "platform/StringList.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Holds one file's raw bytes and the lines SplitFileText must give for them.
struct SplitCase {
  const char* name;
  QByteArray bytes;
  std::vector<AnsiString> lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

const AnsiString kKaku = "\x89\xE6\x90\x94";  // 画数 in CP932

// Each marked encoding reads to the same CP932 lines as the plain CP932 case, with the mark
// dropped. CR, LF and CR LF each end one line, but LF followed by CR counts as two ends, giving an
// empty line between.
const SplitCase kSplitCases[] = {
    {"empty file has no lines", QByteArray(), {}},
    {"CR LF", QByteArray("a\r\nb\r\n"), {"a", "b"}},
    {"lone LF", QByteArray("a\nb\n"), {"a", "b"}},
    {"lone CR", QByteArray("a\rb\r"), {"a", "b"}},
    {"no final line end", QByteArray("a\r\nb"), {"a", "b"}},
    {"mixed ends", QByteArray("a\rb\nc\r\nd"), {"a", "b", "c", "d"}},
    {"empty lines kept", QByteArray("\r\n\r\na\r\n"), {"", "", "a"}},
    {"LF CR is two line ends", QByteArray("a\n\rb"), {"a", "", "b"}},
    {"CP932 as it stands", QByteArray("\x89\xE6\x90\x94\r\n1\r\n"), {kKaku, "1"}},
    {"UTF-8 mark", QByteArray("\xEF\xBB\xBF\xE7\x94\xBB\xE6\x95\xB0\n1"), {kKaku, "1"}},
    {"UTF-16LE mark", QByteArray("\xFF\xFE\x3B\x75\x70\x65\x0D\x00\x0A\x00\x31\x00", 12), {kKaku, "1"}},
    {"UTF-16BE mark", QByteArray("\xFE\xFF\x75\x3B\x65\x70\x00\x0A\x00\x31", 10), {kKaku, "1"}},
};

class SplitFile : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFile, GivesLines) { EXPECT_EQ(SplitFileText(GetParam().bytes), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(Table, SplitFile, ::testing::ValuesIn(kSplitCases));

// Writing ends every line with CR LF, including the last and the empty one, and adds no byte-order
// mark; reading the file back gives the same items, with the empty one kept.
TEST(FileText, WritesCp932WithCrLfAfterEveryLineAndNoMark) {
  TempHome home;
  TStringList list;
  list.Add(Ansi("画数"));
  list.Add("");
  list.Add("12");
  list.SaveToFile(home.Path("結果/out.txt"));
  EXPECT_EQ(home.Read("結果/out.txt"), QByteArray("\x89\xE6\x90\x94\r\n\r\n12\r\n"));

  TStringList back;
  back.LoadFromFile(home.Path("結果/out.txt"));
  EXPECT_EQ(back.Items(), list.Items());
}

// An empty list still creates the file, with no bytes at all.
TEST(FileText, EmptyListWritesAnEmptyFile) {
  TempHome home;
  TStringList().SaveToFile(home.Path("data/empty.txt"));
  EXPECT_TRUE(home.Exists("data/empty.txt"));
  EXPECT_EQ(home.Read("data/empty.txt").size(), 0);
}

// Both the open error and the create error name the file, and a save into a folder that does not
// exist raises EFCreateError without making the folder.
TEST(FileText, ErrorsNameTheFile) {
  TempHome home;
  TStringList list;
  try {
    list.LoadFromFile(home.Path("traces/none.txt"));
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_TRUE(e.Message().contains("none.txt"));
  }
  list.Add("x");
  try {
    list.SaveToFile(home.Path("missing-folder/out.txt"));
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_TRUE(e.Message().contains("out.txt"));
  }
  EXPECT_FALSE(home.Exists("missing-folder"));
}

TEST(FileText, FailedWriteLeavesNoPartialFile) {
  TempHome home;
  home.Write("data/keep.txt", "old\r\n");
  TStringList list;
  list.Add("new");
  // A save over an existing file replaces its whole content.
  list.SaveToFile(home.Path("data/keep.txt"));
  EXPECT_EQ(home.Read("data/keep.txt"), QByteArray("new\r\n"));
  // A folder where the file should go: the write fails and leaves nothing
  // behind, not even its temporary file.
  QDir(home.Path("data")).mkdir(QStringLiteral("taken.txt"));
  // A folder with the target's name blocks the write, which raises EFCreateError.
  EXPECT_THROW(list.SaveToFile(home.Path("data/taken.txt")), EFCreateError);
  EXPECT_EQ(home.Files("data"), QStringList{QStringLiteral("keep.txt")});
}

// Indexes past the end and below zero both raise EListError, and its message names the index asked
// for.
TEST(StringList, IndexOutsideTheListRaisesTheListError) {
  TStringList list;
  list.Add("a");
  EXPECT_EQ(list[0], "a");
  EXPECT_THROW(list[1], EListError);
  EXPECT_THROW(list[-1], EListError);
  try {
    list[3];
  } catch (const EListError& e) {
    EXPECT_TRUE(e.Message().contains("3"));
  }
}

}  // namespace
