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
  // whatever child that file names (RepeatedSets; ResultsLibrary works it
  // out over all children's files, SummarizeChild also among its own).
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

// Each press of 結果の記録 writes every set of the results log, so a run's
// later file repeats its earlier file's sets before its own: a lesson
// written twice, and (in files of program versions that kept a run's log
// across a change of 児名, as every file before that mend did) a second
// child's file beginning with the first child's sets. The rule: among the
// files of one day, a file whose first sets are, set for set, every set of
// an earlier file repeats that file, and those sets count once, for the
// earlier file's child. "Earlier" is the file-name minute; of two files of
// the same minute the one holding fewer sets is the earlier (a run's log
// only grows until 児名 changes), and of two equal ones the first by name.
//
// Sets are compared whole: task, aid, every caption, score, record mark
// and record name (which holds the minute the record was made). Two
// separate lessons of one day are taken for a repeat only when one's whole
// file equals the other's beginning, set for set; that lesson then counts
// once. It is the lesser fault: the earlier rule, which took small sets
// (ones whose order could come out in fewer than 6 ways) for chance, counted
// every small set of a run written twice twice, and another child's small
// sets for the second child. The program no longer writes one child's sets
// into another's file (they leave the log once written at a change of 児名),
// so for its files the rule only ever meets a run writing its log again.
//
// The sets at the start of `file` that one of `sameDay` (other files of the
// same day; `file` itself, and files after it, are passed over) repeats.
size_t RepeatedSets(const LessonFile& file, const std::vector<const LessonFile*>& sameDay);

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
