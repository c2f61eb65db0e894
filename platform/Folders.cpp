#include "platform/Folders.h"

#include "platform/Errors.h"

namespace {
QString& Folder() {
  static QString folder;
  return folder;
}
}  // namespace

QString ProgramFolder() { return Folder(); }

void SetProgramFolder(const QString& folder) {
  Folder() = folder.endsWith('/') ? folder : folder + '/';
}

QString ProgramPath(const char* folderUtf8) {
  return ProgramFolder() + QString::fromUtf8(folderUtf8) + '/';
}

bool IsUnsafeNamePiece(const AnsiString& piece) {
  const QString text = FromAnsi(piece);
  if (text == "." || text == "..") return true;
  for (QChar c : text)
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return true;
  return false;
}

QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<AnsiString> outsidePieces, FileUse use) {
  const QString path = ProgramPath(folderUtf8) + FromAnsi(fileName);
  for (const AnsiString& piece : outsidePieces) {
    if (!IsUnsafeNamePiece(piece)) continue;
    if (use == FileUse::Write) throw EFCreateError(path);
    throw EFOpenError(path);
  }
  return path;
}
