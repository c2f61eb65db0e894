// The rules of a question set, on plain lesson state: masks, model ranges,
// build order, shuffle and placing the items at their positions.
#include "lesson/core/QuestionSet.h"
#include "platform/Errors.h"
#include "Registration.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const char* LevelName(AidLevel level) {
  switch (level) {
    case AidLevel::Full: return "Full";
    case AidLevel::HideLastTwo: return "HideLastTwo";
    case AidLevel::HideLastOne: return "HideLastOne";
    case AidLevel::None: return "None";
  }
  return "?";
}

// --- Reading aid, masked by character --------------------------------------

struct ReadingCase {
  const char* name;
  const char* reading;
  AidLevel level;
  const char* aid;
};
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class ReadingAidTest : public testing::TestWithParam<ReadingCase> {};

// Both the reading and the expected aid go through Ansi, so the comparison is made on the encoded
// text, with one mask per replaced character.
TEST_P(ReadingAidTest, MasksByCharacter) {
  const ReadingCase& c = GetParam();
  EXPECT_EQ(ReadingAid(Ansi(c.reading), c.level), Ansi(c.aid));
}

// The hide levels always append a fixed two or one mask and keep what is left of the reading. For
// example, かんじ at HideLastTwo keeps one character and gives か＊＊, while き keeps nothing and still
// gives ＊＊. None masks every character, so an empty reading gives an empty aid, but HideLastOne on
// it still gives one mask.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingAidTest,
    testing::Values(
        ReadingCase{"Kanji_Full", "かんじ", AidLevel::Full, "かんじ"},
        ReadingCase{"Kanji_HideLastTwo", "かんじ", AidLevel::HideLastTwo, "か＊＊"},
        ReadingCase{"Kanji_HideLastOne", "かんじ", AidLevel::HideLastOne, "かん＊"},
        ReadingCase{"Kanji_None", "かんじ", AidLevel::None, "＊＊＊"},
        // The masks do not follow the number of hidden characters.
        ReadingCase{"OneChar_Full", "き", AidLevel::Full, "き"},
        ReadingCase{"OneChar_HideLastTwo", "き", AidLevel::HideLastTwo, "＊＊"},
        ReadingCase{"OneChar_HideLastOne", "き", AidLevel::HideLastOne, "＊"},
        ReadingCase{"OneChar_None", "き", AidLevel::None, "＊"},
        ReadingCase{"TwoChars_HideLastTwo", "いぬ", AidLevel::HideLastTwo, "＊＊"},
        ReadingCase{"Empty_None", "", AidLevel::None, ""},
        ReadingCase{"Empty_HideLastOne", "", AidLevel::HideLastOne, "＊"}),
    CaseName());

// --- Segment aid, masked by segment ----------------------------------------

struct SegmentCase {
  const char* name;
  std::vector<const char*> words;
  AidLevel level;
  const char* aid;
};
// Prints only the case name when gtest reports this parameter, instead of dumping the struct's
// bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentAidTest : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentAidTest, MasksBySegment) {
  const SegmentCase& c = GetParam();
  // SegmentAid takes a fixed array plus a count, so each case must list at most kMaxSegments
  // words. Slots past the count stay empty.
  AnsiString words[kMaxSegments];
  for (size_t j = 0; j < c.words.size(); ++j) words[j] = Ansi(c.words[j]);
  EXPECT_EQ(SegmentAid(words, int(c.words.size()), c.level), Ansi(c.aid));
}

// Full ends every word with a colon. The hide levels keep the leading words, each with its colon,
// then add two or one mask. None gives one mask per segment. As with readings, the mask count does
// not shrink, so one segment at HideLastTwo still gives two masks, and no segment at HideLastOne
// still gives one.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentAidTest,
    testing::Values(SegmentCase{"ABC_Full", {"A", "B", "C"}, AidLevel::Full, "A:B:C:"},
                    SegmentCase{"ABC_HideLastTwo", {"A", "B", "C"}, AidLevel::HideLastTwo, "A:「＊」「＊」"},
                    SegmentCase{"ABC_HideLastOne", {"A", "B", "C"}, AidLevel::HideLastOne, "A:B:「＊」"},
                    SegmentCase{"ABC_None", {"A", "B", "C"}, AidLevel::None, "「＊」「＊」「＊」"},
                    SegmentCase{"One_Full", {"やま"}, AidLevel::Full, "やま:"},
                    SegmentCase{"One_HideLastTwo", {"やま"}, AidLevel::HideLastTwo, "「＊」「＊」"},
                    SegmentCase{"One_HideLastOne", {"やま"}, AidLevel::HideLastOne, "「＊」"},
                    SegmentCase{"One_None", {"やま"}, AidLevel::None, "「＊」"},
                    SegmentCase{"NoSegment_Full", {}, AidLevel::Full, ""},
                    SegmentCase{"NoSegment_HideLastOne", {}, AidLevel::HideLastOne, "「＊」"}),
    CaseName());

TEST(SegmentAid, MaskIsFullWidthAsteriskInCornerBrackets) {
  const AnsiString words[1] = {"A"};
  // The expected value is a literal byte string rather than the result of Ansi, so this pins the
  // mask's encoded bytes independently of the conversion helper.
  EXPECT_EQ(SegmentAid(words, 1, AidLevel::None), AnsiString("\x81\x75\x81\x96\x81\x76"));
}

// --- Model ranges -----------------------------------------------------------

struct RangeCase {
  const char* name;
  std::vector<int> ends;
  AidLevel level;
  int to;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ModelRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(ModelRangeTest, EndsAfterTheLastSegmentShown) {
  const RangeCase& c = GetParam();
  // Zero-filled, so the slots past the case's count hold 0.
  int ends[kMaxSegments] = {};
  std::copy(c.ends.begin(), c.ends.end(), ends);
  EXPECT_EQ(ModelRangeEnd(ends, int(c.ends.size()), c.level), c.to);
}

// The result is one past the end of the last segment shown. With ends 2, 5, 9: Full shows all
// three and gives 10, HideLastOne shows two and gives 6, HideLastTwo shows one and gives 3, and
// None gives 1. The hide levels never go below the first segment, so {6} gives 7 at both hide
// levels and {3, 7} gives 4 at both. INT_MAX stays INT_MAX rather than overflowing.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ModelRangeTest,
    testing::Values(RangeCase{"Ends2_5_9_Full", {2, 5, 9}, AidLevel::Full, 10},
                    RangeCase{"Ends2_5_9_HideLastTwo", {2, 5, 9}, AidLevel::HideLastTwo, 3},
                    RangeCase{"Ends2_5_9_HideLastOne", {2, 5, 9}, AidLevel::HideLastOne, 6},
                    RangeCase{"Ends2_5_9_None", {2, 5, 9}, AidLevel::None, 1},
                    RangeCase{"End6_Full", {6}, AidLevel::Full, 7},
                    RangeCase{"End6_HideLastTwo", {6}, AidLevel::HideLastTwo, 7},
                    RangeCase{"End6_HideLastOne", {6}, AidLevel::HideLastOne, 7},
                    RangeCase{"End6_None", {6}, AidLevel::None, 1},
                    RangeCase{"Ends3_7_Full", {3, 7}, AidLevel::Full, 8},
                    RangeCase{"Ends3_7_HideLastTwo", {3, 7}, AidLevel::HideLastTwo, 4},
                    RangeCase{"Ends3_7_HideLastOne", {3, 7}, AidLevel::HideLastOne, 4},
                    // No segment to end at: the whole model, or none.
                    RangeCase{"NoSegment_Full", {}, AidLevel::Full, kWholeModelEnd},
                    RangeCase{"NoSegment_HideLastTwo", {}, AidLevel::HideLastTwo, kWholeModelEnd},
                    RangeCase{"NoSegment_HideLastOne", {}, AidLevel::HideLastOne, kWholeModelEnd},
                    RangeCase{"NoSegment_None", {}, AidLevel::None, 1},
                    // The largest end a registration file can hold has no end past it.
                    RangeCase{"EndIntMax_Full", {INT_MAX}, AidLevel::Full, INT_MAX},
                    RangeCase{"EndIntMin_Full", {INT_MIN}, AidLevel::Full, INT_MIN + 1}),
    CaseName());

// --- Set size ---------------------------------------------------------------

struct SizeCase {
  const char* name;
  int repeat;
  int kanji;
  // True when SetSizeRefusal returns a non-empty message. An empty message means the set is
  // accepted.
  bool refused;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SetSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SetSizeTest, RefusesWhatTheSetCannotHold) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(!SetSizeRefusal(c.repeat, c.kanji).isEmpty(), c.refused);
}

// The limit is on repeat × kanji: 4×5 = 20 passes and 4×6 = 24 is refused. INT_MAX×6 must be
// refused without the product overflowing, and any repeat below 1 or a count of zero kanji is
// refused.
INSTANTIATE_TEST_SUITE_P(Sizes, SetSizeTest,
                         testing::Values(SizeCase{"Five_x4_Is20", 4, 5, false},
                                         SizeCase{"Six_x4_Is24", 4, 6, true},
                                         SizeCase{"Repeat21_OneKanji", 21, 1, true},
                                         // A set of no questions is not built.
                                         SizeCase{"RepeatZero", 0, 6, true},
                                         SizeCase{"RepeatOne_OneKanji", 1, 1, false},
                                         SizeCase{"NoKanji_HugeRepeat", INT_MAX, 0, true},
                                         SizeCase{"NoKanji_RepeatOne", 1, 0, true},
                                         SizeCase{"HugeRepeat_NoOverflow", INT_MAX, 6, true},
                                         SizeCase{"NegativeRepeat", -1, 2, true},
                                         SizeCase{"NegativeRepeat_NoKanji", -3, 0, true}),
                         CaseName());

// Each message ends with the offending numbers in full-width parentheses. With no kanji there are
// no numbers to show.
TEST(SetSize, EachRefusalSaysWhatIsWrong) {
  EXPECT_EQ(SetSizeRefusal(4, 6), QStringLiteral("反復回数×漢字の数は20以下にしてください（4×6）"));
  EXPECT_EQ(SetSizeRefusal(-1, 2), QStringLiteral("反復回数は1以上の数にしてください（-1）"));
  EXPECT_EQ(SetSizeRefusal(0, 2), QStringLiteral("反復回数は1以上の数にしてください（0）"));
  EXPECT_EQ(SetSizeRefusal(2, 0), QStringLiteral("登録された漢字がありません"));
}

// --- Building, shuffling and placing ---------------------------------------

std::unique_ptr<LessonState> StateWith(const std::vector<Registered>& kanji) {
  auto s = std::make_unique<LessonState>();
  FillRegistration(*s, kanji);
  return s;
}

struct TaskCase {
  const char* name;
  int taskType;
  const char* prompt;
  const char* aid;
  const char* answer;
};
void PrintTo(const TaskCase& c, std::ostream* os) { *os << c.name; }

class TaskTextsTest : public testing::TestWithParam<TaskCase> {};

TEST_P(TaskTextsTest, PromptAidAndAnswerOfTheTaskType) {
  const TaskCase& c = GetParam();
  auto s = StateWith({kYama});
  SetItems items;
  // One kanji, repeat 1, at HideLastOne. The segment tasks mask the last segment of the aid, while
  // the writing tasks show the kanji as both aid and answer whatever the level.
  BuildItems(*s, c.taskType, 1, AidLevel::HideLastOne, items);
  ASSERT_EQ(items.Count, 1);
  EXPECT_EQ(items.Prompt[0], Ansi(c.prompt));
  EXPECT_EQ(items.Aid[0], Ansi(c.aid));
  EXPECT_EQ(items.Answer[0], Ansi(c.answer));
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, TaskTextsTest,
    testing::Values(TaskCase{"KanjiToReading", 1, "山", "や＊", "やま"},
                    TaskCase{"KanjiToSegments", 2, "山", "たて:みぎ:「＊」", "たて:みぎ:ひだり:"},
                    TaskCase{"ReadingToSegments", 3, "やま", "たて:みぎ:「＊」", "たて:みぎ:ひだり:"},
                    TaskCase{"SegmentsToWriting", 4, "たて:みぎ:ひだり:", "山", "山"},
                    TaskCase{"ReadingToWriting", 5, "やま", "山", "山"}),
    CaseName());

// Two kanji at repeat 2 give the order 山, 川, 山, 川, so the repetition loop is outermost. At Full
// each range runs from 1 to one past the model's last stroke.
TEST(BuildItems, RepetitionsOutsideKanjiInside) {
  auto s = StateWith({kYama, kKawa});
  SetItems items;
  BuildItems(*s, 5, 2, AidLevel::Full, items);
  ASSERT_EQ(items.Count, 4);
  const char* const expected[] = {"山", "川", "山", "川"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(items.Aid[i], Ansi(expected[i])) << "item " << i;
    EXPECT_EQ(s->ItemModelFrom[i], 1);
  }
  EXPECT_EQ(s->ItemModelTo[0], 4);  // 山: whole model, 3 strokes
  EXPECT_EQ(s->ItemModelTo[1], 4);  // 川: whole model, 3 strokes
}

// A reading task (2) does not write item model ranges, so the preset 9 survives the build.
TEST(BuildItems, ReadingTasksLeaveItemModelRanges) {
  auto s = StateWith({kYama});
  s->ItemModelTo[0] = 9;
  SetItems items;
  BuildItems(*s, 2, 1, AidLevel::Full, items);
  EXPECT_EQ(s->ItemModelTo[0], 9);
}

// The segment count is checked before anything is written, so ItemModelTo still holds 9 after the
// throw.
TEST(BuildItems, RegistrationBeyondTheArraysIsRefusedBeforeWriting) {
  auto s = StateWith({kYama});
  s->ItemModelTo[0] = 9;
  s->RegSegCount[0] = kMaxSegments + 1;
  SetItems items;
  EXPECT_THROW(BuildItems(*s, 4, 1, AidLevel::Full, items), ECapacityError);
  EXPECT_EQ(s->ItemModelTo[0], 9);

  auto seven = StateWith({kYama, kYama, kYama, kYama, kYama, kYama});
  // Six kanji are registered but the selected count claims seven, which the arrays cannot hold.
  seven->SelectedCount = 7;
  EXPECT_THROW(BuildItems(*seven, 1, 1, AidLevel::Full, items), ECapacityError);
}

// A negative kanji count yields zero items and no exception.
TEST(BuildItems, NegativeKanjiCountBuildsNothing) {
  auto s = StateWith({});
  s->SelectedCount = -2;
  SetItems items;
  BuildItems(*s, 1, 3, AidLevel::Full, items);
  EXPECT_EQ(items.Count, 0);
}

// The buffer has one slot past count holding -1 as a sentinel, so a write beyond count shows up.
// std::max keeps a negative count down to the sentinel alone.
std::vector<int> Permutation(uint32_t seed, int count) {
  TRandom random;
  random.Seed(seed);
  std::vector<int> work(size_t(std::max(count, 0)) + 1, -1);
  DrawPermutation(random, count, work.data());
  return work;
}

// Sorting each permutation must give 0 to count−1, which proves every item appears exactly once.
// Adding count to the seed gives each size its own draw.
TEST(DrawPermutation, EveryItemOnceForEverySize) {
  for (int count = 1; count <= kMaxQuestions; ++count) {
    std::vector<int> work = Permutation(1709647650u + uint32_t(count), count);
    EXPECT_EQ(work.back(), -1) << "wrote past " << count;
    work.pop_back();
    std::sort(work.begin(), work.end());
    for (int i = 0; i < count; ++i) EXPECT_EQ(work[size_t(i)], i) << "count " << count;
  }
}

// The order depends only on the seed: the same seed repeats it, and the next seed changes it.
TEST(DrawPermutation, SameSeedSameOrder) {
  EXPECT_EQ(Permutation(1709647650u, 12), Permutation(1709647650u, 12));
  EXPECT_NE(Permutation(1709647650u, 12), Permutation(1709647651u, 12));
}

// Every draw is taken modulo the full count, not the number still free, and a drawn value already
// placed is skipped.
TEST(DrawPermutation, FollowsTheGeneratorByRejection) {
  // The generator seeded with 1 gives 41, 18467, 6334, 26500, 19169, ...:
  // mod 4 that is 1, 3, 2, 0 - every draw kept.
  EXPECT_EQ(Permutation(1, 4), (std::vector<int>{1, 3, 2, 0, -1}));
  // Mod 3: 2, 2, 1, 1, 2, 1, 0 - the repeats are drawn again.
  EXPECT_EQ(Permutation(1, 3), (std::vector<int>{2, 1, 0, -1}));
}

// Count 0 and count −1 both leave the sentinel untouched. The unseeded generator is never drawn
// from here.
TEST(DrawPermutation, NothingDrawnForNoItems) {
  EXPECT_EQ(Permutation(1, 0), std::vector<int>{-1});
  TRandom random;
  int work[1] = {-1};
  DrawPermutation(random, -1, work);
  EXPECT_EQ(work[0], -1);
}

// PlaceItems reads the order from ShuffleWork, sets QuestionCount and TaskType, and resets
// QuestionIndex to 0. Position p takes item order[p], whose aid is 山 for even items and 川 for odd
// ones. At HideLastTwo the range ends at 2, one past segment 1's end.
TEST(PlaceItems, PositionsShowTheShuffledItems) {
  auto s = StateWith({kYama, kKawa});
  SetItems items;
  BuildItems(*s, 4, 2, AidLevel::HideLastTwo, items);
  const int order[] = {2, 0, 3, 1};
  std::copy(std::begin(order), std::end(order), s->ShuffleWork);
  s->QuestionIndex = 3;
  PlaceItems(*s, 4, items);
  EXPECT_EQ(s->QuestionCount, 4);
  EXPECT_EQ(s->QuestionIndex, 0);
  EXPECT_EQ(s->TaskType, 4);
  for (int p = 0; p < 4; ++p) {
    const int i = order[p];
    EXPECT_EQ(s->QuestionOrder[p], i);
    EXPECT_EQ(s->QuestionPrompt[p], items.Prompt[i]);
    EXPECT_EQ(s->QuestionAid[p], i % 2 == 0 ? Ansi("山") : Ansi("川"));
    EXPECT_EQ(s->QuestionModelFrom[p], 1);
    EXPECT_EQ(s->QuestionModelTo[p], 2);  // both: up to the end of segment 1
  }
}

// Only the positions up to the item count are overwritten, so position 1 keeps "old". Task 3 is a
// reading set, so QuestionModelTo[0] keeps 4.
TEST(PlaceItems, LaterPositionsAndWritingRangesAreKept) {
  auto s = StateWith({kYama});
  s->QuestionPrompt[1] = "old";
  s->QuestionModelFrom[0] = 1;
  s->QuestionModelTo[0] = 4;
  SetItems items;
  BuildItems(*s, 3, 1, AidLevel::None, items);
  s->ShuffleWork[0] = 0;
  PlaceItems(*s, 3, items);
  EXPECT_EQ(s->QuestionPrompt[0], Ansi("やま"));
  EXPECT_EQ(s->QuestionPrompt[1], "old");
  EXPECT_EQ(s->QuestionModelTo[0], 4);  // a reading set leaves the writing ranges
}

}  // namespace
