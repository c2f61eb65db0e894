#pragma once
// How the progress view names itself and shows its dates.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace progress {

// The window's title: 成績の推移, with the child's name once one is shown.
QString ProgressWindowTitle(const QString& childName);

// A lesson's day (2025/04/08) and its day and time (2025/04/08 9:30).
QString ShownDate(const QDate& date);
QString ShownDateTime(const QDateTime& time);

}  // namespace progress
