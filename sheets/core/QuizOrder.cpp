/*
 * Draws the quiz order as a permutation of the kanji indices, makes a hint from a kanji's first
 * segment word, and builds the sheet document, which gets a quiz order only when the options ask
 * for a quiz.
 */
#include "sheets/core/QuizOrder.h"

#include "app/core/LessonState.h"
#include "lesson/core/QuestionSet.h"

#include <algorithm>

namespace sheets {

std::vector<int> QuizOrder(TRandom& random, int count) {
  // The count is kept within 0..kShuffleCapacity, so a count of zero or less gives an empty order.
  count = std::clamp(count, 0, kShuffleCapacity);
  std::vector<int> order(static_cast<size_t>(count));
  if (count > 0) DrawPermutation(random, count, order.data());
  return order;
}

QString QuizHint(const SheetKanji& kanji) {
  if (kanji.segments.empty() || kanji.segments.front().word.isEmpty()) return QString();
  return QStringLiteral("「%1」").arg(kanji.segments.front().word);
}

}  // namespace sheets

namespace sheets {

SheetDocument MakeSheetDocument(const QString& childName, const QDate& date, std::vector<SheetKanji> kanji,
                                const SheetOptions& options, TRandom& random) {
  SheetDocument document{childName, date, std::move(kanji), options, {}};
  // With the quiz off, quizOrder stays empty.
  if (options.quiz) document.quizOrder = QuizOrder(random, int(document.kanji.size()));
  return document;
}

}  // namespace sheets
