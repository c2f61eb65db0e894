#pragma once
// The stroke check's verdict in words for the teacher, the most important
// first.
#include "strokecheck/core/StrokeCheck.h"

#include <QString>
#include <QStringList>

namespace strokecheck {

// The findings, the most important first; one line when nothing is wrong.
QStringList FindingsInWords(const StrokeCheck& check);

// The one line shown when nothing is wrong (saying the form was judged
// too, when it was).
QString AllGoodMessage(bool formJudged = false);

// One form finding in words for the teacher.
QString FormFindingInWords(const FormFinding& finding);

// Which judgement is shown: the writing so far ("書いているところ：3画目まで")
// or the finished one.
QString StageInWords(const StrokeCheck& check);

}  // namespace strokecheck
