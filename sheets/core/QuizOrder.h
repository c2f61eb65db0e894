#pragma once
// The reading quiz (読み⇒書字): the kanji in a shuffled order, each asked by
// its reading, with the first segment word as a hint when the teacher
// works at the aid level 後1区消.
#include "platform/Random.h"
#include "sheets/core/SheetData.h"

namespace sheets {

// A random order of 0 .. count - 1, drawn as a lesson's question set is
// (lesson/core/QuestionSet.h), from a generator the caller has seeded: the
// program seeds it from its clock, tests from a fixed time.
std::vector<int> QuizOrder(TRandom& random, int count);

// 「にんべん」 for a kanji whose first segment has a word; else empty.
QString QuizHint(const SheetKanji& kanji);

}  // namespace sheets

namespace sheets {

// A document of these kanji; with the quiz, its order drawn from `random`.
SheetDocument MakeSheetDocument(const QString& childName, const QDate& date, std::vector<SheetKanji> kanji,
                                const SheetOptions& options, TRandom& random);

}  // namespace sheets
