#include "platform/Folders.h"

#include "platform/Errors.h"

#include <QDir>

namespace {
ProgramFolders& Folders() {
  static ProgramFolders folders;
  return folders;
}

QString WithSlash(const QString& folder) {
  return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}
}  // namespace

QString ProgramFolder() { return Folders().home; }

void SetProgramFolder(const QString& folder) {
  if (folder.isEmpty()) {
    Folders() = {};
    return;
  }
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

QString ShownFileName(const QString& path) {
  const QString clean = QDir::cleanPath(path);
  const ProgramFolders& folders = Folders();
  // The installed home keeps traces apart from data and 結果, so each folder
  // is named by itself; the home catches anything else inside it.
  const std::pair<QString, QString> named[] = {{folders.traces, QStringLiteral("traces/")},
                                               {folders.data, QStringLiteral("data/")},
                                               {folders.results, QStringLiteral("結果/")},
                                               {folders.home, QString()}};
  for (const auto& [folder, shownAs] : named)
    if (!folder.isEmpty() && clean.startsWith(folder)) return shownAs + clean.mid(folder.size());
  return QDir::toNativeSeparators(clean);
}

namespace {

bool IsPathCharacter(QChar c) {
#ifdef Q_OS_WIN
  // On Windows' disks "a:b" names a hidden stream "b" of the file "a": the
  // bytes would go there, out of sight, under a name nobody looks for.
  if (c == ':') return true;
#endif
  return c == '/' || c == '\\';
}
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

bool IsUnsafeName(const QString& text) {
  if (text == "." || text == "..") return true;
  for (QChar c : text)
    if (IsPathCharacter(c) || IsControl(c)) return true;
  return false;
}

// Why the piece cannot stand in a file name ("" when it can), with the
// piece itself written so that it can be read in a message box.
QString Refusal(const QString& what, const QString& text) {
  if (text == "." || text == "..")
    return QStringLiteral("%1「%2」は、ファイル名には使えません。").arg(what, text);
  QString shown;
  QChar pathCharacter;
  bool control = false;
  for (QChar c : text) {
    if (IsPathCharacter(c) && pathCharacter.isNull()) pathCharacter = c;
    control = control || IsControl(c);
    shown += IsControl(c) ? QChar('?') : c;
  }
  if (!pathCharacter.isNull())
    return QStringLiteral("%1「%2」には、ファイル名に使えない文字「%3」が含まれています。")
        .arg(what, shown, pathCharacter);
  if (control)
    return QStringLiteral("%1「%2」には、ファイル名に使えない制御文字（タブや改行など）が含まれています。")
        .arg(what, shown);
  return QString();
}

[[noreturn]] void Refuse(const QString& why, FileUse use) {
  const RefusedFileName refused{why};
  if (use == FileUse::Write) throw EFCreateError(refused);
  throw EFOpenError(refused);
}

}  // namespace

bool IsUnsafeNamePiece(const AnsiString& piece) { return IsUnsafeName(FromAnsi(piece)); }

void RefuseUnsafePiece(const OutsidePiece& piece, FileUse use) {
  const QString text = FromAnsi(piece.text);
  if (IsUnsafeName(text)) Refuse(Refusal(QString::fromUtf8(piece.whatUtf8), text), use);
}

QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<OutsidePiece> outsidePieces, FileUse use) {
  for (const OutsidePiece& piece : outsidePieces) RefuseUnsafePiece(piece, use);
  // The name is judged as a whole too, as it goes into the path: a piece
  // that ends in a lead byte pairs it with the first byte of what follows,
  // so the name can hold a character that no piece holds on its own.
  const QString name = FromAnsi(fileName);
  if (IsUnsafeName(name)) Refuse(Refusal(QStringLiteral("ファイル名"), name), use);
  return ProgramPath(folderUtf8) + name;
}
