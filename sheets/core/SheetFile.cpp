/*
 * Builds a saved sheet's file name from the child's name and a date, and picks its folder from the
 * program's folders.
 */
#include "sheets/core/SheetFile.h"

#include <QDir>

namespace sheets {

QString SheetFileName(const QString& childName, const QDate& date) {
  const QString stamp = date.toString(QStringLiteral("yy-MMdd"));
  const QString name = QStringLiteral("練習プリント_%1.pdf").arg(stamp);
  return childName.isEmpty() ? name : childName + u'_' + name;
}

QString SheetFolder(const ProgramFolders& folders, const QString& documentsFolder) {
  const QString home = QDir::cleanPath(folders.home);
  // Portable only when the cleaned traces folder is exactly the home's traces subfolder; an empty
  // home never counts as portable.
  const bool portable = !home.isEmpty() && QDir::cleanPath(folders.traces) == home + QStringLiteral("/traces");
  return portable ? home : QDir::cleanPath(documentsFolder);
}

}  // namespace sheets
