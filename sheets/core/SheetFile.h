#pragma once
// The name and folder of a saved practice sheet.
#include "platform/Folders.h"

#include <QDate>
#include <QString>

namespace sheets {

// <児名>_練習プリント_<yy-mmdd>.pdf; without a name 練習プリント_<yy-mmdd>.pdf.
// The name is outside input: the caller refuses one that could move the
// path (RefuseUnsafePiece) before it is used.
QString SheetFileName(const QString& childName, const QDate& date);

// The folder a sheet is offered in: the home itself for a portable program
// (its traces stand in the home), the teacher's documents folder for an
// installed one.
QString SheetFolder(const ProgramFolders& folders, const QString& documentsFolder);

}  // namespace sheets
