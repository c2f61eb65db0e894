/*
 * Puts a StrokeCheck into Japanese lines for the teacher. The lines come in a fixed order: order,
 * direction, missing, joined, split, extra, stroke count, then form. A single all-good line is
 * added only when none of these apply. Shape lines are added after that test, so a stroke that is
 * only shaped off still gets the all-good line.
 */
#include "strokecheck/core/Findings.h"

namespace strokecheck {

namespace {

// The stroke ordinal for a 1-based number, for example 3 gives 3画目.
QString Numbered(int number) { return QStringLiteral("%1画目").arg(number); }

}  // namespace

QString AllGoodMessage(bool formJudged) {
  return formJudged ? QStringLiteral("書き順・向き・画数・字形：よし") : QStringLiteral("書き順・向き・画数：よし");
}

QString FormFindingInWords(const FormFinding& finding) {
  // When a finding lacks its first or second stroke number, the name is an empty string.
  const QString first = finding.strokes.empty() ? QString() : Numbered(finding.strokes[0]);
  const QString second = finding.strokes.size() < 2 ? QString() : Numbered(finding.strokes[1]);
  // A part is named by its word, or by its place when it has none.
  const QString part = finding.partWord.isEmpty() ? QStringLiteral("%1つ目の部分").arg(finding.part)
                                                  : QStringLiteral("「%1」").arg(finding.partWord);
  switch (finding.kind) {
    case FormKind::Length:
      // The second stroke is named first, as the one that came out longer.
      return QStringLiteral("%1が%2より長くなっています").arg(second, first);
    case FormKind::End: {
      const QString end = finding.atStart ? QStringLiteral("始め") : QStringLiteral("終わり");
      return finding.written == FormState::SticksOut
                 ? QStringLiteral("%1の%2が%3からつき出ています").arg(first, end, second)
                 : QStringLiteral("%1の%2が%3からつき出ていません").arg(first, end, second);
    }
    case FormKind::Contact:
      // The sentence is chosen by the model's relation. Crossing and touching each get their own
      // sentence, and any other model state gives the third.
      if (finding.model == FormState::Crosses) return QStringLiteral("%1と%2が交わっていません").arg(first, second);
      if (finding.model == FormState::Touches) return QStringLiteral("%1が%2についていません").arg(first, second);
      return QStringLiteral("%1が%2についています").arg(first, second);
    case FormKind::StrokePlace:
      return QStringLiteral("%1の位置がちがいます").arg(first);
    case FormKind::PartPlace:
      return QStringLiteral("%1の位置がちがいます").arg(part);
    case FormKind::PartSize:
      // Any written state other than Larger gets the too-small sentence.
      return finding.written == FormState::Larger ? QStringLiteral("%1が大きすぎます").arg(part)
                                                  : QStringLiteral("%1が小さすぎます").arg(part);
    case FormKind::PartMirrored:
      return QStringLiteral("%1の左右が逆です").arg(part);
    case FormKind::LooksLike: {
      QStringList strokes;
      for (int s : finding.strokes) strokes << Numbered(s);
      // The strokes are listed in full-width parentheses, joined by ・; with no strokes nothing is
      // added.
      const QString which = strokes.isEmpty() ? QString() : QStringLiteral("（%1）").arg(strokes.join(QStringLiteral("・")));
      return QStringLiteral("「%1」に見える字形です%2").arg(finding.otherKanji, which);
    }
  }
  return {};
}

QString StageInWords(const StrokeCheck& check) {
  if (check.InProgress()) return QStringLiteral("書いているところ：%1画目まで").arg(check.writtenStrokeCount);
  return QStringLiteral("書き終わった字：%1画").arg(check.writtenStrokeCount);
}

QStringList FindingsInWords(const StrokeCheck& check) {
  QStringList lines;
  // Having no writing is tested before having no model, so an empty writing always gets the
  // not-yet-written line.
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
  for (const auto& finding : check.form) lines << FormFindingInWords(finding);
  if (lines.isEmpty())
    lines << (check.InProgress() ? (check.formJudged ? QStringLiteral("書き順・向き・字形：ここまでよし")
                                                     : QStringLiteral("書き順・向き：ここまでよし"))
                                 : AllGoodMessage(check.formJudged));
  for (const auto& verdict : check.written)
    if (verdict.shapeOff) lines << QStringLiteral("%1：形がちがいます").arg(Numbered(verdict.number));
  return lines;
}

}  // namespace strokecheck
