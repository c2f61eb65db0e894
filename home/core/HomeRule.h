#pragma once
// Which home the program runs from, decided from what lies on disk.
//
// Portable home: a `traces` folder beside the executable; every folder is
// there, as in the build's dist/ folder.
// Installed home: otherwise, the shipped traces come from the share folder
// next to the executable's (`../share/kanjilesson/traces`), and the teacher's
// `data` and `結果` live under `漢字の読み書き` in the documents folder.
// When neither place has the traces, the program cannot run.
#include "platform/Folders.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace home {

// Answers whether a folder exists; the rule itself never touches the disk.
using FolderExists = std::function<bool(const QString& path)>;

enum class HomeKind { Portable, Installed, TracesNotFound };

struct HomeChoice {
  HomeKind kind = HomeKind::TracesNotFound;
  ProgramFolders folders;         // empty when the traces were not found
  QString sampleRegistrations;    // installed: shipped samples to copy into data
  QStringList tracesPlacesLooked; // every traces folder tried, in order
};

// The name of the teacher's folder inside the documents folder.
inline constexpr char kDocumentsFolderName[] = "漢字の読み書き";

HomeChoice ChooseHome(const QString& executableFolder, const QString& documentsFolder,
                      const FolderExists& folderExists);

// One step of preparing the installed home on a start.
struct HomeSetupStep {
  enum class Action { MakeFolder, CopySample };
  Action action;
  QString source;  // CopySample: the shipped file
  QString target;  // the folder to make, or the file to create
  bool operator==(const HomeSetupStep&) const = default;
};

// What a start must do so that the installed home's data and 結果 folders
// exist. A folder that exists is left alone; the shipped sample
// registrations are copied only into a data folder made on this start, so
// nothing already there is overwritten, and a sample the teacher has since
// deleted does not come back. The portable home needs nothing.
std::vector<HomeSetupStep> HomeSetupSteps(const HomeChoice& home, const QStringList& sampleFileNames,
                                          const FolderExists& folderExists);

// Whether the folders are a portable home: traces kept in the home itself.
// A portable program keeps everything it writes there, settings included.
bool IsPortableHome(const ProgramFolders& folders);

// The start-up message when no traces were found, naming every place looked.
QString TracesNotFoundMessage(const QStringList& placesLooked);

// Where the records of unwritten results are kept (recovery/): inside a
// portable home, which carries its own traces, so that they travel with it;
// otherwise in the per-user application data folder. Never in data or 結果.
QString RecoveryRecordFolder(const ProgramFolders& folders, const QString& appDataFolder);

}  // namespace home
