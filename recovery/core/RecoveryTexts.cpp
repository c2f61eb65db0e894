/*
 * Builds the Japanese question, title and message texts about unwritten results by filling their
 * placeholders with QString::arg. The functions keep no state and do not decide when a text is
 * shown.
 */
#include "recovery/core/RecoveryTexts.h"

namespace recovery {

QString CloseQuestion(int unwrittenSets, bool setUnderWay) {
  QString sets = QStringLiteral("%1セット").arg(unwrittenSets);
  // A set under way changes the count part. For example, 2 and true give "2セットと途中のセット", while 0
  // and true give only "途中のセット". Without a set under way, 0 still reads "0セット".
  if (setUnderWay) sets = unwrittenSets > 0 ? sets + QStringLiteral("と途中のセット") : QStringLiteral("途中のセット");
  return QStringLiteral("記録していない結果があります（%1）。結果の記録をしてから終わりますか？").arg(sets);
}

QString CloseQuestionTitle() { return QStringLiteral("終了の確認"); }

QString ChildChangeQuestion(const QString& earlierChild, const QString& newChild, int unwrittenSets) {
  // %1 appears twice, and arg replaces every occurrence of the lowest marker, so earlierChild
  // fills both places before unwrittenSets fills %2 and newChild fills %3.
  return QStringLiteral("「%1」の記録していない結果があります（%2セット）。"
                        "児名を「%3」に変える前に、「%1」の結果として記録しますか？")
      .arg(earlierChild)
      .arg(unwrittenSets)
      .arg(newChild);
}

QString ChildChangeQuestionTitle() { return QStringLiteral("児名の変更"); }

QString RecoveryQuestion(const QDateTime& lastKept, const QString& child, int unwrittenSets) {
  // The two-argument arg fills %1 and %2 in one pass, so a '%' inside the child's name is not read
  // as a marker by the later .arg(unwrittenSets). An empty name shows the "児名なし" text instead.
  return QStringLiteral("前回（%1、%2）の記録していない結果があります（%3セット）。結果ファイルに書き出しますか？")
      .arg(lastKept.toString(QStringLiteral("yyyy/MM/dd H:mm")),
           child.isEmpty() ? QStringLiteral("児名なし") : child)
      .arg(unwrittenSets);
}

QString DiscardQuestion(int unwrittenSets) {
  return QStringLiteral("前回の記録していない結果（%1セット）を捨てます。もう元に戻せません。よろしいですか？\n"
                        "「いいえ」なら、次に起動したときにもう一度たずねます。")
      .arg(unwrittenSets);
}

QString RecoveryQuestionTitle() { return QStringLiteral("前回の結果"); }

QString RecoveredMessage(const QString& fileName) {
  return QStringLiteral("前回の結果を記録しました：%1\n").arg(fileName);
}

QString DamagedRecordMessage(const QString& reason, const QString& keptAs) {
  // Both strings go in through one arg call, so a '%' in the reason cannot be taken for the %2
  // marker.
  return QStringLiteral("前回の記録していない結果の控えが読めませんでした（%1）。\n"
                        "控えは %2 として残してあります。\n")
      .arg(reason, keptAs);
}

QString RecordNotWrittenMessage(const QString& error) {
  return QStringLiteral("記録していない結果の控えを保存できません。結果の記録を早めにしてください。\n%1").arg(error);
}

}  // namespace recovery
