#pragma once
// A throw-away program folder with traces, data and 結果, set as the
// program's folder for as long as it lives.
#include "platform/Ansi.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

class TempHome {
 public:
  // withShippedTraces: copy the repository's catalogue, dictionary and
  // model traces into traces/.
  explicit TempHome(bool withShippedTraces = false);
  ~TempHome();

  // Copies only the shipped catalogue and dictionary, which start-up loads;
  // much cheaper than all the model traces.
  void CopyStartupFiles() const;

  QString Path(const QString& relative) const;  // e.g. Path("結果/x.txt")
  void Write(const QString& relative, const QByteArray& bytes) const;
  // Writes CP932 lines ended by CR LF.
  void WriteLines(const QString& relative, const std::vector<AnsiString>& lines) const;
  QByteArray Read(const QString& relative) const;
  bool Exists(const QString& relative) const;
  QStringList Files(const QString& folder) const;  // names in a folder, sorted
  void Remove(const QString& relative) const;       // a file or a whole folder

 private:
  QTemporaryDir dir_;
};

// The repository's source folder (for fixtures and shipped data).
QString SourcePath(const QString& relative);
// The bytes of a file in the source folder.
QByteArray SourceBytes(const QString& relative);

// CP932 file bytes as another editor saves them again by default (Windows
// Notepad): UTF-8 without a byte-order mark, LF line ends.
QByteArray AsNotepadUtf8(const QByteArray& cp932);
