// The real program as a process, offscreen, driven through its dialog seam
// by a script (app/ScriptedRun.h): a reading set is kept, the process is
// killed with SIGKILL, and the next start offers the set back. Nothing
// else of the program is stood in for: its window, files, pauses and
// clock are the teacher's.
#include "lesson/CaseName.h"
#include "platform/StringList.h"
#include "recovery/core/RecoveryRecord.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const char kSample[] = "さくら_漢字書字_休森花校学雨_25-0401-0930.txt";

// A portable home: the program with the catalogue, the dictionary, the
// sample registration and an empty 結果 beside it.
class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir home(dir.path());
    for (const char* folder : {"traces", "data", "結果"}) home.mkpath(U(folder));
    ASSERT_TRUE(QFile::copy(U(KANJILESSON_PATH), Path(U("kanjilesson"))));
    for (const char* name : {"traces/小学校漢字.csv", "traces/KDic.txt"})
      ASSERT_TRUE(QFile::copy(SourcePath(U(name)), Path(U(name))));
    ASSERT_TRUE(QFile::copy(SourcePath(U("data/") + U(kSample)), Path(U("data/") + U(kSample))));
  }
  void TearDown() override {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }

  QString Path(const QString& relative) const { return dir.path() + u'/' + relative; }

  // Starts the program with a script; returns once the script's steps are
  // done (the log's last line is "done").
  bool Run(const QStringList& script) {
    QFile::remove(Path(U("log.txt")));
    QFile file(Path(U("script.txt")));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(script.join(u'\n').toUtf8());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(U("QT_QPA_PLATFORM"), U("offscreen"));
    env.insert(U("KANJILESSON_SCRIPT"), Path(U("script.txt")));
    env.insert(U("KANJILESSON_SCRIPT_LOG"), Path(U("log.txt")));
    process.setProcessEnvironment(env);
    process.setProgram(Path(U("kanjilesson")));
    process.start();
    if (!process.waitForStarted()) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Log().endsWith(U("done"))) return true;
      if (process.state() == QProcess::NotRunning) return Log().endsWith(U("done"));
      process.waitForFinished(50);
    }
    return false;
  }

  // The program ended on its own (the script closed its window).
  bool Ended() { return process.state() == QProcess::NotRunning || process.waitForFinished(30000); }

  QStringList Log() const {
    QFile file(Path(U("log.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  QStringList Records() const {
    return QDir(dir.path()).entryList({U("未記録の結果_*.txt")}, QDir::Files);
  }
  QStringList Results() const { return QDir(Path(U("結果"))).entryList(QDir::Files); }

  // The sample registration loaded, a reading set of its six kanji asked
  // once each, all correct, and kept.
  QStringList KeepASetScript() const {
    QStringList script{U("file ") + Path(U("data/") + U(kSample)), U("answer はい"), U("click 漢字設定"),
                       U("click 登録情報の読込"), U("type 反復回数 1"), U("click 漢字⇒⇒読み")};
    for (int q = 0; q < 6; ++q) script << U("click はじめ！") << U("click 正答");
    script << U("click はじめ！");
    return script;
  }

  // Runs a lesson, kills the program after the kept set; the record of
  // the kept set is then all there is.
  void KeepASetAndKill() {
    ASSERT_TRUE(Run(KeepASetScript())) << Log().join(u'\n').toStdString();
    EXPECT_EQ(Log(), (QStringList{U("question: 結果を記録しますか？"), U("done")}));
    process.kill();  // SIGKILL
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(Records().size(), 1);
    EXPECT_TRUE(Results().isEmpty());
  }

  recovery::RecoveryRecord Record() const {
    TStringList lines;
    lines.LoadFromFile(Path(Records().value(0)));
    const recovery::RecordParse parse = recovery::ParseRecordLines(lines.Items());
    return parse.record.value_or(recovery::RecoveryRecord{});
  }

  QTemporaryDir dir;
  QProcess process;
};

TEST_F(RealProgram, AKeptSetSurvivesSigkillAndIsWrittenAtTheNextStart) {
  KeepASetAndKill();
  const recovery::RecoveryRecord record = Record();
  ASSERT_EQ(record.unwrittenSets, 1);
  EXPECT_EQ(record.Child(), Ansi("さくら"));
  const QString stamp = record.lastKept.toString(U("yy-MMdd-HHmm"));

  ASSERT_TRUE(Run({U("answer はい"), U("close")})) << Log().join(u'\n').toStdString();
  ASSERT_TRUE(Ended());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);

  const QString name = U("さくら_漢字読み書き_") + stamp + U(".txt");
  EXPECT_EQ(Log(), (QStringList{U("question: 前回（") + record.lastKept.toString(U("yyyy/MM/dd H:mm")) +
                                    U("、さくら）の記録していない結果があります（1セット）。結果ファイルに書き出しますか？"),
                                U("message: 前回の結果を記録しました：結果/") + name + U("\\n"), U("done")}));
  ASSERT_EQ(Results(), QStringList{name});
  QFile written(Path(U("結果/") + name));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_EQ(bytes, JoinFileText(record.resultsLines));
  // The six questions, all correct, as 結果の記録 would have written them.
  const std::vector<AnsiString> lines = SplitFileText(bytes);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], Ansi("さくら"));
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[3], Ansi("漢字－読み"));
  EXPECT_EQ(lines[8], "1,1,1,1,1,1");
  EXPECT_TRUE(Records().isEmpty());
}

// いいえ asks once more whether to throw the sets away for good.
struct SecondStart {
  const char* name;
  QStringList answers;
  bool recordRemains;
};

void PrintTo(const SecondStart& c, std::ostream* os) { *os << c.name; }

class AfterTheCrash : public RealProgram, public ::testing::WithParamInterface<SecondStart> {};

TEST_P(AfterTheCrash, NoAsksOnceMoreWhetherToDiscard) {
  KeepASetAndKill();
  QStringList script;
  for (const QString& answer : GetParam().answers) script << U("answer ") + answer;
  script << U("close");
  ASSERT_TRUE(Run(script));
  ASSERT_TRUE(Ended());
  const QStringList log = Log();
  ASSERT_EQ(log.size(), 3);
  EXPECT_TRUE(log[0].contains(U("結果ファイルに書き出しますか？")));
  EXPECT_EQ(log[1], U("question: 前回の記録していない結果（1セット）を捨てます。もう元に戻せません。よろしいですか？"
                      "\\n「いいえ」なら、次に起動したときにもう一度たずねます。"));
  EXPECT_TRUE(Results().isEmpty());
  EXPECT_EQ(Records().size(), GetParam().recordRemains ? 1 : 0);
  if (!GetParam().recordRemains) return;
  // Kept: the next start asks again.
  ASSERT_TRUE(Run({U("answer はい"), U("close")}));
  ASSERT_TRUE(Ended());
  EXPECT_EQ(Results().size(), 1);
  EXPECT_TRUE(Records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, AfterTheCrash,
                         ::testing::Values(SecondStart{"Discard", {U("いいえ"), U("はい")}, false},
                                           SecondStart{"KeepForLater", {U("いいえ"), U("いいえ")}, true}),
                         CaseName());

}  // namespace
