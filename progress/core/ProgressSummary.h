#pragma once
// A child's answers across lessons: each scored answer placed on its kanji,
// tallied per kanji and task type and per lesson, and the kanji that most
// need practice. Pure rules on the values the results-file reader gives.
#include "progress/core/ResultsFileReader.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace progress {

// One readable results file.
struct LessonFile {
  QString fileName;      // without folder
  QDateTime lessonTime;  // from the stamp in the file name
  ResultsFileContents contents;
  // Sets at its start that an earlier file of the same day already wrote,
  // whatever child that file names (ResultsLibrary works it out over all
  // children's files; SummarizeChild also finds them among its own).
  size_t repeatedSets = 0;
};

// One scored answer, placed on the kanji it asked for.
struct Answer {
  QString kanji;        // the kanji; for a reading nothing ties to a kanji, the reading in （）
  int taskType = 0;     // 1 .. 5
  int aidLevel = 0;
  Score score = Score::Correct;  // never Unscored
  QDateTime lessonTime;
  QString lessonFile;
  QString prompt;       // captions as the child saw them
  QString aid;
  QString recordFile;   // the handwriting record made for this answer, or empty
};

struct ScoreTally {
  int tries = 0;
  int correct = 0;
  int wrong = 0;
  int noResponse = 0;
  void Add(Score score);
  // correct / tries, 0 when there are no tries.
  double CorrectRate() const { return tries ? double(correct) / tries : 0.0; }
};

// Tallies indexed by task type − 1.
using TallyPerTask = std::array<ScoreTally, kTaskTypeCount>;

constexpr int kRecentAnswerCount = 10;

struct KanjiProgress {
  QString kanji;
  TallyPerTask byTask;
  ScoreTally overall;
  QDateTime lastPractised;
  std::vector<Score> recentScores;  // the last kRecentAnswerCount, oldest first
  ScoreTally recent;                // tally of recentScores
};

// One lesson (results file) on the chart.
struct LessonTally {
  QDateTime lessonTime;
  QString fileName;
  ScoreTally overall;
  TallyPerTask byTask;
  int lessonCount = 1;  // more when the chart sums a week's or a month's (ChartGrouping.h)
};

struct ChildProgress {
  QString childName;
  std::vector<Answer> answers;        // oldest lesson first, in file order
  std::vector<KanjiProgress> kanji;   // ordered by kanji text
  std::vector<LessonTally> lessons;   // oldest first; lessons with answers only
  int answersWithoutKanji = 0;        // scored on the end-of-set screen: "END" / "-"
};

// Each press of 結果の記録 writes every set kept since the program started,
// those kept before 児名 changed to another child included, so a file whose
// first sets repeat all sets of an earlier file of the same day adds only
// the sets after them, whatever child either file names.
//
// Two runs of the program can also begin alike by chance: the same
// questions, in the same shuffled order, scored the same. That is likely
// for a set of one or two questions and unlikely once its questions can
// come in several orders (and are scored alike on top), so a repeat counts
// as the same run's log written again only when the repeated sets'
// questions could have come in at least kOrdersForARepeat orders (n! /
// (a! b! ...) for n questions of which a, b, ... ask the same, multiplied
// over the sets; three kanji asked once each give 6), or when they name a
// handwriting record, whose name holds the minute it was made. Identical
// small sets of two runs (one kanji asked once or twice, two kanji once)
// are then two lessons' answers. The results file holds nothing else that
// tells runs apart.
constexpr double kOrdersForARepeat = 6;
bool CouldOnlyBeTheSameRun(const std::vector<RecordedSet>& sets);
// The sets at the start of `file` that one of `earlierSameDay` (files of
// the same day, before it) repeats by the rule above.
size_t RepeatedSets(const LessonFile& file, const std::vector<const LessonFile*>& earlierSameDay);

// The answers of one child's files. Files are taken oldest first; the sets
// that a file repeats from an earlier one (above) are not counted again.
// Unscored questions are no answers.
// A reading-prompted question (読み－区ことば) is placed on the kanji that
// the same child's writing sets (読み－書字) or unmasked reading sets tie
// to that reading, when exactly one kanji is.
ChildProgress SummarizeChild(const QString& childName, std::vector<LessonFile> files);

// The first and last lesson with answers; invalid when there is none.
struct Period {
  QDate first;
  QDate last;
};
Period PeriodOf(const ChildProgress& progress);

struct PracticeSuggestion {
  QString kanji;
  QString reason;  // a few words: the recent correct rate and the days since
};

// The kanji that most need practice: lowest correct rate over the recent
// answers first; among equals, the one practised longest ago; then by kanji.
// A kanji whose recent answers were all correct is not listed.
std::vector<PracticeSuggestion> SuggestPractice(const std::vector<KanjiProgress>& kanji, QDate today,
                                                int count = 5);
// Said in place of the suggestions when a child's kanji need none.
QString NothingToPractiseText();

// ○ correct, × wrong, − no response.
QString MarkOf(Score score);
QString MarksOf(const std::vector<Score>& scores);

}  // namespace progress
