#include "strokecheck/core/Findings.h"

namespace strokecheck {

namespace {

QString numbered(int number) { return QStringLiteral("%1画目").arg(number); }

}  // namespace

QString allGoodMessage() { return QStringLiteral("書き順・向き・画数：よし"); }

QString stageInWords(const StrokeCheck& check) {
  if (check.inProgress()) return QStringLiteral("書いているところ：%1画目まで").arg(check.writtenStrokeCount);
  return QStringLiteral("書き終わった字：%1画").arg(check.writtenStrokeCount);
}

QStringList findingsInWords(const StrokeCheck& check) {
  QStringList lines;
  if (check.writtenStrokeCount == 0) return {QStringLiteral("まだ書いていません")};
  if (check.modelStrokeCount == 0) return {QStringLiteral("モデルがありません")};
  for (const auto& verdict : check.written)
    if (verdict.wrongOrder)
      lines << QStringLiteral("%1：書き順がちがいます（%2に書く線です）")
                   .arg(numbered(verdict.number), numbered(verdict.modelStrokes.front()));
  for (const auto& verdict : check.written)
    if (verdict.reversed) lines << QStringLiteral("%1：向きが逆です").arg(numbered(verdict.number));
  for (int s : check.missing) lines << QStringLiteral("%1がありません").arg(numbered(s));
  for (const auto& run : check.joinedRuns()) {
    QStringList names;
    for (int s : run) names << numbered(s);
    lines << QStringLiteral("%1がつながっています").arg(names.join(QStringLiteral("と")));
  }
  for (const auto& split : check.split)
    lines << (split.goneOverTwice ? QStringLiteral("%1を2回書いています").arg(numbered(split.modelStroke))
                                  : QStringLiteral("%1が%2本に分かれています")
                                        .arg(numbered(split.modelStroke))
                                        .arg(split.writtenStrokes.size()));
  for (int w : check.extra) lines << QStringLiteral("%1：モデルにない線です").arg(numbered(w));
  if (check.countDiffers())
    lines << (check.writtenStrokeCount < check.modelStrokeCount
                  ? QStringLiteral("画数：%1画のうち%2画").arg(check.modelStrokeCount).arg(check.writtenStrokeCount)
                  : QStringLiteral("画数：%1画のところ%2画").arg(check.modelStrokeCount).arg(check.writtenStrokeCount));
  if (lines.isEmpty())
    lines << (check.inProgress() ? QStringLiteral("書き順・向き：ここまでよし") : allGoodMessage());
  for (const auto& verdict : check.written)
    if (verdict.shapeOff) lines << QStringLiteral("%1：形がちがいます").arg(numbered(verdict.number));
  return lines;
}

}  // namespace strokecheck
