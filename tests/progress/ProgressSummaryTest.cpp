// Answers placed on kanji, tallied per kanji, task type and lesson, and the
// kanji suggested for practice.
#include "progress/core/ProgressSummary.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using namespace progress;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Q {
  const char* prompt;
  const char* aid;
  int score;
  int saved = 0;
  const char* record = "";
};

RecordedSet Set(int taskType, std::initializer_list<Q> questions, int aidLevel = 0) {
  RecordedSet set;
  set.taskType = taskType;
  set.aidLevel = aidLevel;
  for (const Q& q : questions)
    set.questions.push_back({Ansi(q.prompt), Ansi(q.aid), Score(q.score), q.saved == 1, Ansi(q.record)});
  return set;
}

LessonFile File(const char* when, std::vector<RecordedSet> sets) {
  LessonFile file;
  file.lessonTime = QDateTime::fromString(U(when), Qt::ISODate);
  file.fileName = U("さくら_漢字読み書き_") + file.lessonTime.toString(U("yy-MMdd-HHmm")) + U(".txt");
  file.contents.childName = Ansi("さくら");
  file.contents.sets = std::move(sets);
  return file;
}

const KanjiProgress& Kanji(const ChildProgress& p, const char* kanji) {
  for (const KanjiProgress& k : p.kanji)
    if (k.kanji == U(kanji)) return k;
  ADD_FAILURE() << "no row for " << kanji;
  static KanjiProgress none;
  return none;
}

TEST(ProgressSummary, TalliesPerKanjiAndTaskType) {
  const ChildProgress p = SummarizeChild(U("さくら"), {
      File("2025-04-08T10:00", {Set(1, {{"休", "やすむ", 1}, {"森", "もり", 2}, {"休", "やすむ", 3}}),
                                Set(5, {{"やすむ", "休", 1, 1, "さくら_書字_休_25-0408-1003.txt"},
                                        {"もり", "森", 2, 0, "さくら_書字_森_25-0401-0930.txt"}})}),
      File("2025-04-01T09:30", {Set(2, {{"休", "にんべん:き:", 2}})}),
  });

  const KanjiProgress& rest = Kanji(p, "休");
  EXPECT_EQ(rest.overall.tries, 4);
  EXPECT_EQ(rest.byTask[0].tries, 2);
  EXPECT_EQ(rest.byTask[0].correct, 1);
  EXPECT_EQ(rest.byTask[0].noResponse, 1);
  EXPECT_EQ(rest.byTask[1].wrong, 1);
  EXPECT_EQ(rest.byTask[4].correct, 1);
  EXPECT_EQ(rest.lastPractised, QDateTime::fromString(U("2025-04-08T10:00"), Qt::ISODate));
  // The older file comes first whatever order the files arrive in.
  EXPECT_EQ(MarksOf(rest.recentScores), U("×○−○"));
  EXPECT_EQ(Kanji(p, "森").overall.wrong, 2);

  ASSERT_EQ(p.lessons.size(), 2u);
  EXPECT_EQ(p.lessons[0].overall.tries, 1);
  EXPECT_EQ(p.lessons[1].overall.tries, 5);
  EXPECT_EQ(p.lessons[1].overall.correct, 2);
  EXPECT_EQ(p.lessons[1].byTask[4].tries, 2);
  EXPECT_EQ(PeriodOf(p).first, QDate(2025, 4, 1));
  EXPECT_EQ(PeriodOf(p).last, QDate(2025, 4, 8));

  // Only a record made in the set belongs to the answer.
  ASSERT_EQ(p.answers.size(), 6u);
  EXPECT_EQ(p.answers[4].recordFile, U("さくら_書字_休_25-0408-1003.txt"));
  EXPECT_EQ(p.answers[5].recordFile, QString());
}

// A later press of 結果の記録 in the same run writes the earlier sets again.
// A file whose first sets are, set for set, all of an earlier file's of the
// same day counts only what follows them, however small the sets.
struct RepeatCase {
  const char* name;
  std::vector<LessonFile> files;
  int triesOf休;  // answers counted for 休
  size_t lessons;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// Four questions of four kanji.
const RecordedSet kFourKanji = Set(1, {{"休", "やすむ", 1}, {"森", "もり", 2}, {"花", "はな", 1}, {"雨", "あめ", 1}});
// Two questions of one kanji: one order only.
const RecordedSet kOneKanjiTwice = Set(1, {{"休", "やすむ", 1}, {"休", "やすむ", 1}});
// Two kanji asked once: two orders.
const RecordedSet kTwoKanji = Set(1, {{"休", "やすむ", 1}, {"森", "もり", 1}});
const RecordedSet kLater = Set(1, {{"休", "やすむ", 2}});

LessonFile Named(LessonFile file, const char* name) {
  file.fileName = U(name);
  return file;
}

const RepeatCase kRepeats[] = {
    {"SameRunWrittenTwice", {File("2025-04-08T10:00", {kFourKanji}), File("2025-04-08T10:20", {kFourKanji, kLater})}, 2, 2},
    {"SameRunPressedAgainWithNothingNew",
     {File("2025-04-08T10:00", {kFourKanji}), File("2025-04-08T10:20", {kFourKanji, kLater}),
      File("2025-04-08T10:40", {kFourKanji, kLater})},
     2, 2},
    // Small sets are no exception: a set of one kanji asked twice, or of
    // two kanji asked once, written twice counts once.
    {"SmallSetWrittenTwice",
     {File("2025-04-08T10:00", {kOneKanjiTwice}), File("2025-04-08T15:00", {kOneKanjiTwice, kLater})}, 3, 2},
    {"TwoKanjiAskedOnceWrittenTwice",
     {File("2025-04-08T10:00", {kTwoKanji}), File("2025-04-08T10:05", {kTwoKanji, kLater})}, 2, 2},
    {"OneQuestionWrittenTwice", {File("2025-04-08T10:00", {kLater}), File("2025-04-08T15:00", {kLater})}, 1, 1},
    {"SmallWritingSetWithARecord",
     {File("2025-04-08T10:00", {Set(5, {{"やすむ", "休", 1, 1, "さくら_書字_休_25-0408-0958.txt"}})}),
      File("2025-04-08T10:20", {Set(5, {{"やすむ", "休", 1, 1, "さくら_書字_休_25-0408-0958.txt"}}), kLater})},
     2, 2},
    // Within one minute the file holding more sets is the later one, whatever
    // the names say.
    {"SameMinuteTheLongerFileIsTheLater",
     {Named(File("2025-04-08T10:00", {kTwoKanji, kLater}), "あ_漢字読み書き_25-0408-1000.txt"),
      Named(File("2025-04-08T10:00", {kTwoKanji}), "ん_漢字読み書き_25-0408-1000.txt")},
     2, 2},
    // Not a repeat: another beginning, another day, or an earlier file that
    // is more than the later one's beginning.
    {"DifferentScoresCountBoth",
     {File("2025-04-08T10:00", {kTwoKanji}), File("2025-04-08T15:00", {Set(1, {{"休", "やすむ", 2}, {"森", "もり", 1}})})}, 2, 2},
    {"AnotherDayBeginningAlike", {File("2025-04-08T10:00", {kFourKanji}), File("2025-04-09T10:00", {kFourKanji, kLater})}, 3, 2},
    {"EarlierFileLongerThanTheLatersBeginning",
     {File("2025-04-08T10:00", {kTwoKanji, kFourKanji}), File("2025-04-08T15:00", {kTwoKanji, kLater})}, 4, 2},
};

class RepeatedSets_ : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedSets_, CountOnce) {
  const ChildProgress p = SummarizeChild(U("さくら"), GetParam().files);
  EXPECT_EQ(Kanji(p, "休").overall.tries, GetParam().triesOf休);
  EXPECT_EQ(p.lessons.size(), GetParam().lessons);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedSets_, ::testing::ValuesIn(kRepeats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressSummary, UnscoredAndEndScreenAnswers) {
  const ChildProgress p = SummarizeChild(U("さくら"), {
      File("2025-04-08T10:00", {Set(1, {{"休", "やすむ", 0}, {"END", "-", 1}}),
                                Set(4, {{"にんべん:き:", "休", 1}, {"END", "-", 2}}),
                                Set(0, {})}),
  });
  EXPECT_EQ(Kanji(p, "休").overall.tries, 1);
  EXPECT_EQ(p.answersWithoutKanji, 2);
  EXPECT_EQ(p.kanji.size(), 1u);
}

// 読み－区ことば shows only the reading: the kanji comes from questions that
// showed both, unless the reading belongs to two kanji.
TEST(ProgressSummary, ReadingPromptsPlacedThroughTheChildsOtherQuestions) {
  const ChildProgress p = SummarizeChild(U("さくら"), {
      File("2025-04-08T10:00", {Set(5, {{"やすむ", "休", 1}, {"はな", "花", 1}}),
                                Set(1, {{"鼻", "はな", 1}, {"森", "も＊", 1}}, 1),
                                Set(3, {{"やすむ", "にんべん:「＊」", 2}, {"はな", "くさかんむり:「＊」", 1},
                                        {"もり", "き:き:き:", 1}})}),
  });
  EXPECT_EQ(Kanji(p, "休").byTask[2].wrong, 1);
  EXPECT_EQ(Kanji(p, "（はな）").byTask[2].correct, 1);
  EXPECT_EQ(Kanji(p, "（もり）").byTask[2].correct, 1);  // masked aid ties nothing
}

TEST(ProgressSummary, RecentScoresKeepTheLastTen) {
  std::initializer_list<Q> twelve = {{"休", "", 2}, {"休", "", 3}, {"休", "", 1}, {"休", "", 1},
                                     {"休", "", 1}, {"休", "", 1}, {"休", "", 1}, {"休", "", 1},
                                     {"休", "", 1}, {"休", "", 1}, {"休", "", 1}, {"休", "", 2}};
  const ChildProgress p = SummarizeChild(U("さくら"), {File("2025-04-08T10:00", {Set(1, twelve)})});
  const KanjiProgress& rest = Kanji(p, "休");
  EXPECT_EQ(MarksOf(rest.recentScores), U("○○○○○○○○○×"));
  EXPECT_EQ(rest.recent.tries, 10);
  EXPECT_EQ(rest.recent.correct, 9);
  EXPECT_EQ(rest.overall.tries, 12);
}

KanjiProgress Row(const char* kanji, int correct, int tries, const char* last) {
  KanjiProgress k;
  k.kanji = U(kanji);
  k.recent.tries = tries;
  k.recent.correct = correct;
  k.lastPractised = QDateTime::fromString(U(last), Qt::ISODate);
  return k;
}

TEST(SuggestPractice, LowestRecentRateFirstThenLongestSincePractised) {
  const std::vector<KanjiProgress> kanji = {
      Row("休", 9, 10, "2025-06-01T10:00"),  // 90%
      Row("森", 1, 2, "2025-06-10T10:00"),   // 50%, recent
      Row("花", 5, 10, "2025-05-01T10:00"),  // 50%, longer ago
      Row("雨", 0, 3, "2025-06-12T10:00"),   // 0%
      Row("学", 1, 1, "2025-01-01T10:00"),   // 100%
      Row("校", 0, 0, "2025-01-01T10:00"),   // never answered
      Row("木", 1, 2, "2025-06-10T10:00"),   // as 森: by kanji
  };
  const std::vector<PracticeSuggestion> top = SuggestPractice(kanji, QDate(2025, 6, 12), 5);
  ASSERT_EQ(top.size(), 5u);
  EXPECT_EQ(top[0].kanji, U("雨"));
  EXPECT_EQ(top[1].kanji, U("花"));
  EXPECT_EQ(top[2].kanji, U("木"));
  EXPECT_EQ(top[3].kanji, U("森"));
  EXPECT_EQ(top[4].kanji, U("休"));
  EXPECT_EQ(top[0].reason, U("最近3回で正答0回（0%）・今日練習した"));
  EXPECT_EQ(top[1].reason, U("最近10回で正答5回（50%）・42日練習していない"));

  EXPECT_EQ(SuggestPractice(kanji, QDate(2025, 6, 12), 0).size(), 0u);
  // 学, right every time lately, and 校, never answered, need no practice.
  const std::vector<PracticeSuggestion> all = SuggestPractice(kanji, QDate(2025, 6, 12), 50);
  ASSERT_EQ(all.size(), 5u);
  for (const PracticeSuggestion& s : all) EXPECT_NE(s.kanji, U("学"));
}

}  // namespace
