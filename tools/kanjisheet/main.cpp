// kanjisheet REGISTRATION_FILE OUT.pdf [--kanji 休,花] [--quiz] [--hint] [--traces DIR]
//
// Makes the practice sheets of a registration file as a PDF (A4
// portrait), as the program's 練習プリント button prints them: one half page
// per kanji, with --quiz the reading quiz and its answers after them,
// with --hint the first segment word beside each reading of the quiz.
// --kanji takes only the kanji named, in that order. The model traces come
// from --traces, or else from the program's own traces folder.
//
// A registration file that cannot be read, a kanji without a model trace,
// an output that cannot be written or wrong arguments: a message on
// standard error naming the file, exit status 2, and no PDF left behind
// (the PDF is written to a temporary file renamed over OUT.pdf at the end).
#include "home/core/HomeRule.h"
#include "home/ProgramHome.h"
#include "platform/Errors.h"
#include "platform/ProcessEnd.h"
#include "platform/StringList.h"
#include "sheets/SheetPdf.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetSources.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

using namespace sheets;

namespace {

int Refuse(const QString& message) {
  std::fprintf(stderr, "kanjisheet: %s\n", message.toUtf8().constData());
  return 2;
}

const char kUsage[] = "usage: kanjisheet REGISTRATION_FILE OUT.pdf [--kanji 休,花] [--quiz] [--hint] [--traces DIR]";

QString DefaultTraces() {
  const home::HomeChoice home = home::ChooseHome(QCoreApplication::applicationDirPath(), home::DocumentsFolder(),
                                     [](const QString& path) { return QFileInfo(path).isDir(); });
  return home.folders.traces;
}

}  // namespace

static int RunCommand(int argc, char** argv) {
  // A command: it paints into a file and needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  QStringList files;
  QStringList wanted;
  QString traces;
  SheetOptions options;
  for (int i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--kanji") || arg == QLatin1String("--traces")) {
      if (i + 1 >= args.size()) return Refuse(QStringLiteral("%1 needs a value\n%2").arg(arg, QString::fromUtf8(kUsage)));
      const QString value = args[++i];
      if (arg == QLatin1String("--traces"))
        traces = value;
      else
        for (const QString& kanji : value.split(u',', Qt::SkipEmptyParts)) wanted << kanji.trimmed();
    } else if (arg == QLatin1String("--quiz")) {
      options.quiz = true;
    } else if (arg == QLatin1String("--hint")) {
      options.quiz = options.quizHints = true;
    } else if (arg.startsWith(QLatin1String("--"))) {
      return Refuse(QStringLiteral("unknown option %1\n%2").arg(arg, QString::fromUtf8(kUsage)));
    } else {
      files << arg;
    }
  }
  if (files.size() != 2) return Refuse(QString::fromUtf8(kUsage));
  const QString& registrationFile = files[0];
  const QString& output = files[1];
  if (traces.isEmpty()) traces = DefaultTraces();
  if (traces.isEmpty() || !QFileInfo(traces).isDir())
    return Refuse(QStringLiteral("no traces folder found%1; name one with --traces DIR")
                      .arg(traces.isEmpty() ? QString() : QStringLiteral(" at ") + traces));

  // The PDF replaces whatever stands at OUT.pdf: never the registration.
  if (QFileInfo(output).exists() && QFileInfo(output).canonicalFilePath() == QFileInfo(registrationFile).canonicalFilePath())
    return Refuse(QStringLiteral("the output %1 is the registration file itself").arg(output));

  RegistrationContent registration;
  try {
    TStringList lines;
    lines.LoadFromFile(registrationFile);
    registration = ReadRegistrationContent(lines);
  } catch (const EPlatformError& error) {
    return Refuse(QStringLiteral("cannot read the registration file %1: %2").arg(registrationFile, error.Message()));
  }
  std::vector<RegisteredKanji> chosen = registration.kanji;
  if (!wanted.isEmpty()) {
    QStringList missing;
    chosen = ChooseKanji(registration.kanji, wanted, missing);
    if (!missing.isEmpty())
      return Refuse(QStringLiteral("the registration file %1 does not hold %2").arg(registrationFile, missing.join(u',')));
  }
  if (chosen.empty()) return Refuse(QStringLiteral("the registration file %1 holds no kanji").arg(registrationFile));

  std::vector<SheetKanji> kanji;
  for (const RegisteredKanji& k : chosen) {
    try {
      kanji.push_back(WithModel(k, traces));
    } catch (const EPlatformError& error) {
      return Refuse(QStringLiteral("no model trace for %1 (%2): %3")
                        .arg(k.kanji, QDir(traces).filePath(k.kanji + QStringLiteral(".txt")), error.Message()));
    }
  }

  TRandom random;
  random.Seed(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()));
  const SheetDocument document =
      MakeSheetDocument(registration.childName, QDate::currentDate(), std::move(kanji), options, random);
  if (!WriteSheetsPdf(output, document)) return Refuse(QStringLiteral("cannot write %1").arg(output));
  return 0;
}

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
