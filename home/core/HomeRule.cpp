/*
 * Decides the home from folder checks passed in, and plans the setup as data instead of doing it.
 * ChooseHome fills in the folders and the places looked, HomeSetupSteps turns an installed choice
 * into folder and copy steps for the caller to run, and the other helpers read a chosen set of
 * folders.
 */
#include "home/core/HomeRule.h"

#include <QDir>

namespace home {

namespace {
// Cleans the path and ends it with a slash, so /opt/app/bin/../share becomes /opt/app/share/.
QString Folder(const QString& path) { return QDir::cleanPath(path) + '/'; }
}  // namespace

HomeChoice ChooseHome(const QString& executableFolder, const QString& documentsFolder,
                      const FolderExists& folderExists) {
  HomeChoice choice;
  const QString beside = Folder(executableFolder);
  const QString portableTraces = beside + QStringLiteral("traces/");
  const QString share = Folder(executableFolder + QStringLiteral("/../share/kanjilesson"));
  const QString installedTraces = share + QStringLiteral("traces/");
  choice.tracesPlacesLooked = {portableTraces, installedTraces};

  // This is checked first, so a traces folder beside the executable wins even when the share one
  // also exists.
  if (folderExists(portableTraces)) {
    choice.kind = HomeKind::Portable;
    choice.folders = {beside, portableTraces, beside + QStringLiteral("data/"),
                      beside + QStringLiteral("結果/")};
    return choice;
  }
  if (folderExists(installedTraces)) {
    const QString home = Folder(documentsFolder + '/' + QString::fromUtf8(kDocumentsFolderName));
    choice.kind = HomeKind::Installed;
    choice.folders = {home, installedTraces, home + QStringLiteral("data/"),
                      home + QStringLiteral("結果/")};
    choice.sampleRegistrations = share + QStringLiteral("data/");
    return choice;
  }
  // When neither is found, kind stays TracesNotFound and folders stay empty, but the places looked
  // are filled in for the message.
  return choice;
}

bool IsPortableHome(const ProgramFolders& folders) {
  // An installed home's traces sit under share, not under the home, so this is false for it.
  return !folders.home.isEmpty() && folders.traces == Folder(folders.home) + QStringLiteral("traces/");
}

std::vector<HomeSetupStep> HomeSetupSteps(const HomeChoice& home, const QStringList& sampleFileNames,
                                          const FolderExists& folderExists) {
  using Action = HomeSetupStep::Action;
  std::vector<HomeSetupStep> steps;
  if (home.kind != HomeKind::Installed) return steps;
  // Copies are planned only together with making the data folder, so they land in a folder made on
  // this start.
  if (!folderExists(home.folders.data)) {
    steps.push_back({Action::MakeFolder, {}, home.folders.data});
    for (const QString& name : sampleFileNames)
      steps.push_back({Action::CopySample, home.sampleRegistrations + name, home.folders.data + name});
  }
  if (!folderExists(home.folders.results)) steps.push_back({Action::MakeFolder, {}, home.folders.results});
  return steps;
}

QString TracesNotFoundMessage(const QStringList& placesLooked) {
  QString message = QStringLiteral("漢字のデータ（traces フォルダー）が見つからないため、起動できません。\n"
                                   "次の場所を探しました：\n");
  for (const QString& place : placesLooked) message += QStringLiteral("・") + place + '\n';
  message += QStringLiteral("プログラムを入れ直すか、traces フォルダーをプログラムの横に置いてください。");
  return message;
}

QString RecoveryRecordFolder(const ProgramFolders& folders, const QString& appDataFolder) {
  if (IsPortableHome(folders)) return folders.home;
  return Folder(appDataFolder);
}

}  // namespace home
