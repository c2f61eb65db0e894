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
};

struct ChildProgress {
  QString childName;
  std::vector<Answer> answers;        // oldest lesson first, in file order
  std::vector<KanjiProgress> kanji;   // ordered by kanji text
  std::vector<LessonTally> lessons;   // oldest first; lessons with answers only
  int answersWithoutKanji = 0;        // scored on the end-of-set screen: "END" / "-"
};

// The answers of one child's files. Files are taken oldest first. Each
// press of 結果の記録 writes every set kept since the program started, so a
// file whose first sets repeat all sets of an earlier file of the same day
// adds only the sets after them. Unscored questions are no answers.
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
std::vector<PracticeSuggestion> SuggestPractice(const std::vector<KanjiProgress>& kanji, QDate today,
                                                int count = 5);

// ○ correct, × wrong, − no response.
QString MarkOf(Score score);
QString MarksOf(const std::vector<Score>& scores);

}  // namespace progress
