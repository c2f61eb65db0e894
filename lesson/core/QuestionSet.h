#pragma once
// Building a question set: the prompt, aid and answer texts of each build
// item, the model ranges of the writing tasks, the shuffle, and placing the
// items at their question positions. Plain rules on the lesson state.
#include "app/core/LessonState.h"
#include "platform/Random.h"

#include <QString>

// The response-aid levels, one per radio button on the lesson panel.
enum class AidLevel {
  Full,         // 応答補助（全表示）
  HideLastTwo,  // 後２区消
  HideLastOne,  // 後1区消
  None,         // 応答補助　なし
};

// One past the last stroke of a model "drawn whole": past every stroke a
// trace can hold, so the drawing stops at the loaded model's stroke count.
// Used for a kanji registered with no segment.
constexpr int kWholeModelEnd = kMaxStrokes + 1;

// The reading aid of task type 1, masked by character (two bytes each).
AnsiString ReadingAid(const AnsiString& reading, AidLevel level);
// The segment-word text: each word followed by ':' ("A:B:C:").
AnsiString SegmentText(const AnsiString words[], int count);
// The segment aid of task types 2 and 3, masked by segment.
AnsiString SegmentAid(const AnsiString words[], int count, AidLevel level);
// ItemModelTo of a writing question: one past the last stroke to draw, from
// the 1-based segment ends. A kanji with no segment draws the whole model
// at every level but None.
int ModelRangeEnd(const int segmentEnds[], int count, AidLevel level);

// Why a set of `repeat` × `kanjiCount` questions cannot be built (a repeat
// count below 1, no kanji registered, or more questions than the set
// holds); empty when it can. A set of no questions is not built: it would
// only keep an empty set into the results.
QString SetSizeRefusal(int repeat, int kanjiCount);

// The texts of the build items, in build order; they live only while a set
// is built.
struct SetItems {
  AnsiString Prompt[kMaxQuestions];
  AnsiString Aid[kMaxQuestions];
  AnsiString Answer[kMaxQuestions];
  int Count = 0;
};

// Builds the items of task type 1..5 from the registration: repetitions
// r = 0..repeat-1 outside, registered kanji k inside, item r × K + k. The
// writing tasks (4, 5) also set ItemModelFrom/ItemModelTo of each item.
// The set must fit (SetSizeRefusal empty). A registration beyond the
// arrays (more than 6 kanji, more than 7 segments) raises ECapacityError
// before anything is written.
void BuildItems(LessonState& state, int taskType, int repeat, AidLevel level, SetItems& items);

// Fills work[0..count-1] with a permutation of 0..count-1 by rejection:
// draw (next value) mod count, keep it unless already placed. Nothing is
// drawn for a count of 0 or less.
void DrawPermutation(TRandom& random, int count, int work[]);

// Places the shuffled items (ShuffleWork) at positions 0..Count-1 and
// starts the set: QuestionOrder, the question texts, for the writing tasks
// the model ranges, QuestionCount, QuestionIndex 0, TaskType; no question
// of it scored yet (ScoredInSet), its end not asked (SetEndAnswered).
// Positions from Count on keep what they held.
void PlaceItems(LessonState& state, int taskType, const SetItems& items);

// Start button and task buttons, while no registration has been loaded.
inline const QString kLoadRegistrationFirst =
    QStringLiteral("「漢字設定」の「登録情報」を、始めに読み込んでください！\n");
