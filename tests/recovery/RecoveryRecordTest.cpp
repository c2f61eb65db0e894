// The recovery record's text form, read back whole or found damaged, the
// bookkeeping of the sets no results file holds yet, and the name a
// recovered results file gets.
#include "records/core/ResultsFile.h"
#include "recovery/core/RecoveryRecord.h"
#include "recovery/core/RecoveryTexts.h"
#include "recovery/core/UnwrittenSets.h"
#include "lesson/CaseName.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using namespace recovery;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A log of two sets, one of them a writing set, kept for さくら.
std::vector<AnsiString> TwoSets() {
  auto log = std::make_unique<LessonState>();
  log->QuestionCount = 2;
  log->LogSetCount = 2;
  const int types[] = {1, 5};
  for (int s = 0; s < 2; ++s) {
    log->LogTaskType[s] = types[s];
    log->LogAidLevel[s] = s;
    log->LogQuestionCount[s] = 2;
    for (int j = 0; j < 2; ++j) {
      log->LogPrompt[s][j] = Ansi(j ? "川" : "山, 上");  // a comma is quoted
      log->LogAid[s][j] = Ansi(j ? "かわ" : "やま");
      log->LogScore[s][j] = 1 + j;
      log->LogWritingSaved[s][j] = j;
      log->LogWritingFile[s][j] = j ? Ansi("さくら_書字_川_24-0305-1400.txt") : "";
    }
  }
  return ResultsFileLines(*log, Ansi("さくら"));
}

RecoveryRecord Record() {
  return {1, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 42)), TwoSets()};
}

TEST(RecoveryRecord, ReadsBackWhatWasWritten) {
  const std::vector<AnsiString> lines = RecordLines(Record());
  EXPECT_EQ(lines[0], Ansi("漢字の読み書き 記録していない結果 1"));
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[2], "2024-03-05 14:07:42");
  EXPECT_EQ(lines[3], std::to_string(TwoSets().size()));
  const RecordParse parse = ParseRecordLines(lines);
  ASSERT_TRUE(parse.record) << parse.failure.toStdString();
  EXPECT_EQ(*parse.record, Record());
  EXPECT_EQ(parse.record->Child(), Ansi("さくら"));
}

struct Damage {
  const char* name;
  std::function<void(std::vector<AnsiString>&)> damage;
  const char* reason;  // the start of the reason given
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedRecord : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedRecord, IsReportedWithItsReason) {
  std::vector<AnsiString> lines = RecordLines(Record());
  GetParam().damage(lines);
  const RecordParse parse = ParseRecordLines(lines);
  EXPECT_FALSE(parse.record);
  EXPECT_TRUE(parse.failure.startsWith(U(GetParam().reason))) << parse.failure.toStdString();
}

const Damage kDamages[] = {
    {"Empty", [](auto& l) { l.clear(); }, "空のファイルです"},
    {"ForeignFile", [](auto& l) { l[0] = "hello"; }, "1行目が記録の印ではありません"},
    {"CutAfterTheMark", [](auto& l) { l.resize(2); }, "3行目がありません"},
    {"CountNotANumber", [](auto& l) { l[1] = "x"; }, "2行目（記録していないセットの数）が数ではありません"},
    {"TimeGarbled", [](auto& l) { l[2] = "2024-13-45 99:00:00"; }, "3行目が日時ではありません"},
    {"CutShort", [](auto& l) { l.pop_back(); }, "結果の行が"},
    {"ResultsGarbled", [](auto& l) { l[4 + 3] = Ansi("なにか"); }, "結果の部分が読めません"},
    {"MoreUnwrittenThanSets", [](auto& l) { l[1] = "3"; }, "記録していないセットの数 3 が"},
    {"NegativeUnwritten", [](auto& l) { l[1] = "-1"; }, "記録していないセットの数 -1 が"},
};

INSTANTIATE_TEST_SUITE_P(Ways, DamagedRecord, ::testing::ValuesIn(kDamages), CaseName());

TEST(RecoveredFileName, TakesTheMinuteOfTheLastKeptSetOrTheNextFreeOne) {
  const QDateTime kept(QDate(2024, 3, 5), QTime(23, 59, 30));
  std::set<AnsiString> taken;
  const auto isTaken = [&](const AnsiString& name) { return taken.count(name) > 0; };
  EXPECT_EQ(FreeResultsFileName(Ansi("さくら"), kept, isTaken), Ansi("さくら_漢字読み書き_24-0305-2359.txt"));
  taken.insert(Ansi("さくら_漢字読み書き_24-0305-2359.txt"));
  // Past midnight: the next day's first minute.
  EXPECT_EQ(FreeResultsFileName(Ansi("さくら"), kept, isTaken), Ansi("さくら_漢字読み書き_24-0306-0000.txt"));
  taken.insert(Ansi("さくら_漢字読み書き_24-0306-0000.txt"));
  EXPECT_EQ(FreeResultsFileName(Ansi("さくら"), kept, isTaken), Ansi("さくら_漢字読み書き_24-0306-0001.txt"));
  // Another child's name in the same minute is no obstacle.
  EXPECT_EQ(FreeResultsFileName(Ansi("たろう"), kept, isTaken), Ansi("たろう_漢字読み書き_24-0305-2359.txt"));
}

TEST(UnwrittenSets, CountsTheSetsKeptSinceTheLastWrite) {
  UnwrittenSets sets;
  const QDateTime t(QDate(2024, 3, 5), QTime(9, 0));
  EXPECT_EQ(sets.Count(0), 0);
  sets.Kept(Ansi("さくら"), t);
  sets.Kept(Ansi("さくら"), t.addSecs(60));
  EXPECT_EQ(sets.Count(2), 2);
  EXPECT_EQ(sets.ToAskAbout(2), 2);
  EXPECT_EQ(sets.LastKept(), t.addSecs(60));
  EXPECT_TRUE(sets.AskBeforeChildChange(2, Ansi("たろう")));
  EXPECT_FALSE(sets.AskBeforeChildChange(2, Ansi("さくら")));

  sets.Written(2);
  EXPECT_EQ(sets.Count(2), 0);
  EXPECT_FALSE(sets.AskBeforeChildChange(2, Ansi("たろう")));

  // たろう's set after さくら's were written: only his is unwritten.
  sets.Kept(Ansi("たろう"), t.addSecs(600));
  EXPECT_EQ(sets.Count(3), 1);
  EXPECT_EQ(sets.KeptFor(), Ansi("たろう"));
  EXPECT_TRUE(sets.AskBeforeChildChange(3, Ansi("はなこ")));

  // Dropped by the teacher: nothing asks about them any more...
  sets.Dropped(3);
  EXPECT_EQ(sets.ToAskAbout(3), 0);
  EXPECT_FALSE(sets.AskBeforeChildChange(3, Ansi("はなこ")));
  // ...until another set is kept; a write then writes them all.
  sets.Kept(Ansi("はなこ"), t.addSecs(900));
  EXPECT_EQ(sets.ToAskAbout(4), 2);
}

// さくら's two written sets leave the log at a change of 児名: her third,
// given up with いいえ, moves to the front and stays unasked.
TEST(UnwrittenSets, WrittenSetsLeavingTheLog) {
  UnwrittenSets sets;
  const QDateTime t(QDate(2024, 3, 5), QTime(9, 0));
  sets.Kept(Ansi("さくら"), t);
  sets.Kept(Ansi("さくら"), t);
  sets.Written(2);
  sets.Kept(Ansi("さくら"), t);
  sets.Dropped(3);
  EXPECT_EQ(sets.WrittenCount(3), 2);
  sets.LeftTheLog(2);
  EXPECT_EQ(sets.WrittenCount(1), 0);
  EXPECT_EQ(sets.Count(1), 1);
  EXPECT_EQ(sets.ToAskAbout(1), 0);
  // たろう's set next is asked about alone, with the one given up.
  sets.Kept(Ansi("たろう"), t);
  EXPECT_EQ(sets.ToAskAbout(2), 2);
  sets.Written(2);
  sets.LeftTheLog(sets.WrittenCount(2));
  EXPECT_EQ(sets.Count(0), 0);
  EXPECT_EQ(sets.WrittenCount(0), 0);
}

TEST(RecoveryTexts, SayWhatIsUnwrittenAndForWhom) {
  EXPECT_EQ(CloseQuestion(3), U("記録していない結果があります（3セット）。結果の記録をしてから終わりますか？"));
  EXPECT_EQ(CloseQuestion(2, true), U("記録していない結果があります（2セットと途中のセット）。結果の記録をしてから終わりますか？"));
  EXPECT_EQ(CloseQuestion(0, true), U("記録していない結果があります（途中のセット）。結果の記録をしてから終わりますか？"));
  EXPECT_EQ(RecoveryQuestion(QDateTime(QDate(2024, 3, 5), QTime(9, 7)), U("さくら"), 2),
            U("前回（2024/03/05 9:07、さくら）の記録していない結果があります（2セット）。結果ファイルに書き出しますか？"));
  EXPECT_EQ(RecoveryQuestion(QDateTime(QDate(2024, 3, 5), QTime(9, 7)), QString(), 1),
            U("前回（2024/03/05 9:07、児名なし）の記録していない結果があります（1セット）。結果ファイルに書き出しますか？"));
  EXPECT_EQ(ChildChangeQuestion(U("さくら"), U("たろう"), 2),
            U("「さくら」の記録していない結果があります（2セット）。児名を「たろう」に変える前に、「さくら」の結果として記録しますか？"));
}

}  // namespace
