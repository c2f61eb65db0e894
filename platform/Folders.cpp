#include "platform/Folders.h"

#include "platform/Errors.h"

#include <QDir>

namespace {
QString& Folder() {
  static QString folder;
  return folder;
}
}  // namespace

QString ProgramFolder() { return Folder(); }

void SetProgramFolder(const QString& folder) {
  Folder() = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString ProgramPath(const char* folderUtf8) {
  return ProgramFolder() + QString::fromUtf8(folderUtf8) + '/';
}

QString ShownFileName(const QString& path) {
  const QString clean = QDir::cleanPath(path);
  for (const QString& home : {ProgramFolder()}) {
    if (!home.isEmpty() && clean.startsWith(home)) return clean.mid(home.size());
  }
  return QDir::toNativeSeparators(clean);
}

namespace {

bool IsPathCharacter(QChar c) { return c == '/' || c == '\\'; }
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

// Why the piece cannot stand in a file name ("" when it can), with the
// piece itself written so that it can be read in a message box.
QString Refusal(const OutsidePiece& piece) {
  const QString text = FromAnsi(piece.text);
  const QString what = QString::fromUtf8(piece.whatUtf8);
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

}  // namespace

bool IsUnsafeNamePiece(const AnsiString& piece) {
  const QString text = FromAnsi(piece);
  if (text == "." || text == "..") return true;
  for (QChar c : text)
    if (IsPathCharacter(c) || IsControl(c)) return true;
  return false;
}

void RefuseUnsafePiece(const OutsidePiece& piece, FileUse use) {
  if (!IsUnsafeNamePiece(piece.text)) return;
  const RefusedFileName refused{Refusal(piece)};
  if (use == FileUse::Write) throw EFCreateError(refused);
  throw EFOpenError(refused);
}

QString FileInFolder(const char* folderUtf8, const AnsiString& fileName,
                     std::initializer_list<OutsidePiece> outsidePieces, FileUse use) {
  for (const OutsidePiece& piece : outsidePieces) RefuseUnsafePiece(piece, use);
  return ProgramPath(folderUtf8) + FromAnsi(fileName);
}
