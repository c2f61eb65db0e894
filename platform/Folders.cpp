#include "platform/Folders.h"

#include "platform/Errors.h"

namespace {
ProgramFolders& Folders() {
  static ProgramFolders folders;
  return folders;
}

QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }
}  // namespace

QString ProgramFolder() { return Folders().home; }

void SetProgramFolder(const QString& folder) {
  const QString home = WithSlash(folder);
  Folders() = {home, home + QStringLiteral("traces/"), home + QStringLiteral("data/"),
               home + QStringLiteral("結果/")};
}

void SetProgramFolders(const ProgramFolders& folders) {
  Folders() = {WithSlash(folders.home), WithSlash(folders.traces), WithSlash(folders.data),
               WithSlash(folders.results)};
}

const ProgramFolders& CurrentProgramFolders() { return Folders(); }

QString ProgramPath(const char* folderUtf8) {
  const QString name = QString::fromUtf8(folderUtf8);
  if (name == QStringLiteral("traces")) return Folders().traces;
  if (name == QStringLiteral("data")) return Folders().data;
  if (name == QStringLiteral("結果")) return Folders().results;
  return ProgramFolder() + name + '/';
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
