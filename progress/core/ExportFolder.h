#pragma once
// Where the progress window's exports go: never into the results folder,
// which only the lesson program writes. The save dialog opens in a folder
// that is accepted, so that the teacher is never offered a place that is
// then refused (a dialog given a folder that does not exist opens in the
// one last used, 結果 after 反応読込).
#include <QString>
#include <QStringList>

namespace progress {

// Whether `folder` is `resultsFolder` or lies inside it, links resolved.
// False when either does not exist.
bool IsInResultsFolder(const QString& folder, const QString& resultsFolder);

// The first of `candidates` (the teacher's documents folder, then the home
// folder) that is an existing folder the program may write to and is not
// in the results folder; empty when none is.
QString ExportFolder(const QStringList& candidates, const QString& resultsFolder);

}  // namespace progress
