#pragma once
// The whole working state of a run, as plain data: fixed-capacity arrays
// with explicit counts, no accessors. The main window holds it (TForm1
// derives from it), and the rules in the core work on it directly.
// Every member starts at zero or empty.
#include "platform/Ansi.h"

// Strokes a trace holds. The school kanji have up to 20 strokes (護, 議,
// 競 ...); the rest leaves room for a few extra strokes a child may write.
constexpr int kMaxStrokes = 24;
constexpr int kMaxPoints = 1000;
constexpr int kGrades = 6;
constexpr int kCatalogRows = 210;
constexpr int kMaxSelected = 20;
constexpr int kMaxKanji = 6;          // kanji in a registration
constexpr int kMaxSegments = 7;       // segments per kanji
constexpr int kEditorRows = 6;        // segment rows of the editor
constexpr int kDictCapacity = 1050;
constexpr int kMaxQuestions = 20;
constexpr int kShuffleCapacity = 500;
constexpr int kMaxLoggedSets = 30;

// Task types 4 (segment words to writing) and 5 (reading to writing) are
// the writing tasks: a model is drawn and the child writes.
inline bool IsWritingTask(int taskType) { return taskType == 4 || taskType == 5; }

struct LessonState {
  // Model trace of the kanji on show, in pixels of the model paint box.
  int ModelX[kMaxStrokes][kMaxPoints] = {};
  int ModelY[kMaxStrokes][kMaxPoints] = {};
  int ModelStrokeCount = 0;
  int ModelPointCount[kMaxStrokes] = {};
  // 260, set when the window is created and at every model load. The
  // scaling of a loaded model and the pace of a drawing take the same
  // number from kModelBase (model/core/ModelScale.h); nothing reads this.
  int ModelBase = 0;
  // The width in pixels the model trace above was scaled to at its load.
  int ModelWidth = 0;

  int PromptWidth = 0;  // width of the prompt button after start-up

  // Kanji catalogue.
  AnsiString KanjiCatalog[kGrades][kCatalogRows];
  int GradeCount[kGrades] = {};

  // Registration and segment dictionary.
  AnsiString SelectedKanji[kMaxSelected];
  int SelectedCount = 0;
  int DictSegEnd[kDictCapacity][kMaxSegments] = {};
  int RegSegEnd[kMaxKanji][kMaxSegments] = {};
  AnsiString DictKanji[kDictCapacity];
  AnsiString DictSegWord[kDictCapacity][kMaxSegments];
  AnsiString RegSegWord[kMaxKanji][kMaxSegments];
  AnsiString RegReading[kMaxKanji];
  int DictCount = 0;
  int RegStrokeTotal[kMaxKanji] = {};
  int DictSegCount[kDictCapacity] = {};
  int RegSegCount[kMaxKanji] = {};
  AnsiString ConfirmedKanji;

  // Question set and lesson run.
  AnsiString QuestionPrompt[kMaxQuestions];
  AnsiString QuestionAid[kMaxQuestions];
  AnsiString QuestionAnswer[kMaxQuestions];
  int QuestionCount = 0;
  int QuestionIndex = 0;
  int QuestionOrder[kMaxQuestions] = {};
  int ShuffleWork[kShuffleCapacity] = {};
  int TaskType = 0;
  int ItemModelFrom[kMaxQuestions] = {};
  int ItemModelTo[kMaxQuestions] = {};
  int QuestionModelFrom[kMaxQuestions] = {};
  int QuestionModelTo[kMaxQuestions] = {};
  int RegistrationLoaded = 0;

  // Scoring of the current set.
  int QuestionScore[kMaxQuestions] = {};
  int CorrectCount = 0;
  AnsiString ScoredPrompt[kMaxQuestions];
  AnsiString ScoredAid[kMaxQuestions];
  // The slots above keep what earlier sets left in them. These tell the
  // current set's own answers apart: 1 at each position scored since the
  // set was built, and 1 once its end-of-set question has been answered
  // (kept or not: the teacher has decided about it).
  int ScoredInSet[kMaxQuestions] = {};
  int SetEndAnswered = 0;

  // Results log and writing records.
  int LogScore[kMaxLoggedSets][kMaxQuestions] = {};
  int LogTaskType[kMaxLoggedSets] = {};
  int LogSetCount = 0;
  int LogQuestionCount[kMaxLoggedSets] = {};
  AnsiString LogPrompt[kMaxLoggedSets][kMaxQuestions];
  AnsiString LogAid[kMaxLoggedSets][kMaxQuestions];
  int WritingSaved[kMaxQuestions] = {};
  int LogWritingSaved[kMaxLoggedSets][kMaxQuestions] = {};
  int LogAidLevel[kMaxLoggedSets] = {};
  AnsiString WritingFile[kMaxQuestions];
  AnsiString LogWritingFile[kMaxLoggedSets][kMaxQuestions];
};
