// kanjilookalikes TRACES_FOLDER [OUTPUT]
//
// Writes the list of kanji that look alike (LookAlikes.txt: for each model
// trace <kanji>.txt in the folder, the kanji of as many strokes, each of
// the same kind in the same order) into OUTPUT, by default LookAlikes.txt
// in the folder itself. Run it after the model traces change. A trace that
// cannot be read, or a list that cannot be written, gives a message on
// standard error and exit status 2.
#include "platform/Errors.h"
#include "platform/ProcessEnd.h"
#include "platform/StringList.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/LookAlikeList.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace strokecheck;

namespace {

int Refuse(const QString& message) {
  std::fprintf(stderr, "kanjilookalikes: %s\n", message.toUtf8().constData());
  return 2;
}

int RunCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2 || args.size() > 3 || args[1].startsWith(QLatin1Char('-')))
    return Refuse(QStringLiteral("usage: kanjilookalikes TRACES_FOLDER [OUTPUT]"));
  const QDir folder(args[1]);
  if (!folder.exists()) return Refuse(QStringLiteral("no folder %1").arg(args[1]));
  std::map<QString, std::vector<Polyline>> models;
  for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    const QString kanji = QFileInfo(name).completeBaseName();
    // Model traces are named by their one kanji.
    if (kanji.size() != 1) continue;
    try {
      models[kanji] = InWidthsOfItsSquare({ReadTraceFile(folder.filePath(name)), kModelFileBoxWidth});
    } catch (const EPlatformError& error) {
      return Refuse(QStringLiteral("cannot read %1: %2").arg(folder.filePath(name), error.Message()));
    }
  }
  TStringList list;
  for (const QString& line : LookAlikeLines(models)) list.Add(ToAnsi(line));
  const QString output = args.size() == 3 ? args[2] : folder.filePath(QString::fromLatin1(kLookAlikeFileName));
  try {
    list.SaveToFile(output);
  } catch (const EPlatformError& error) {
    return Refuse(QStringLiteral("cannot write %1: %2").arg(output, error.Message()));
  }
  std::printf("%d kanji with look-alikes written to %s\n", list.Count(), output.toUtf8().constData());
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
