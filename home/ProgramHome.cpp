/*
 * Applies the home rule to the real disk. The folder check becomes a directory test, a missing
 * traces folder ends start-up with a message, and the planned setup steps run in order.
 */
#include "home/ProgramHome.h"

#include "home/core/HomeRule.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace home {

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Falls back to Documents under the home folder when Qt reports no documents location.
  return documents.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : documents;
}

std::optional<ProgramFolders> OpenProgramHome(IDialogs& dialogs, const QString& executableFolder,
                                              const QString& documentsFolder) {
  const FolderExists folderExists = [](const QString& path) { return QFileInfo(path).isDir(); };
  const HomeChoice home = ChooseHome(executableFolder, documentsFolder, folderExists);
  if (home.kind == HomeKind::TracesNotFound) {
    dialogs.ShowError(TracesNotFoundMessage(home.tracesPlacesLooked));
    return std::nullopt;
  }
  // For a portable home this list goes unused, since HomeSetupSteps plans nothing for it.
  const QStringList samples = QDir(home.sampleRegistrations).entryList({QStringLiteral("*.txt")}, QDir::Files);
  for (const HomeSetupStep& step : HomeSetupSteps(home, samples, folderExists)) {
    switch (step.action) {
      case HomeSetupStep::Action::MakeFolder:
        // A folder that cannot be made stops start-up; the data folder is planned before the
        // copies into it.
        if (!QDir().mkpath(step.target)) {
          dialogs.ShowError(QStringLiteral("フォルダー %1 を作成できません。").arg(step.target));
          return std::nullopt;
        }
        break;
      case HomeSetupStep::Action::CopySample:
        // QFile::copy never replaces an existing file. A sample that cannot
        // be copied is reported, and the program runs without it.
        if (!QFile::copy(step.source, step.target)) dialogs.ShowError(EFCreateError(step.target).Message());
        break;
    }
  }
  return home.folders;
}

}  // namespace home
