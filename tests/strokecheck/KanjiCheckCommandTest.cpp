// The kanjicheck command: its JSON on standard output (a look-alike's too,
// from the list beside the model trace), and exit status 2 with a message
// on standard error for files it cannot read.
#include "platform/Ansi.h"
#include "platform/StringList.h"
#include "support/TempHome.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Result of one run of the command: its exit code and everything it wrote to standard output and
// standard error, read only once the process has finished.
struct CommandRun {
  // Stays -1 when the process did not end with a normal exit, for example when it crashed, so a
  // check for 0 or 2 then fails.
  int exitCode = -1;
  QByteArray out, err;
};

// Runs the command at the KANJICHECK_PATH macro's path with the given arguments and waits up to 30
// seconds for it. The wait's result is not checked: the exit status then decides between the real
// exit code and -1.
CommandRun KanjiCheck(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KANJICHECK_PATH), arguments);
  process.waitForFinished(30000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

// A trace file's lines: per stroke, its points as x, y pairs.
std::vector<AnsiString> TraceLines(const std::vector<std::vector<std::pair<int, int>>>& strokes) {
  // Two header lines, each followed by its value: the stroke count after the first, and then for
  // each stroke its point count followed by one line per coordinate. Two strokes of 7 points come
  // to 3 + 2 × (1 + 14) = 33 lines.
  std::vector<AnsiString> lines{Ansi("画数"), std::to_string(strokes.size()), Ansi("点数")};
  for (const auto& stroke : strokes) {
    lines.push_back(std::to_string(stroke.size()));
    for (auto [x, y] : stroke) {
      lines.push_back(std::to_string(x));
      lines.push_back(std::to_string(y));
    }
  }
  return lines;
}

// A line in `count` steps.
std::vector<std::pair<int, int>> Line(int x0, int y0, int x1, int y1, int count = 6) {
  std::vector<std::pair<int, int>> points;
  // Makes count + 1 points, ends included, with integer division truncating each step. Line(30,
  // 92, 170, 92) gives x = 30, 53, 76, 100, 123, 146, 170, because 140·1/6 truncates to 23 and
  // 140·2/6 to 46.
  for (int i = 0; i <= count; ++i) points.push_back({x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count});
  return points;
}

// Each test gets a fresh TempHome holding model.txt, and the written trace is added by the test
// itself.
class KanjiCheckCommand : public ::testing::Test {
 protected:
  // In both the model and the written 十 the post stands midway along the bar: 1950 is halfway
  // between 600 and 3300, as 100 is between 30 and 170. That is why the first test expects a
  // distance of 0.00.
  void SetUp() override {
    // 十 in the model files' units: the bar, then the post.
    home.WriteLines("model.txt", TraceLines({Line(600, 1800, 3300, 1800), Line(1950, 400, 1950, 3500)}));
  }
  TempHome home;
};

}  // namespace

TEST_F(KanjiCheckCommand, PrintsTheVerdictAsJson) {
  // Written in a 200-pixel box: the post first, then the bar (strokes out
  // of order: the form is not judged).
  home.WriteLines("written.txt", TraceLines({Line(100, 20, 100, 180), Line(30, 92, 170, 92)}));
  // The written strokes are in the 200-wide box, so the flag tells the command how to scale them
  // against the model.
  const CommandRun run = KanjiCheck({home.Path("model.txt"), home.Path("written.txt"), "--box-width", "200"});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Compares the whole output text, so field order, spacing, the line breaks after each group and
  // two-decimal distances are all part of the format. Each stroke matches the other one's model
  // stroke, so both are wrong in order but right in direction and shape.
  EXPECT_EQ(QString::fromUtf8(run.out).toStdString(),
            "{\"model_strokes\": 2, \"written_strokes\": 2,\n"
            " \"written\": [{\"number\": 1, \"model\": [2], \"order\": \"wrong\", \"direction\": \"ok\", "
            "\"shape\": \"ok\", \"distance\": 0.00}, {\"number\": 2, \"model\": [1], \"order\": \"wrong\", "
            "\"direction\": \"ok\", \"shape\": \"ok\", \"distance\": 0.00}],\n"
            " \"missing\": [], \"extra\": [], \"split\": [],\n"
            " \"form_judged\": false, \"form\": [],\n"
            " \"messages\": [\"1画目：書き順がちがいます（2画目に書く線です）\", "
            "\"2画目：書き順がちがいます（1画目に書く線です）\"]}\n");
  // A successful run writes nothing to standard error.
  EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(KanjiCheckCommand, SplitReversedAndMissingInTheJson) {
  // The bar in two pieces, the second backwards; no post. No box width.
  home.WriteLines("written.txt", TraceLines({Line(30, 92, 100, 92), Line(170, 92, 100, 92)}));
  // Without --box-width the command must still exit 0 and judge the strokes.
  const CommandRun run = KanjiCheck({home.Path("model.txt"), home.Path("written.txt")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString out = QString::fromUtf8(run.out);
  // The second piece runs from x 170 back to 100 against the bar's left-to-right model, so it is
  // reversed while its order stays ok. Both pieces map to model stroke 1, which shows up as split
  // [[1, [1, 2]]], and the post, model stroke 2, is missing.
  EXPECT_TRUE(out.contains(QStringLiteral("\"number\": 2, \"model\": [1], \"order\": \"ok\", \"direction\": \"reversed\"")))
      << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\"missing\": [2], \"extra\": [], \"split\": [[1, [1, 2]]]"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\"2画目：向きが逆です\", \"2画目がありません\", \"1画目が2本に分かれています\"")))
      << out.toStdString();
}

TEST_F(KanjiCheckCommand, InProgressJudgesTheStrokesSoFar) {
  // Only the post, written first: out of order, but nothing missing yet.
  home.WriteLines("written.txt", TraceLines({Line(100, 20, 100, 180)}));
  // The same arguments are used for both runs, so only --in-progress differs between them.
  const QStringList files{home.Path("model.txt"), home.Path("written.txt"), "--box-width", "200"};
  const CommandRun soFar = KanjiCheck(files + QStringList{"--in-progress"});
  EXPECT_EQ(soFar.exitCode, 0) << soFar.err.toStdString();
  const QString out = QString::fromUtf8(soFar.out);
  // In progress, the unwritten bar is not reported missing; only the post's order message remains.
  EXPECT_TRUE(out.contains(QStringLiteral("\"missing\": [], \"extra\": []"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\"messages\": [\"1画目：書き順がちがいます（2画目に書く線です）\"]")))
      << out.toStdString();
  // Judged finished, the bar is missing.
  const CommandRun finished = KanjiCheck(files);
  // Judged as finished, the same writing lacks model stroke 1, the bar.
  EXPECT_TRUE(QString::fromUtf8(finished.out).contains(QStringLiteral("\"missing\": [1]"))) << finished.out.toStdString();
}

TEST_F(KanjiCheckCommand, FilesItCannotReadExitWithStatusTwo) {
  // Lines of words with CRLF endings: readable text, but not a trace.
  home.Write("words.txt", "not\r\na\r\ntrace\r\n");
  // Declares one stroke of 3 points and then gives a single number, so the trace ends early.
  home.WriteLines("short.txt", {Ansi("画数"), "1", Ansi("点数"), "3", "10"});
  home.WriteLines("written.txt", TraceLines({Line(30, 92, 170, 92)}));
  struct Case {
    QStringList arguments;
    const char* inMessage;
  };
  // Each case must name the bad file or the bad option in its message. For --box-width that covers
  // a non-number, nan, inf, 0.5 and a missing value, and a lone file argument must draw a usage
  // message.
  const std::vector<Case> cases = {
      {{home.Path("missing.txt"), home.Path("written.txt")}, "missing.txt"},
      {{home.Path("model.txt"), home.Path("words.txt")}, "words.txt"},
      {{home.Path("model.txt"), home.Path("short.txt")}, "short.txt"},
      {{home.Path("model.txt"), home.Path("written.txt"), "--box-width", "wide"}, "--box-width"},
      {{home.Path("model.txt"), home.Path("written.txt"), "--box-width", "nan"}, "--box-width"},
      {{home.Path("model.txt"), home.Path("written.txt"), "--box-width", "inf"}, "--box-width"},
      {{home.Path("model.txt"), home.Path("written.txt"), "--box-width", "0.5"}, "--box-width"},
      {{home.Path("model.txt"), home.Path("written.txt"), "--box-width"}, "--box-width"},
      {{home.Path("model.txt")}, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandRun run = KanjiCheck(c.arguments);
    // Status 2 comes with nothing at all on standard output, so a failed read never leaves partial
    // JSON behind.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.inMessage))) << run.err.toStdString();
  }
}

// 士 written for 土: with the list of look-alikes beside the model trace it
// is 士; judged without the list, or for order only, it is not.
TEST_F(KanjiCheckCommand, AWritingOfALookAlikeIsThatKanji) {
  // Each shipped trace is copied twice: into traces/, beside the look-alike list, and into data/,
  // where no list exists.
  for (const char* kanji : {"土", "士"}) {
    const QString trace = QStringLiteral("traces/%1.txt").arg(QString::fromUtf8(kanji));
    home.Write(trace, SourceBytes(trace));
    home.Write(QStringLiteral("data/%1.txt").arg(QString::fromUtf8(kanji)), SourceBytes(trace));
  }
  home.Write("traces/LookAlikes.txt", SourceBytes("traces/LookAlikes.txt"));
  // The written trace is 士's own model trace, given in the model's units; hence --box-width 3900
  // in the first case.
  const QString written = home.Path(QStringLiteral("traces/士.txt"));
  struct Case {
    const char* name;
    QStringList arguments;
    bool looksLike;
  };
  // The look-alike is found with or without a box width. It is not found when only order is
  // judged, or when the model trace has no list beside it.
  const Case cases[] = {
      {"the list beside the model", {home.Path(QStringLiteral("traces/土.txt")), written, "--box-width", "3900"}, true},
      {"no box width", {home.Path(QStringLiteral("traces/土.txt")), written}, true},
      {"for order only", {home.Path(QStringLiteral("traces/土.txt")), written, "--order-only"}, false},
      {"no list beside the model", {home.Path(QStringLiteral("data/土.txt")), written, "--box-width", "3900"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = KanjiCheck(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // The form finding names the written strokes 1 and 3 as the ones that stand as 士's, together
    // with the model and written states.
    EXPECT_EQ(out.contains(QStringLiteral("{\"kind\": \"looks_like\", \"strokes\": [1, 3], \"kanji\": \"士\", "
                                          "\"model\": \"model_kanji\", \"written\": \"other_kanji\"")),
              c.looksLike)
        << out.toStdString();
    EXPECT_EQ(out.contains(QStringLiteral("\"messages\": [\"「士」に見える字形です（1画目・3画目）\"]")), c.looksLike)
        << out.toStdString();
  }
}

TEST_F(KanjiCheckCommand, ALookAlikeListItCannotReadExitsWithStatusTwo) {
  // The valid 士 trace, used where only the list is broken.
  const QByteArray samurai = SourceBytes("traces/士.txt");
  struct Case {
    const char* name;
    // An empty value here means a folder named LookAlikes.txt is created instead, so the list
    // exists but cannot be opened as a file.
    QByteArray list;  // empty: a folder of the list's name
    QByteArray samuraisTrace;
  };
  const Case cases[] = {
      {"a list of a character it cannot hold", QStringLiteral("土,士\U0001F600\n").toUtf8(), samurai},
      {"a list that cannot be opened", {}, samurai},
      {"a listed trace that is no trace", JoinFileText({Ansi("土,士")}), "not\r\na\r\ntrace\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so one case's broken list or trace never reaches the next.
    TempHome own;
    own.Write("土.txt", SourceBytes("traces/土.txt"));
    own.Write("士.txt", c.samuraisTrace);
    if (c.list.isEmpty()) QDir(own.Path(".")).mkdir("LookAlikes.txt");
    else own.Write("LookAlikes.txt", c.list);
    // A three-stroke writing (bar, post, lower bar) in pixel units; a valid written trace, so any
    // failure comes from the list.
    own.WriteLines("written.txt", TraceLines({Line(30, 92, 170, 92), Line(100, 20, 100, 180), Line(50, 180, 150, 180)}));
    const QStringList files{own.Path("土.txt"), own.Path("written.txt")};
    const CommandRun run = KanjiCheck(files);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // The message must name the list file even when the fault lies in a trace that it lists.
    EXPECT_TRUE(run.err.contains("LookAlikes.txt")) << run.err.toStdString();
    // For order only the list is not read.
    EXPECT_EQ(KanjiCheck(files + QStringList{"--order-only"}).exitCode, 0);
  }
}
