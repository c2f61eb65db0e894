/*
 * Makes up a school year of lessons for one child and writes each lesson as a results file through
 * the program's results writer. Lessons are spread evenly over the school days. Each lesson draws
 * six neighbouring kanji further down the list as the year goes on, and scores every answer by how
 * often that kanji has been answered before. Writing tasks can also name, and optionally write, a
 * handwriting record. A single seeded generator drives every choice, so the same plan always gives
 * the same files.
 */
#include "SchoolYear.h"

#include "app/core/LessonState.h"
#include "platform/StringList.h"
#include "records/core/ResultsFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// One kanji of the year with its reading and the segment words that describe its parts.
struct KanjiEntry {
  const char* kanji;
  const char* reading;
  const char* segments;  // segment-word text
};

const KanjiEntry kYear[] = {
    {"休", "やすむ", "にんべん:き:"}, {"森", "もり", "き:き:き:"},       {"花", "はな", "くさかんむり:か:"},
    {"校", "こう", "きへん:まじわる:"}, {"学", "まなぶ", "つかんむり:こ:"}, {"雨", "あめ", "いち:あめ:"},
    {"林", "はやし", "きへん:き:"},   {"草", "くさ", "くさかんむり:はや:"}, {"音", "おと", "たつ:ひ:"},
    {"空", "そら", "あなかんむり:こう:"}, {"字", "じ", "うかんむり:こ:"},  {"町", "まち", "たへん:ちょう:"},
    {"村", "むら", "きへん:すん:"},   {"竹", "たけ", "たけ:たけ:"},       {"糸", "いと", "いとがしら:ちいさい:"},
    {"貝", "かい", "め:はち:"},       {"虫", "むし", "なか:む:"},         {"赤", "あか", "つち:ろく:"},
    {"青", "あお", "じゅう:つき:"},   {"夕", "ゆう", "ゆう:てん:"},       {"見", "みる", "め:ひとあし:"},
    {"足", "あし", "くち:あし:"},     {"男", "おとこ", "た:ちから:"},     {"女", "おんな", "おんな:よこ:"},
    {"気", "き", "きがまえ:め:"},     {"車", "くるま", "くるま:たて:"},   {"石", "いし", "いち:くち:"},
    {"耳", "みみ", "みみ:たて:"},     {"名", "な", "ゆう:くち:"},         {"百", "ひゃく", "いち:しろ:"},
    {"先", "さき", "うし:ひとあし:"}, {"王", "おう", "さん:たて:"},       {"早", "はやい", "ひ:じゅう:"},
    {"年", "とし", "ひと:ご:"},       {"力", "ちから", "はね:はらい:"},   {"玉", "たま", "おう:てん:"},
};
constexpr int kKanjiCount = int(std::size(kYear));

// Minute precision keeps stamps on the same day apart only when their hour or minute differs.
QString StampOf(const QDateTime& when) { return when.toString(QStringLiteral("yy-MMdd-HHmm")); }

// School days from 7 April: Monday to Friday, summer weeks off.
std::vector<QDate> SchoolDays() {
  std::vector<QDate> days;
  for (QDate day(2025, 4, 7); day <= QDate(2026, 3, 19); day = day.addDays(1)) {
    if (day.dayOfWeek() > 5) continue;
    if (day >= QDate(2025, 7, 21) && day < QDate(2025, 8, 25)) continue;
    if (day >= QDate(2025, 12, 25) && day < QDate(2026, 1, 8)) continue;
    days.push_back(day);
  }
  return days;
}

// Writes three strokes of twelve points each: stroke s at x near 60 + 110·s, points stepping 24
// down from y 50, each jittered by 0..8.
void WriteRecord(const QString& path, std::mt19937& random) {
  std::vector<AnsiString> lines{Ansi("画数"), "3", Ansi("点数")};
  for (int s = 0; s < 3; ++s) {
    lines.push_back("12");
    for (int j = 0; j < 12; ++j) {
      // These draws come from the lesson generator, so with handwriting the same seed gives
      // different later scores.
      lines.push_back(std::to_string(60 + s * 110 + int(random() % 9)));
      lines.push_back(std::to_string(50 + j * 24 + int(random() % 9)));
    }
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(JoinFileText(lines));
}

}  // namespace

int WriteSchoolYear(const QString& folder, const SchoolYearPlan& plan) {
  std::mt19937 random(plan.seed);
  const std::vector<QDate> days = SchoolDays();
  const AnsiString child = ToAnsi(plan.child);
  std::map<int, int> practised;  // kanji -> answers so far: practice makes correct
  int written = 0;
  for (int lesson = 0; lesson < plan.lessons; ++lesson) {
    // Spreads lessons evenly: with 120 lessons, lesson 60 falls on the middle school day. Since
    // lesson < lessons, the index stays below days.size().
    const size_t dayIndex = size_t(lesson) * days.size() / size_t(std::max(plan.lessons, 1));
    // Lessons start between 9:00 and 16:59.
    const QDateTime when(days[dayIndex], QTime(9 + lesson % 8, (lesson * 7) % 60));
    // Six kanji, moving through the year's list as the year goes on.
    const int first = int(dayIndex * size_t(kKanjiCount - 6) / days.size());
    auto log = std::make_unique<LessonState>();
    log->QuestionCount = 12;
    // Two or three sets of 12 questions; the index of the new set is the count before the
    // increment.
    const int sets = 2 + int(random() % 2);
    for (int s = 0; s < sets; ++s) {
      const int set = log->LogSetCount++;
      const int task = 1 + int(random() % 5);
      log->LogTaskType[set] = task;
      log->LogAidLevel[set] = int(random() % 3);
      log->LogQuestionCount[set] = 12;
      for (int j = 0; j < 12; ++j) {
        const int k = first + int(random() % 6);
        const KanjiEntry& e = kYear[k];
        // The count before this answer, carried across all lessons.
        const int seen = practised[k]++;
        // More answers, more often right; some kanji are harder; the aid helps.
        const double aidEffect = log->LogAidLevel[set] == 0 ? 0.1 : log->LogAidLevel[set] == 2 ? -0.08 : 0.0;
        // For example, with no answers yet, k % 5 = 4 and aid level 1, the chance is 0.3 − 0.16 =
        // 0.14; after 100 answers it is 0.64, capped at 0.97.
        const double chance = std::min(0.97, 0.3 + 0.005 * seen - 0.04 * (k % 5) + aidEffect);
        const double roll = double(random() % 1000) / 1000.0;
        // A miss scores 2 in 70% of cases, else 3: with chance 0.5, rolls under 0.5 give 1, under
        // 0.85 give 2, and the rest give 3.
        log->LogScore[set][j] = roll < chance ? 1 : (roll < chance + (1 - chance) * 0.7 ? 2 : 3);
        const AnsiString kanji = Ansi(e.kanji), reading = Ansi(e.reading), words = Ansi(e.segments);
        switch (task) {
          case 1: log->LogPrompt[set][j] = kanji; log->LogAid[set][j] = reading; break;
          case 2: log->LogPrompt[set][j] = kanji; log->LogAid[set][j] = words; break;
          case 3: log->LogPrompt[set][j] = reading; log->LogAid[set][j] = words; break;
          case 4: log->LogPrompt[set][j] = words; log->LogAid[set][j] = kanji; break;
          default: log->LogPrompt[set][j] = reading; log->LogAid[set][j] = kanji; break;
        }
        // Only tasks 4 and 5 save writing, and only one question in three.
        if (task >= 4) {
          const bool saved = random() % 3 == 0;
          log->LogWritingSaved[set][j] = saved ? 1 : 0;
          if (saved) {
            const AnsiString name = child + Ansi("_書字_") + kanji + "_" + ToAnsi(StampOf(when.addSecs(60 * j))) + ".txt";
            log->LogWritingFile[set][j] = name;
            if (plan.withHandwriting) WriteRecord(QDir(folder).filePath(FromAnsi(name)), random);
          }
        }
      }
    }
    const QString name = FromAnsi(ResultsFileName(child, ToAnsi(StampOf(when))));
    QFile file(QDir(folder).filePath(name));
    // A file that cannot be opened is skipped and not counted, so the result can fall short of
    // plan.lessons.
    if (!file.open(QIODevice::WriteOnly)) continue;
    file.write(JoinFileText(ResultsFileLines(*log, child)));
    ++written;
  }
  return written;
}
