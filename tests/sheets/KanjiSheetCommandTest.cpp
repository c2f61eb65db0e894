// The kanjisheet command: a PDF from a registration file, and for every
// bad input a message on standard error naming the file, exit status 2
// and no PDF left behind (an earlier one of the same name stays as it was).
#include "platform/Ansi.h"
#include "platform/StringList.h"
#include "support/TempHome.h"
#include "SheetPdfSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString; every Japanese file name, argument and expected text in
// these tests goes through it.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The outcome of one run of the command: its exit code and all of its standard error, decoded as
// UTF-8.
struct CommandRun {
  // Stays -1 when the process did not exit normally, so a crash never reads as status 0 or 2.
  int exitCode = -1;
  QString err;
};

// Runs the command built at KANJISHEET_PATH with the given arguments, waits at most 60 seconds,
// and reports the exit code only for a normal exit.
CommandRun Kanjisheet(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KANJISHEET_PATH), arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardError())};
}

// Builds the lines of a registration file: the child's name, the number of kanji groups, then each
// group's lines in turn; the fixture's three groups of five lines give 2 + 15 = 17 lines.
std::vector<AnsiString> Registration(const char* child, std::initializer_list<std::vector<const char*>> kanji) {
  // The count written is the number of groups, not the number of lines that follow.
  std::vector<AnsiString> lines{Ansi(child), std::to_string(kanji.size())};
  for (const auto& k : kanji)
    for (const char* line : k) lines.push_back(Ansi(line));
  return lines;
}

// Each test gets a fresh temporary folder holding traces/ with the model traces of 休, 花 and 議
// only, and reg.txt registering those three kanji for さくら.
class KanjiSheetCommandTest : public ::testing::Test {
 protected:
  KanjiSheetCommandTest() {
    QDir(dir.path()).mkdir(U("traces"));
    for (const char* kanji : {"休", "花", "議"})
      QFile::copy(SourcePath(U("traces/") + U(kanji) + U(".txt")), Path(U("traces/") + U(kanji) + U(".txt")));
    // The registration order is 休, 議, 花; the --kanji test below relies on an order that differs
    // from it.
    Write(U("reg.txt"), Registration("さくら", {{"休", "やすむ", "2", "2,6", "にんべん,き"},
                                                {"議", "ぎ", "2", "7,20", "ごんべん,ぎ"},
                                                {"花", "はな", "2", "3,7", "くさかんむり,か"}}));
  }
  // Resolves a name inside the test's temporary folder.
  QString Path(const QString& relative) const { return dir.filePath(relative); }
  // The lines are joined by JoinFileText; the last test shows a single line "earlier" read back as
  // "earlier\r\n", so each line ends in CR LF.
  void Write(const QString& name, const std::vector<AnsiString>& lines) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(JoinFileText(lines));
  }
  // Plain files only, sorted by name: a snapshot to compare before and after a failing run, so
  // that any file the command leaves behind shows up.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
};

TEST_F(KanjiSheetCommandTest, MakesTheSheetsOfARegistration) {
  // The page count and text are read back with poppler's tools, so the test is skipped without
  // them.
  if (const QString why = PopplerMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  // With no --kanji every registered kanji is taken: three kanji at two per page make two pages,
  // and no quiz pages are added.
  const CommandRun all = Kanjisheet({Path(U("reg.txt")), Path(U("all.pdf")), U("--traces"), Path(U("traces"))});
  ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
  EXPECT_EQ(ReadPdfInfo(Path(U("all.pdf"))).pages, 2);
  EXPECT_TRUE(ReadPdfInfo(Path(U("all.pdf"))).pageSize.contains(U("A4")));
  const QString text = PdfText(Path(U("all.pdf")));
  for (const char* expected : {"さくら", "やすむ", "ぎ", "はな", "6画", "20画", "7画", "「ごんべん」", "「くさかんむり」"})
    EXPECT_TRUE(text.contains(U(expected))) << expected;

  // --kanji takes the kanji named, in that order; --quiz adds the quiz and
  // its answers; --hint the first segment words.
  const CommandRun two = Kanjisheet({Path(U("reg.txt")), Path(U("two.pdf")), U("--kanji"), U("花,休"), U("--hint"),
                                     U("--traces"), Path(U("traces"))});
  ASSERT_EQ(two.exitCode, 0) << two.err.toStdString();
  // The three pages are split on the form feed pdftotext puts between pages: page 0 holds the
  // kanji, page 1 the quiz with its hints and page 2 the answers.
  EXPECT_EQ(ReadPdfInfo(Path(U("two.pdf"))).pages, 3);
  const QStringList pages = PdfText(Path(U("two.pdf"))).split(u'\f');
  ASSERT_GE(pages.size(), 3);
  // はな before やすむ shows that the order given to --kanji wins over the registration's order, where
  // 休 comes first.
  EXPECT_LT(pages[0].indexOf(U("はな")), pages[0].indexOf(U("やすむ")));
  // ごんべん belongs to 議, which was not asked for, so it must not appear.
  EXPECT_FALSE(pages[0].contains(U("ごんべん")));
  EXPECT_TRUE(pages[1].contains(U("ヒント 「にんべん」")));
  EXPECT_TRUE(pages[2].contains(U("こたえ")));
}

TEST_F(KanjiSheetCommandTest, BadInputExitsWithTwoNamingTheFileAndLeavesNoPdf) {
  // The count promises two kanji, but only the first two lines of one kanji follow.
  Write(U("short.txt"), {Ansi("さくら"), "2", Ansi("休"), Ansi("やすむ")});
  // The count line holds a word instead of digits.
  Write(U("notanumber.txt"), {Ansi("さくら"), Ansi("ふたつ")});
  Write(U("empty-registration.txt"), {Ansi("さくら"), "0"});
  // 森 has no trace in the fixture's traces folder, so the message must name traces/森.txt.
  Write(U("dragon.txt"), Registration("さくら", {{"休", "やすむ", "2", "2,6", "にんべん,き"}, {"森", "もり", "2", "4,12", "き,はやし"}}));
  // The kanji field points outside the traces folder; the message names the kanji as written, not
  // a resolved path.
  Write(U("escape.txt"), Registration("さくら", {{"../休", "やすむ", "0", "", ""}}));
  const QString traces = Path(U("traces"));
  const QString locked = Path(U("locked"));
  QDir(dir.path()).mkdir(U("locked"));
  // Leaves the owner read and enter rights on locked but takes away write.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // If the probe can still be opened for writing, the lock has no effect and the locked case below
  // is skipped.
  const bool canLock = !QFile(locked + U("/probe")).open(QIODevice::WriteOnly);  // root writes anywhere

  // Each case must end with status 2, a message naming `named`, and no change in the folder's
  // files.
  const struct {
    const char* what;
    QStringList arguments;
    QString named;  // the file the message names
  } cases[] = {
      {"a missing registration file", {Path(U("none.txt")), Path(U("out.pdf")), U("--traces"), traces}, Path(U("none.txt"))},
      {"a registration file cut short", {Path(U("short.txt")), Path(U("out.pdf")), U("--traces"), traces}, Path(U("short.txt"))},
      {"a count that is no number", {Path(U("notanumber.txt")), Path(U("out.pdf")), U("--traces"), traces},
       Path(U("notanumber.txt"))},
      {"a registration without kanji", {Path(U("empty-registration.txt")), Path(U("out.pdf")), U("--traces"), traces},
       Path(U("empty-registration.txt"))},
      {"a kanji without a model trace", {Path(U("dragon.txt")), Path(U("out.pdf")), U("--traces"), traces},
       Path(U("traces/森.txt"))},
      {"a kanji that would leave the traces folder", {Path(U("escape.txt")), Path(U("out.pdf")), U("--traces"), traces},
       U("../休")},
      {"a kanji not in the registration", {Path(U("reg.txt")), Path(U("out.pdf")), U("--kanji"), U("休,雨"), U("--traces"), traces},
       Path(U("reg.txt"))},
      {"an output folder that does not exist", {Path(U("reg.txt")), Path(U("no/such/folder/out.pdf")), U("--traces"), traces},
       Path(U("no/such/folder/out.pdf"))},
      {"an output that is a folder", {Path(U("reg.txt")), traces, U("--traces"), traces}, traces},
      {"a traces folder that does not exist", {Path(U("reg.txt")), Path(U("out.pdf")), U("--traces"), Path(U("none"))},
       Path(U("none"))},
      {"the registration file as the output", {Path(U("reg.txt")), Path(U("./reg.txt")), U("--traces"), traces},
       Path(U("./reg.txt"))},
      {"an unknown option", {Path(U("reg.txt")), Path(U("out.pdf")), U("--colour")}, U("--colour")},
      {"one file only", {Path(U("reg.txt"))}, U("usage: kanjisheet")},
  };
  const QStringList before = Files();
  for (const auto& c : cases) {
    const CommandRun run = Kanjisheet(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.what;
    // (Qt may note a missing XDG_RUNTIME_DIR on a line before.)
    EXPECT_TRUE(run.err.startsWith(U("kanjisheet: ")) || run.err.contains(U("\nkanjisheet: ")))
        << c.what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.named)) << c.what << ": " << run.err.toStdString();
    // Any file left behind, whether a partial out.pdf or a temporary one, makes the list differ
    // from the snapshot.
    EXPECT_EQ(Files(), before) << c.what << ": a file was left behind";
  }
  if (canLock) {
    // The output's folder exists but cannot be written to.
    const CommandRun run = Kanjisheet({Path(U("reg.txt")), locked + U("/out.pdf"), U("--traces"), traces});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(locked + U("/out.pdf"))) << run.err.toStdString();
    // Hidden files are listed too, so a hidden temporary file left in locked would also fail the
    // test.
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
  // Restores owner write on locked before the fixture's temporary folder is removed.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  // The registration file is still there as it was.
  EXPECT_EQ(ReadPdfInfo(Path(U("reg.txt"))).pages, -1);

  // An earlier PDF of the same name is left as it was.
  Write(U("out.pdf"), {"earlier"});
  // dragon.txt fails on its missing trace, after the output name was already given.
  EXPECT_EQ(Kanjisheet({Path(U("dragon.txt")), Path(U("out.pdf")), U("--traces"), traces}).exitCode, 2);
  QFile earlier(Path(U("out.pdf")));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  // The CR LF added by Write is still there, so the earlier file's bytes are exactly as written.
  EXPECT_EQ(earlier.readAll(), QByteArray("earlier\r\n"));
}

}  // namespace
