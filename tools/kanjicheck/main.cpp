// kanjicheck MODEL_TRACE WRITTEN_TRACE [--box-width W] [--in-progress]
//
// Checks a written stroke trace (a handwriting record, in box pixels)
// against a model trace (traces/<kanji>.txt) and prints the verdict as
// JSON on standard output, exit status 0. W is the width in pixels of the
// box the writing was made in, when known: a finite number, at least 1.
// --in-progress judges the strokes so far of a writing not yet finished
// (nothing missing yet, no stroke count). A file that cannot be read, or
// wrong arguments, give a message on standard error and exit status 2.
#include "platform/Errors.h"
#include "platform/ProcessEnd.h"
#include "strokecheck/core/CheckFiles.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using namespace strokecheck;

namespace {

int Refuse(const QString& message) {
  std::fprintf(stderr, "kanjicheck: %s\n", message.toUtf8().constData());
  return 2;
}

}  // namespace

static int RunCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QStringList files;
  double boxWidth = 0;
  Stage stage = Stage::Complete;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--box-width")) {
      bool ok = false;
      if (i + 1 < args.size()) boxWidth = args[++i].toDouble(&ok);
      if (!ok || !std::isfinite(boxWidth) || boxWidth < 1)
        return Refuse(QStringLiteral("--box-width needs a width in pixels, a number of at least 1"));
    } else if (args[i] == QLatin1String("--in-progress")) {
      stage = Stage::InProgress;
    } else {
      files << args[i];
    }
  }
  if (files.size() != 2)
    return Refuse(QStringLiteral("usage: kanjicheck MODEL_TRACE WRITTEN_TRACE [--box-width W] [--in-progress]"));

  Writing model{{}, kModelFileBoxWidth};
  Writing written{{}, boxWidth};
  for (int i = 0; i < 2; ++i) {
    try {
      (i == 0 ? model : written).strokes = ReadTraceFile(files[i]);
    } catch (const EPlatformError& error) {
      return Refuse(QStringLiteral("cannot read %1: %2").arg(files[i], error.Message()));
    }
  }
  const QByteArray json = ToJson(CheckWriting(model, written, stage));
#ifdef Q_OS_WIN
  // The same bytes as on Linux: no CR before each LF from text mode.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
  return 0;
}

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
