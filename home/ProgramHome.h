#pragma once
// Start-up's first step: find the program's home and, for an installed
// program, make the teacher's data and 結果 folders once.
#include "platform/Folders.h"
#include "platform/Seams.h"

#include <QString>
#include <optional>

namespace home {

// The teacher's documents folder as the desktop names it.
QString DocumentsFolder();

// The folders to run with, or nothing when the program cannot start; the
// reason has then been shown through `dialogs`.
std::optional<ProgramFolders> OpenProgramHome(IDialogs& dialogs, const QString& executableFolder,
                                              const QString& documentsFolder);

}  // namespace home
