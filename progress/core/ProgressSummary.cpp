/*
 * Turns a child's lesson files into per-lesson and per-kanji tallies, and ranks the kanji to
 * practise. SummarizeChild sorts the files by time and builds a reading-to-kanji table from all of
 * them. It then walks each file's sets past those an earlier file of the same day already wrote,
 * so a lesson saved several times counts once. Each scored answer with a known kanji adds to its
 * lesson's tally and to its kanji's tally and recent scores, which SuggestPractice later ranks.
 */
#include "progress/core/ProgressSummary.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace progress {

void ScoreTally::Add(Score score) {
  // tries counts every call, Unscored included. SummarizeChild skips Unscored answers, so there
  // tries equals correct plus wrong plus noResponse.
  ++tries;
  if (score == Score::Correct) ++correct;
  if (score == Score::Wrong) ++wrong;
  if (score == Score::NoResponse) ++noResponse;
}

QString NothingToPractiseText() { return QStringLiteral("（いま練習が必要な漢字はありません：最近はどれも正答です）"); }

QString MarkOf(Score score) {
  switch (score) {
    case Score::Correct: return QStringLiteral("○");
    case Score::Wrong: return QStringLiteral("×");
    case Score::NoResponse: return QStringLiteral("−");
    case Score::Unscored: break;
  }
  return QString();
}

QString MarksOf(const std::vector<Score>& scores) {
  QString marks;
  for (Score score : scores) marks += MarkOf(score);
  return marks;
}

namespace {

// Captions repeat from lesson to lesson (the same few kanji and readings):
// each distinct one is converted once.
class CaptionDecoder {
 public:
  // Returns a reference into the map. std::unordered_map keeps references to its elements valid
  // when a later insert rehashes, so a caller may hold one decoded caption while decoding the
  // next.
  const QString& operator()(const AnsiString& caption) {
    auto found = decoded_.find(caption);
    if (found == decoded_.end()) found = decoded_.emplace(caption, FromAnsi(caption)).first;
    return found->second;
  }

 private:
  std::unordered_map<AnsiString, QString> decoded_;
};

bool SameDay(const QDateTime& a, const QDateTime& b) { return a.date() == b.date(); }

bool StartsWith(const std::vector<RecordedSet>& sets, const std::vector<RecordedSet>& prefix) {
  return prefix.size() <= sets.size() && std::equal(prefix.begin(), prefix.end(), sets.begin());
}

// The index of the first set that file `index` adds: past the longest run
// of sets that an earlier file of the same day already wrote.
size_t FirstNewSet(const std::vector<LessonFile>& files, size_t index) {
  // Files are in time order: the same day's files stand together around it.
  const QDate day = files[index].lessonTime.date();
  // first and last widen from index to the bounds of that run, with last one past its end.
  size_t first = index, last = index + 1;
  while (first > 0 && files[first - 1].lessonTime.date() == day) --first;
  while (last < files.size() && files[last].lessonTime.date() == day) ++last;
  std::vector<const LessonFile*> sameDay;
  for (size_t f = first; f < last; ++f) sameDay.push_back(&files[f]);
  return RepeatedSets(files[index], sameDay);
}

bool HasMask(const QString& aid) { return aid.contains(QStringLiteral("＊")); }

// The captions a question shows once its set is over: no kanji in them.
bool IsEndScreenCaption(const QString& caption) {
  return caption.isEmpty() || caption == QStringLiteral("END") || caption == QStringLiteral("-");
}

// reading -> kanji, from every question that shows both in full. A reading
// tied to two kanji ties to none.
QHash<QString, QString> KanjiByReading(const std::vector<LessonFile>& files, CaptionDecoder& decode) {
  QHash<QString, QString> kanjiOf;
  QHash<QString, bool> ambiguous;
  // Ambiguous readings are only collected here and removed after the loop, so a later question
  // pairing the reading with its first kanji cannot tie it again.
  const auto tie = [&](const QString& reading, const QString& kanji) {
    if (IsEndScreenCaption(reading) || IsEndScreenCaption(kanji)) return;
    const auto found = kanjiOf.constFind(reading);
    if (found == kanjiOf.cend())
      kanjiOf.insert(reading, kanji);
    else if (*found != kanji)
      ambiguous.insert(reading, true);
  };
  for (const LessonFile& file : files)
    for (const RecordedSet& set : file.contents.sets)
      for (const RecordedQuestion& question : set.questions) {
        if (question.score == Score::Unscored) continue;
        const QString& prompt = decode(question.prompt);
        const QString& aid = decode(question.aid);
        // Task 5 pairs a reading in the prompt with a kanji in the aid, and task 1 pairs them the
        // other way round. A task-1 aid containing ＊ is left out.
        if (set.taskType == 5) tie(prompt, aid);
        if (set.taskType == 1 && !HasMask(aid)) tie(aid, prompt);
      }
  for (auto it = ambiguous.cbegin(); it != ambiguous.cend(); ++it) kanjiOf.remove(it.key());
  return kanjiOf;
}

// The kanji a question asked for, or empty when its captions do not say.
QString KanjiAskedBy(int taskType, const QString& prompt, const QString& aid,
                     const QHash<QString, QString>& kanjiByReading) {
  switch (taskType) {
    case 1:
    case 2: return IsEndScreenCaption(prompt) ? QString() : prompt;
    case 3:
      if (IsEndScreenCaption(prompt)) return QString();
      // A reading with no single kanji becomes its own key in parentheses, so an unknown reading あ
      // is tallied as （あ）.
      return kanjiByReading.value(prompt, QStringLiteral("（%1）").arg(prompt));
    case 4:
    case 5: return IsEndScreenCaption(aid) ? QString() : aid;
  }
  return QString();
}

}  // namespace

size_t RepeatedSets(const LessonFile& file, const std::vector<const LessonFile*>& sameDay) {
  // Whether `other` was written before `file`, by the minute in the names
  // and, within one minute, by what the two hold.
  const auto before = [&file](const LessonFile& other) {
    // Within one minute, the file with fewer sets counts as earlier, and after that the smaller
    // file name.
    if (other.lessonTime != file.lessonTime) return other.lessonTime < file.lessonTime;
    const size_t otherSets = other.contents.sets.size(), sets = file.contents.sets.size();
    if (otherSets != sets) return otherSets < sets;
    return other.fileName < file.fileName;
  };
  size_t repeated = 0;
  for (const LessonFile* other : sameDay) {
    // A file is skipped as itself both by address and by equal name and time, so a second entry
    // for the same file does not count as earlier.
    if (other == &file || (other->fileName == file.fileName && other->lessonTime == file.lessonTime)) continue;
    if (!SameDay(other->lessonTime, file.lessonTime) || !before(*other)) continue;
    const std::vector<RecordedSet>& sets = other->contents.sets;
    // The longest earlier file whose sets, compared with ==, open this file's sets wins. If a
    // morning file holds 2 sets and a later file holds the same 2 plus 1, this returns 2, and only
    // the third set is new.
    if (sets.size() > repeated && StartsWith(file.contents.sets, sets)) repeated = sets.size();
  }
  return repeated;
}

ChildProgress SummarizeChild(const QString& childName, std::vector<LessonFile> files) {
  // Time and then name give a fixed order, so same-day files sit together as FirstNewSet needs,
  // whatever order the files arrived in.
  std::stable_sort(files.begin(), files.end(), [](const LessonFile& a, const LessonFile& b) {
    return a.lessonTime != b.lessonTime ? a.lessonTime < b.lessonTime : a.fileName < b.fileName;
  });
  CaptionDecoder decode;
  const QHash<QString, QString> kanjiByReading = KanjiByReading(files, decode);

  ChildProgress progress;
  progress.childName = childName;
  std::map<QString, KanjiProgress> byKanji;
  for (size_t f = 0; f < files.size(); ++f) {
    const LessonFile& file = files[f];
    LessonTally lesson{file.lessonTime, file.fileName, {}, {}};
    const std::vector<RecordedSet>& sets = file.contents.sets;
    // Starts past the larger of two counts: the sets repeated from same-day files and the file's
    // own repeatedSets.
    for (size_t s = std::max(FirstNewSet(files, f), file.repeatedSets); s < sets.size(); ++s) {
      const RecordedSet& set = sets[s];
      for (const RecordedQuestion& question : set.questions) {
        // The task type range check keeps taskType - 1 a valid index into byTask below.
        if (question.score == Score::Unscored || set.taskType < 1 || set.taskType > kTaskTypeCount) continue;
        Answer answer;
        answer.taskType = set.taskType;
        answer.aidLevel = set.aidLevel;
        answer.score = question.score;
        answer.lessonTime = file.lessonTime;
        answer.lessonFile = file.fileName;
        answer.prompt = decode(question.prompt);
        answer.aid = decode(question.aid);
        answer.kanji = KanjiAskedBy(set.taskType, answer.prompt, answer.aid, kanjiByReading);
        if (IsWritingTask(set.taskType) && question.writingSaved)
          answer.recordFile = decode(question.writingFile);
        // An answer whose kanji cannot be found is only counted; it is neither tallied nor kept in
        // answers.
        if (answer.kanji.isEmpty()) {
          ++progress.answersWithoutKanji;
          continue;
        }
        lesson.overall.Add(answer.score);
        lesson.byTask[size_t(answer.taskType - 1)].Add(answer.score);

        KanjiProgress& kanji = byKanji[answer.kanji];
        kanji.kanji = answer.kanji;
        kanji.byTask[size_t(answer.taskType - 1)].Add(answer.score);
        kanji.overall.Add(answer.score);
        kanji.lastPractised = std::max(kanji.lastPractised, answer.lessonTime);
        kanji.recentScores.push_back(answer.score);
        // Files are walked oldest first, so dropping the front keeps the last kRecentAnswerCount
        // scores in the order they were given.
        if (kanji.recentScores.size() > size_t(kRecentAnswerCount))
          kanji.recentScores.erase(kanji.recentScores.begin());
        progress.answers.push_back(std::move(answer));
      }
    }
    // A file whose new sets hold no tallied answer adds no lesson, so the chart sees each lesson
    // once.
    if (lesson.overall.tries > 0) progress.lessons.push_back(lesson);
  }
  // byKanji is a std::map, so the kanji come out in QString order. recent is tallied only now,
  // from the scores left after trimming.
  for (auto& [text, kanji] : byKanji) {
    for (Score score : kanji.recentScores) kanji.recent.Add(score);
    progress.kanji.push_back(std::move(kanji));
  }
  return progress;
}

Period PeriodOf(const ChildProgress& progress) {
  if (progress.lessons.empty()) return {};
  // lessons are in time order, so the first and last give the period, and no lessons gives an
  // empty Period.
  return {progress.lessons.front().lessonTime.date(), progress.lessons.back().lessonTime.date()};
}

std::vector<PracticeSuggestion> SuggestPractice(const std::vector<KanjiProgress>& kanji, QDate today,
                                                int count) {
  std::vector<const KanjiProgress*> ranked;
  // A kanji answered right every time lately needs no practice.
  for (const KanjiProgress& k : kanji)
    if (k.recent.tries > 0 && k.recent.correct < k.recent.tries) ranked.push_back(&k);
  // Rates are compared by cross-multiplying in long long rather than in floating point. For 2/3
  // against 3/5, left is 2*5 = 10 and right is 3*3 = 9, so 3/5 ranks first. When rates are equal,
  // the kanji practised longest ago comes first, then the kanji text decides.
  std::sort(ranked.begin(), ranked.end(), [](const KanjiProgress* a, const KanjiProgress* b) {
    // Compare the rates exactly: correct_a / tries_a < correct_b / tries_b.
    const long long left = (long long)a->recent.correct * b->recent.tries;
    const long long right = (long long)b->recent.correct * a->recent.tries;
    if (left != right) return left < right;
    if (a->lastPractised != b->lastPractised) return a->lastPractised < b->lastPractised;
    return a->kanji < b->kanji;
  });
  // A negative count is treated as zero.
  if (ranked.size() > size_t(std::max(count, 0))) ranked.resize(size_t(std::max(count, 0)));

  std::vector<PracticeSuggestion> suggestions;
  for (const KanjiProgress* k : ranked) {
    const qint64 days = k->lastPractised.date().daysTo(today);
    // Zero or fewer days, including a last practice dated after today, reads as practised today.
    const QString since = days <= 0 ? QStringLiteral("今日練習した") : QStringLiteral("%1日練習していない").arg(days);
    // Rounded to the nearest percent: 2 right out of 3 gives 66.67 + 0.5, so 67.
    const int percent = int(k->recent.CorrectRate() * 100 + 0.5);
    suggestions.push_back({k->kanji, QStringLiteral("最近%1回で正答%2回（%3%）・%4")
                                         .arg(k->recent.tries)
                                         .arg(k->recent.correct)
                                         .arg(percent)
                                         .arg(since)});
  }
  return suggestions;
}

}  // namespace progress
