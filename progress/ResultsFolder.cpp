/*
 * Reads results files in name order: only *.txt names that LooksLikeResultsFileName accepts. A
 * file that will not open is recorded as unopenable and the reading goes on, and stop is checked
 * before each file.
 */
#include "progress/ResultsFolder.h"

#include <QDir>
#include <QFile>

namespace progress {

ResultsLibrary ReadResultsFolder(const QString& folder, const std::atomic<bool>* stop) {
  ResultsLibrary library;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    if (stop && *stop) break;
    if (!LooksLikeResultsFileName(name)) continue;
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      AddUnopenableFile(library, name);
      continue;
    }
    AddResultsFile(library, name, file.readAll());
  }
  return library;
}

}  // namespace progress
