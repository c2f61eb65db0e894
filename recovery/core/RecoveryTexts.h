#pragma once
// What the questions about unwritten results say.
#include <QDateTime>
#include <QString>

namespace recovery {

// Closing the window with sets no results file holds, and perhaps a set
// under way whose answers are not kept yet.
QString CloseQuestion(int unwrittenSets, bool setUnderWay = false);
QString CloseQuestionTitle();
// 児名 changing while sets of the earlier child are unwritten.
QString ChildChangeQuestion(const QString& earlierChild, const QString& newChild, int unwrittenSets);
QString ChildChangeQuestionTitle();
// At start-up: a recovery record with sets that were never written.
QString RecoveryQuestion(const QDateTime& lastKept, const QString& child, int unwrittenSets);
QString DiscardQuestion(int unwrittenSets);
QString RecoveryQuestionTitle();
// A recovered results file written / a damaged record set aside.
QString RecoveredMessage(const QString& fileName);
QString DamagedRecordMessage(const QString& reason, const QString& keptAs);
// A recovery record that could not be written.
QString RecordNotWrittenMessage(const QString& error);

}  // namespace recovery
