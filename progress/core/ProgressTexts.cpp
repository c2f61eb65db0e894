/*
 * Builds the progress window's title and renders lesson dates and times as fixed text; an empty
 * child name gives the title alone.
 */
#include "progress/core/ProgressTexts.h"

namespace progress {

QString ProgressWindowTitle(const QString& childName) {
  const QString title = QStringLiteral("成績の推移");
  return childName.isEmpty() ? title : QStringLiteral("%1 — %2").arg(title, childName);
}

QString ShownDate(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

QString ShownDateTime(const QDateTime& time) { return time.toString(QStringLiteral("yyyy/MM/dd H:mm")); }

}  // namespace progress
