/*
 * Turns a registration into a question set: SetSizeRefusal decides whether the set can be built,
 * BuildItems writes each item's prompt, aid and answer and, for the writing tasks, its model
 * range, DrawPermutation fills the shuffle order, and PlaceItems copies the items into question
 * positions in that order and resets the per-set scoring state. Readings are masked character by
 * character with stars, counting two bytes per character, and segment texts are masked segment by
 * segment.
 */
#include "lesson/core/QuestionSet.h"

#include "platform/Errors.h"

#include <algorithm>
#include <climits>

namespace {

const AnsiString& Star() {
  static const AnsiString star = Ansi("＊");
  return star;
}

const AnsiString& SegmentMask() {
  static const AnsiString mask = Ansi("「＊」");
  return mask;
}

// The first `characters` characters of a reading (none when below 1).
AnsiString Leading(const AnsiString& reading, int characters) {
  // A count below 1 takes no bytes, so the result is empty rather than a negative substring
  // length.
  return reading.substr(0, size_t(std::max(0, characters * 2)));
}

// The first `count` words, each followed by ':'.
AnsiString LeadingWords(const AnsiString words[], int count) {
  AnsiString text;
  // A count of zero or less gives the empty text.
  for (int j = 0; j < count; ++j) text += words[j] + ':';
  return text;
}

AnsiString Repeated(const AnsiString& piece, int times) {
  AnsiString text;
  for (int j = 0; j < times; ++j) text += piece;
  return text;
}

}  // namespace

AnsiString ReadingAid(const AnsiString& reading, AidLevel level) {
  const int c = CharCount(reading);
  switch (level) {
    case AidLevel::Full: return reading;
    // A reading of one character still gets two stars here, since Leading(reading, -1) is empty.
    case AidLevel::HideLastTwo: return Leading(reading, c - 2) + Star() + Star();
    case AidLevel::HideLastOne: return Leading(reading, c - 1) + Star();
    case AidLevel::None: return Repeated(Star(), c);
  }
  return reading;
}

AnsiString SegmentText(const AnsiString words[], int count) { return LeadingWords(words, count); }

AnsiString SegmentAid(const AnsiString words[], int count, AidLevel level) {
  switch (level) {
    case AidLevel::Full: return SegmentText(words, count);
    // With fewer than two words the leading part is empty but two masks are still added.
    case AidLevel::HideLastTwo: return LeadingWords(words, count - 2) + Repeated(SegmentMask(), 2);
    case AidLevel::HideLastOne: return LeadingWords(words, count - 1) + SegmentMask();
    case AidLevel::None: return Repeated(SegmentMask(), count);
  }
  return SegmentText(words, count);
}

int ModelRangeEnd(const int segmentEnds[], int count, AidLevel level) {
  // With ItemModelFrom 1, an end of 1 draws no stroke at all.
  if (level == AidLevel::None) return 1;
  if (count < 1) return kWholeModelEnd;  // no segment end to take
  int v = count;  // the segment whose end closes the range, from 1
  // For 4 segments, HideLastTwo closes at segment 2, giving segmentEnds[1] + 1; for 2 segments it
  // falls back to segment 1.
  if (level == AidLevel::HideLastTwo) v = count >= 3 ? count - 2 : 1;
  if (level == AidLevel::HideLastOne) v = count >= 2 ? count - 1 : 1;
  // A registration file may hold any whole number as a segment end; the
  // largest has no number one past it and stays as it is.
  return std::min(segmentEnds[v - 1], INT_MAX - 1) + 1;
}

QString SetSizeRefusal(int repeat, int kanjiCount) {
  if (repeat < 1)
    return QStringLiteral("反復回数は1以上の数にしてください（%1）").arg(repeat);
  if (kanjiCount < 1) return QStringLiteral("登録された漢字がありません");
  // The product is taken in 64 bits, so a huge repeat count is refused instead of wrapping past
  // the limit.
  const long long questions = static_cast<long long>(repeat) * std::max(0, kanjiCount);
  if (questions > kMaxQuestions)
    return QStringLiteral("反復回数×漢字の数は%1以下にしてください（%2×%3）")
        .arg(kMaxQuestions)
        .arg(repeat)
        .arg(kanjiCount);
  return QString();
}

void BuildItems(LessonState& s, int taskType, int repeat, AidLevel level, SetItems& items) {
  // A negative selected count is treated as no kanji.
  const int K = std::max(0, s.SelectedCount);
  if (K > kMaxKanji)
    throw ECapacityError(QStringLiteral("登録の漢字は%1個までです（%2個）").arg(kMaxKanji).arg(K));
  for (int k = 0; k < K; ++k)
    if (s.RegSegCount[k] > kMaxSegments)
      throw ECapacityError(QStringLiteral("「%1」の区分は%2個までです（%3個）")
                               .arg(FromAnsi(s.SelectedKanji[k]))
                               .arg(kMaxSegments)
                               .arg(s.RegSegCount[k]));
  // No size check here: it relies on SetSizeRefusal having accepted repeat × K.
  items.Count = repeat * K;
  for (int i = 0; i < items.Count; ++i) {
    // With K = 3, item 7 is repetition 2 of kanji 1.
    const int k = i % K;  // item i = r × K + k
    const AnsiString& kanji = s.SelectedKanji[k];
    const AnsiString& reading = s.RegReading[k];
    const AnsiString* words = s.RegSegWord[k];
    const int n = s.RegSegCount[k];
    switch (taskType) {
      case 1:
        items.Prompt[i] = kanji;
        items.Aid[i] = ReadingAid(reading, level);
        items.Answer[i] = reading;
        break;
      case 2:
      case 3:
        items.Prompt[i] = taskType == 2 ? kanji : reading;
        items.Aid[i] = SegmentAid(words, n, level);
        items.Answer[i] = SegmentText(words, n);
        break;
      case 4:
      case 5:
        items.Prompt[i] = taskType == 4 ? SegmentText(words, n) : reading;
        items.Aid[i] = kanji;
        items.Answer[i] = kanji;
        // The model range is kept in the lesson state per item, not in SetItems, and PlaceItems
        // copies it from there.
        s.ItemModelFrom[i] = 1;
        s.ItemModelTo[i] = ModelRangeEnd(s.RegSegEnd[k], n, level);
        break;
    }
  }
}

void DrawPermutation(TRandom& random, int count, int work[]) {
  int placed = 0;
  while (placed < count) {
    // Rejection can take many draws near the end, since a value already placed is drawn again
    // until an unplaced one comes up.
    const int x = random.Next() % count;
    if (std::find(work, work + placed, x) == work + placed) work[placed++] = x;
  }
}

void PlaceItems(LessonState& s, int taskType, const SetItems& items) {
  for (int p = 0; p < items.Count; ++p) {
    // ShuffleWork is read as already holding a permutation of 0..Count-1 for this set.
    const int i = s.ShuffleWork[p];
    s.QuestionOrder[p] = i;
    s.QuestionPrompt[p] = items.Prompt[i];
    s.QuestionAid[p] = items.Aid[i];
    s.QuestionAnswer[p] = items.Answer[i];
    // For the reading tasks, the model ranges at these positions keep the values of an earlier
    // set.
    if (IsWritingTask(taskType)) {
      s.QuestionModelFrom[p] = s.ItemModelFrom[i];
      s.QuestionModelTo[p] = s.ItemModelTo[i];
    }
  }
  s.QuestionCount = items.Count;
  s.QuestionIndex = 0;
  s.TaskType = taskType;
  // A new set: none of its questions answered, its end not yet reached.
  std::fill(std::begin(s.ScoredInSet), std::end(s.ScoredInSet), 0);
  s.SetEndAnswered = 0;
}
