/*
 * Resolves paths with canonicalFilePath, so links and ".." compare as the real folders, and offers
 * the first writable candidate outside the results folder.
 */
#include "progress/core/ExportFolder.h"

#include <QFileInfo>

namespace progress {

bool IsInResultsFolder(const QString& folder, const QString& resultsFolder) {
  const QString results = QFileInfo(resultsFolder).canonicalFilePath();
  const QString target = QFileInfo(folder).canonicalFilePath();
  if (results.isEmpty() || target.isEmpty()) return false;
  // The added slash keeps a sibling such as "results2" from matching "results" as a prefix.
  return target == results || target.startsWith(results + u'/');
}

QString ExportFolder(const QStringList& candidates, const QString& resultsFolder) {
  for (const QString& candidate : candidates) {
    if (candidate.isEmpty()) continue;
    const QFileInfo info(candidate);
    if (info.isDir() && info.isWritable() && !IsInResultsFolder(candidate, resultsFolder)) return candidate;
  }
  return QString();
}

}  // namespace progress
