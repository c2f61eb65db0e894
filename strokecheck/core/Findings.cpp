#include "strokecheck/core/Findings.h"

namespace strokecheck {

namespace {

QString Numbered(int number) { return QStringLiteral("%1画目").arg(number); }

}  // namespace

QString AllGoodMessage() { return QStringLiteral("書き順・向き・画数：よし"); }

QString StageInWords(const StrokeCheck& check) {
  if (check.InProgress()) return QStringLiteral("書いているところ：%1画目まで").arg(check.writtenStrokeCount);
  return QStringLiteral("書き終わった字：%1画").arg(check.writtenStrokeCount);
}

QStringList FindingsInWords(const StrokeCheck& check) {
  QStringList lines;
  if (check.writtenStrokeCount == 0) return {QStringLiteral("まだ書いていません")};
  if (check.modelStrokeCount == 0) return {QStringLiteral("モデルがありません")};
  for (const auto& verdict : check.written)
    if (verdict.wrongOrder)
      lines << QStringLiteral("%1：書き順がちがいます（%2に書く線です）")
                   .arg(Numbered(verdict.number), Numbered(verdict.modelStrokes.front()));
  for (const auto& verdict : check.written)
    if (verdict.reversed) lines << QStringLiteral("%1：向きが逆です").arg(Numbered(verdict.number));
  for (int s : check.missing) lines << QStringLiteral("%1がありません").arg(Numbered(s));
  for (const auto& run : check.JoinedRuns()) {
    QStringList names;
    for (int s : run) names << Numbered(s);
    lines << QStringLiteral("%1がつながっています").arg(names.join(QStringLiteral("と")));
  }
  for (const auto& split : check.split)
    lines << (split.goneOverTwice ? QStringLiteral("%1を2回書いています").arg(Numbered(split.modelStroke))
                                  : QStringLiteral("%1が%2本に分かれています")
                                        .arg(Numbered(split.modelStroke))
                                        .arg(split.writtenStrokes.size()));
  for (int w : check.extra) lines << QStringLiteral("%1：モデルにない線です").arg(Numbered(w));
  if (check.CountDiffers())
    lines << (check.writtenStrokeCount < check.modelStrokeCount
                  ? QStringLiteral("画数：%1画のうち%2画").arg(check.modelStrokeCount).arg(check.writtenStrokeCount)
                  : QStringLiteral("画数：%1画のところ%2画").arg(check.modelStrokeCount).arg(check.writtenStrokeCount));
  if (lines.isEmpty())
    lines << (check.InProgress() ? QStringLiteral("書き順・向き：ここまでよし") : AllGoodMessage());
  for (const auto& verdict : check.written)
    if (verdict.shapeOff) lines << QStringLiteral("%1：形がちがいます").arg(Numbered(verdict.number));
  return lines;
}

}  // namespace strokecheck
