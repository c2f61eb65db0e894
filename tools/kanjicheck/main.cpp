// kanjicheck MODEL_TRACE WRITTEN_TRACE [--box-width W] [--in-progress]
//            [--order-only] [--segments ENDS [--words WORDS]]
//
// Checks a written stroke trace (a handwriting record, in box pixels)
// against a model trace (traces/<kanji>.txt) and prints the verdict as
// JSON on standard output, exit status 0 (the fields: --help). W is the
// width in pixels of the box the writing was made in, when known: a finite
// number, at least 1. --in-progress judges the strokes so far of a writing
// not yet finished (nothing missing yet, no stroke count). The form the
// strokes make is judged too, unless --order-only; the kanji's parts are
// those of --segments (the last stroke of each, 2,6) and --words
// (にんべん,き), else those of the segment dictionary beside the model
// trace (KDic.txt, the entry of the kanji the trace is named by). The
// finished writing is compared with that kanji's look-alikes too, those of
// the list beside the model trace (LookAlikes.txt) with their traces from
// there. A file that cannot be read, or wrong arguments, give a message on
// standard error and exit status 2.
#include "platform/Errors.h"
#include "platform/ProcessEnd.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/LookAlikeList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

const char kUsage[] =
    "usage: kanjicheck MODEL_TRACE WRITTEN_TRACE [--box-width W] [--in-progress] [--order-only]\n"
    "                  [--segments ENDS [--words WORDS]]";

const char kHelp[] =
    "Checks a written stroke trace against a model trace; prints the verdict as JSON.\n"
    "\n"
    "  --box-width W     width in pixels of the square written in (a number of at least 1)\n"
    "  --in-progress     judge the strokes so far of a writing not yet finished\n"
    "  --order-only      judge order, direction and count only, not the form\n"
    "  --segments ENDS   the kanji's parts: the last stroke of each, e.g. 2,6\n"
    "  --words WORDS     a word naming each part, e.g. にんべん,き\n"
    "Without --segments the parts are those of the segment dictionary KDic.txt\n"
    "beside the model trace, for the kanji the trace is named by. Unless --order-only,\n"
    "a finished writing is compared with that kanji's look-alikes too: those of the\n"
    "list LookAlikes.txt beside the model trace, with their traces from there.\n"
    "\n"
    "JSON fields:\n"
    "  model_strokes, written_strokes   stroke counts\n"
    "  written      per written stroke: number, model (the model strokes it stands for),\n"
    "               order, direction, shape (ok or wrong/reversed/off), distance\n"
    "  missing      model strokes not written; extra: written strokes of no model stroke\n"
    "  split        [model stroke, [written strokes]] for a stroke written in pieces\n"
    "  form_judged  whether the form the strokes make was judged (only when the strokes\n"
    "               are right in order, direction and count)\n"
    "  form         the form findings, each:\n"
    "    kind       length | end | contact | stroke_place | part_place | part_size | part_mirrored\n"
    "               | looks_like (the writing is another kanji of the same strokes)\n"
    "    strokes    model stroke numbers: the stroke judged, then the one it is judged\n"
    "               against (length, end, contact); the stroke (stroke_place); the\n"
    "               part's strokes (part kinds); the strokes standing as the other\n"
    "               kanji's (looks_like)\n"
    "    end        (end) start or end: which end of the first stroke\n"
    "    part, word (part kinds) the part's number from 1 and its word\n"
    "    kanji      (looks_like) the other kanji, the one the writing lies nearer\n"
    "    model      what the model has: longer, sticks_out, stops, crosses, touches,\n"
    "               apart, placed, sized, as_model, model_kanji\n"
    "    written    what was written: not_longer, sticks_out, stops, touches, apart,\n"
    "               moved, larger, smaller, mirrored, other_kanji\n"
    "    model_measure, written_measure   the measure behind it (widths of the model's\n"
    "               square; length: the longer stroke's length over the other's; part\n"
    "               size: the written size over the model's; looks_like: the strokes'\n"
    "               mean squared distance from the model's and from the other kanji's;\n"
    "               so too for a part kind with \"by\": \"look_alike\")\n"
    "    by         (part kinds) look_alike when the whole writing lies nearer the\n"
    "               model with that part mirrored or moved than the model\n"
    "  messages     the findings in Japanese, as the stroke check window shows them\n"
    "Exit status: 0 when the check ran, 2 for a file that cannot be read or wrong arguments.\n";

// The segment ends of --segments: whole numbers, each above the one before.
bool ParseEnds(const QString& text, std::vector<int>& ends) {
  for (const QString& field : text.split(QLatin1Char(','))) {
    bool ok = false;
    const int end = field.trimmed().toInt(&ok);
    if (!ok || end < 1 || (!ends.empty() && end <= ends.back())) return false;
    ends.push_back(end);
  }
  return !ends.empty();
}

}  // namespace

static int RunCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QStringList files;
  double boxWidth = 0;
  Stage stage = Stage::Complete;
  FormOptions form;
  bool segmentsGiven = false, wordsGiven = false;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--box-width")) {
      bool ok = false;
      if (i + 1 < args.size()) boxWidth = args[++i].toDouble(&ok);
      if (!ok || !std::isfinite(boxWidth) || boxWidth < 1)
        return Refuse(QStringLiteral("--box-width needs a width in pixels, a number of at least 1"));
    } else if (args[i] == QLatin1String("--in-progress")) {
      stage = Stage::InProgress;
    } else if (args[i] == QLatin1String("--order-only")) {
      form.judged = false;
    } else if (args[i] == QLatin1String("--segments")) {
      if (i + 1 >= args.size() || !ParseEnds(args[++i], form.segments.ends))
        return Refuse(QStringLiteral("--segments needs the last stroke of each part, rising, as in 2,6"));
      segmentsGiven = true;
    } else if (args[i] == QLatin1String("--words")) {
      if (i + 1 >= args.size()) return Refuse(QStringLiteral("--words needs a word for each part, as in にんべん,き"));
      form.segments.words = args[++i].split(QLatin1Char(','));
      wordsGiven = true;
    } else if (args[i] == QLatin1String("--help")) {
      std::fputs(kUsage, stdout);
      std::fputs("\n\n", stdout);
      std::fputs(kHelp, stdout);
      return 0;
    } else {
      files << args[i];
    }
  }
  if (files.size() != 2) return Refuse(QString::fromUtf8(kUsage));
  if (wordsGiven && !segmentsGiven) return Refuse(QStringLiteral("--words needs --segments"));
  if (wordsGiven && form.segments.words.size() != qsizetype(form.segments.ends.size()))
    return Refuse(QStringLiteral("--words needs as many words as --segments has parts"));

  Writing model{{}, kModelFileBoxWidth};
  Writing written{{}, boxWidth};
  for (int i = 0; i < 2; ++i) {
    try {
      (i == 0 ? model : written).strokes = ReadTraceFile(files[i]);
    } catch (const EPlatformError& error) {
      return Refuse(QStringLiteral("cannot read %1: %2").arg(files[i], error.Message()));
    }
  }
  const QFileInfo modelFile(files[0]);
  if (!segmentsGiven && form.judged) {
    // The dictionary beside the model trace, when there is one.
    const QString dictionary = modelFile.dir().filePath(QStringLiteral("KDic.txt"));
    if (QFileInfo::exists(dictionary)) {
      try {
        form.segments = SegmentsFromDictionaryFile(dictionary, modelFile.completeBaseName());
      } catch (const EPlatformError& error) {
        return Refuse(QStringLiteral("cannot read %1: %2").arg(dictionary, error.Message()));
      }
    }
  }
  if (form.judged) {
    // The look-alikes listed beside the model trace, when there is a list.
    try {
      form.lookAlikes = LookAlikesOf(modelFile.path(), modelFile.completeBaseName());
    } catch (const EPlatformError& error) {
      return Refuse(QStringLiteral("cannot read the look-alikes of %1 (%2 and the traces it lists): %3")
                        .arg(modelFile.completeBaseName(), modelFile.dir().filePath(QString::fromLatin1(kLookAlikeFileName)),
                             error.Message()));
    }
  }
  const QByteArray json = ToJson(CheckWriting(model, written, stage, form));
#ifdef Q_OS_WIN
  // The same bytes as on Linux: no CR before each LF from text mode.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
  return 0;
}

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
