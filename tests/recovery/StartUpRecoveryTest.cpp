// What the next start does with the records an earlier run left: offers
// the unwritten sets, writes them under the child's name without ever
// replacing a file, and reports a damaged record once, never failing.
#include "LessonHome.h"
#include "platform/StringList.h"
#include "records/core/ResultsFile.h"
#include "recovery/core/RecoveryRecord.h"

#include <QLockFile>

namespace {

class StartUpRecovery : public LessonHome {
 protected:
  // A run that keeps a set and ends without a question about it (killed,
  // or the session ended it): its record stays.
  void LeaveARecord() {
    KeepASet();
    ASSERT_EQ(Records().size(), 1);
  }
  // A fresh start over the same home.
  void Restart() {
    form.reset();
    tp.dialogs.questions.clear();
    tp.dialogs.questionTitles.clear();
    tp.dialogs.messages.clear();
    tp.dialogs.errors.clear();
    form = KeptWindow(tp.platform);
    KeeperOf(*form).OfferRecovery();
  }
  std::vector<AnsiString> ResultsFileLinesOf() const { return ResultsFileLines(*form, Ansi("さくら")); }
};

TEST_F(StartUpRecovery, WritesTheSetsStampedWithTheLastKeptSetNeverOverAnExistingFile) {
  LeaveARecord();
  const QByteArray expected = JoinFileText(ResultsFileLinesOf());
  // The minute of the last kept set (14:07) is taken already.
  home.Write(U("結果/さくら_漢字読み書き_24-0305-1407.txt"), "a file of the teacher's\r\n");
  tp.clock.now = tp.clock.now.addDays(1);  // the next start is another day
  tp.dialogs.answers = {true};
  Restart();

  ASSERT_EQ(tp.dialogs.questions.size(), 1u);
  EXPECT_EQ(tp.dialogs.questions[0],
            U("前回（2024/03/05 14:07、さくら）の記録していない結果があります（1セット）。結果ファイルに書き出しますか？"));
  EXPECT_EQ(tp.dialogs.questionTitles[0], U("前回の結果"));
  EXPECT_EQ(Results(), (QStringList{U("さくら_漢字読み書き_24-0305-1407.txt"), U("さくら_漢字読み書き_24-0305-1408.txt")}));
  EXPECT_EQ(home.Read(U("結果/さくら_漢字読み書き_24-0305-1407.txt")), "a file of the teacher's\r\n");
  EXPECT_EQ(home.Read(U("結果/さくら_漢字読み書き_24-0305-1408.txt")), expected);
  EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U("前回の結果を記録しました：結果/さくら_漢字読み書き_24-0305-1408.txt\n")});
  EXPECT_TRUE(Records().isEmpty());
  // Asked once: the next start finds nothing.
  Restart();
  EXPECT_TRUE(tp.dialogs.questions.empty());
}

TEST_F(StartUpRecovery, AFailedWriteKeepsTheRecordForTheNextStart) {
  LeaveARecord();
  home.Remove(U("結果"));  // nowhere to write
  tp.dialogs.answers = {true};
  Restart();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(Records().size(), 1);
}

struct Damaged {
  const char* name;
  QByteArray bytes;
};

void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

class DamagedRecordAtStart : public StartUpRecovery, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedRecordAtStart, IsReportedOnceAndSetAside) {
  home.Write(U("未記録の結果_240305-140000_1.txt"), GetParam().bytes);
  Restart();
  ASSERT_EQ(tp.dialogs.messages.size(), 1u);
  EXPECT_TRUE(tp.dialogs.messages[0].startsWith(U("前回の記録していない結果の控えが読めませんでした（")))
      << tp.dialogs.messages[0].toStdString();
  EXPECT_TRUE(tp.dialogs.messages[0].contains(U("読めなかった控え_未記録の結果_240305-140000_1.txt")));
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_TRUE(tp.dialogs.questions.empty());
  EXPECT_TRUE(Records().isEmpty());
  EXPECT_EQ(home.Read(U("読めなかった控え_未記録の結果_240305-140000_1.txt")), GetParam().bytes);
  // The program runs on; the next start says nothing more.
  EXPECT_EQ(form->DictCount > 0, true);
  Restart();
  EXPECT_TRUE(tp.dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedRecordAtStart,
                         ::testing::Values(Damaged{"Empty", QByteArray()},
                                           Damaged{"Garbage", QByteArray("\xff\xfe\x00garbage\r\n", 12)},
                                           Damaged{"CutShort", QByteArray("\x8a\xbf\x8e\x9a\r\n1\r\n")}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record of a program still running (a second window of the program
// opened by mistake) is that program's own: the other start leaves it.
TEST_F(StartUpRecovery, ARecordOfAProgramStillRunningIsLeftAlone) {
  KeepASet();
  const QString own = KeeperOf(*form).OwnRecordPath();
  const auto second = KeptWindow(tp.platform);
  tp.dialogs.questions.clear();
  KeeperOf(*second).OfferRecovery();
  EXPECT_TRUE(tp.dialogs.questions.empty());
  EXPECT_TRUE(QFileInfo::exists(own));
}

}  // namespace
