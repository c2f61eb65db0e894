/*
 * Formats a time as two-digit year, month-day and hour-minute text.
 */
#include "platform/TimeStamp.h"

AnsiString TimeStamp(const QDateTime& when) {
  return when.toString(QStringLiteral("yy-MMdd-HHmm")).toStdString();
}
