/*
 * Builds a throw-away program folder with traces, data and 結果 subfolders. The constructor points
 * the program folder at it, and the destructor clears that setting again. Path joins each relative
 * name onto the temporary directory, and the file helpers all go through it. The source-folder
 * helpers read from the directory compiled in as KANJI_SOURCE_DIR.
 */
#include "support/TempHome.h"

#include "platform/Folders.h"
#include "platform/StringList.h"

#include <QDir>
#include <QFile>

QString SourcePath(const QString& relative) {
  return QString::fromUtf8(KANJI_SOURCE_DIR) + '/' + relative;
}

QByteArray SourceBytes(const QString& relative) {
  QFile file(SourcePath(relative));
  // A missing or unreadable file gives empty bytes, not an error.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray AsNotepadUtf8(const QByteArray& cp932) {
  // Decodes the CP932 bytes through the program's ANSI conversion, turns CR LF into LF, then
  // encodes as UTF-8; toUtf8 adds no byte-order mark.
  QString text = FromAnsi(AnsiString(cp932.constData(), size_t(cp932.size())));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.toUtf8();
}

TempHome::TempHome(bool withShippedTraces) {
  QDir root(dir_.path());
  root.mkdir(QStringLiteral("traces"));
  root.mkdir(QStringLiteral("data"));
  root.mkdir(QStringLiteral("結果"));
  SetProgramFolder(dir_.path());
  if (!withShippedTraces) return;
  QDir shipped(SourcePath(QStringLiteral("traces")));
  // Copies every plain file; QFile::copy does not overwrite, so a name already present is kept.
  for (const QString& name : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(name), root.filePath(QStringLiteral("traces/") + name));
}

void TempHome::CopyStartupFiles() const {
  for (const char* name : {"小学校漢字.csv", "KDic.txt"}) {
    const QString file = QStringLiteral("traces/") + QString::fromUtf8(name);
    QFile::copy(SourcePath(file), Path(file));
  }
}

// Leaves no program folder pointing into the temporary directory that QTemporaryDir deletes.
TempHome::~TempHome() { SetProgramFolder(QString()); }

QString TempHome::Path(const QString& relative) const { return dir_.path() + '/' + relative; }

void TempHome::Write(const QString& relative, const QByteArray& bytes) const {
  QFile file(Path(relative));
  // A file that cannot be opened is silently skipped; WriteOnly truncates an existing one.
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void TempHome::WriteLines(const QString& relative, const std::vector<AnsiString>& lines) const {
  Write(relative, JoinFileText(lines));
}

QByteArray TempHome::Read(const QString& relative) const {
  QFile file(Path(relative));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool TempHome::Exists(const QString& relative) const { return QFileInfo::exists(Path(relative)); }

QStringList TempHome::Files(const QString& folder) const {
  return QDir(Path(folder)).entryList(QDir::Files, QDir::Name);
}

void TempHome::Remove(const QString& relative) const {
  QFileInfo info(Path(relative));
  if (info.isDir())
    QDir(info.filePath()).removeRecursively();
  else
    QFile::remove(info.filePath());
}
