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

namespace {
bool IsUnsafeName(const QString& text) {
  if (text == "." || text == "..") return true;
  for (QChar c : text)
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return true;
  return false;
}
}  // namespace

bool IsUnsafeNamePiece(const AnsiString& piece) { return IsUnsafeName(FromAnsi(piece)); }

QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<AnsiString> outsidePieces, FileUse use) {
  const QString name = FromAnsi(fileName);
  const QString path = ProgramPath(folderUtf8) + name;
  // The whole name is judged too, as it goes into the path: a piece that
  // ends in a lead byte pairs it with the first byte of what follows, so
  // the name can hold a character that no piece holds on its own.
  bool unsafe = IsUnsafeName(name);
  for (const AnsiString& piece : outsidePieces) unsafe = unsafe || IsUnsafeNamePiece(piece);
  if (!unsafe) return path;
  if (use == FileUse::Write) throw EFCreateError(path);
  throw EFOpenError(path);
}
