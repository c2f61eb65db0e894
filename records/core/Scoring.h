#pragma once
// Scoring of the question on screen: the teacher's code, the two captions
// as they stand at the press, and the count of correct answers in the set.
#include "app/core/LessonState.h"

// Score codes as the results file writes them; 0 means never scored.
constexpr int kScoreCorrect = 1;
constexpr int kScoreWrong = 2;
constexpr int kScoreNoResponse = 3;

// Scores the question on screen, position QuestionIndex - 1, with `code`
// and the captions captured from the prompt and answer-aid buttons, marks
// it as answered in the current set (ScoredInSet) and sets CorrectCount to
// CorrectQuestions. Before the first question of a set has been shown
// (QuestionIndex 0) there is nothing to score: the state is left alone and
// the result is false.
bool ScoreQuestion(LessonState& state, int code, const AnsiString& promptCaption,
                   const AnsiString& aidCaption);

// The questions of the current set whose score is 正答: a question scored
// 正答 twice counts once, one changed from 正答 to WA or NR no longer
// counts, and a slot that only an earlier set scored does not count.
int CorrectQuestions(const LessonState& state);

// The caption of the correct-answer counter: "3 問正答".
AnsiString CorrectCountCaption(int correctCount);
