#pragma once
// Scoring of the question on screen: the teacher's code, the two captions
// as they stand at the press, and the running count of correct answers.
#include "app/core/LessonState.h"

// Score codes as the results file writes them; 0 means never scored.
constexpr int kScoreCorrect = 1;
constexpr int kScoreWrong = 2;
constexpr int kScoreNoResponse = 3;

// Scores the question on screen, position QuestionIndex - 1, with `code`
// and the captions captured from the prompt and answer-aid buttons; a
// correct answer also raises CorrectCount. Before the first question of a
// set has been shown (QuestionIndex 0) there is nothing to score: the state
// is left alone and the result is false.
bool ScoreQuestion(LessonState& state, int code, const AnsiString& promptCaption,
                   const AnsiString& aidCaption);

// The caption of the correct-answer counter: "3 問正答".
AnsiString CorrectCountCaption(int correctCount);
