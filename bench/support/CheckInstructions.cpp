// check_instructions [KANJI]: the instructions of the stroke check at each
// pen-up, counted by callgrind, of the kanji (議, 20 strokes, by default)
// written as the benchmarks write it (BenchWriting.h), judged as the window
// judges it: with its
// parts and look-alikes, each check after the check of the pen-up before
// (what is made once per model is made by then). Run it as
//   valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=/tmp/check.%p \
//            build/bench/check_instructions
// and read each part's "Collected" total with callgrind_annotate; without
// valgrind it only runs the checks.
#include "BenchWriting.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/LookAlikeList.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QCoreApplication>
#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace strokecheck;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString kanji = argc > 1 ? QString::fromUtf8(argv[1]) : QStringLiteral("議");
  const QString traces = QStringLiteral(KANJI_SOURCE_DIR "/traces");
  const std::vector<Polyline> model = ReadTraceFile(traces + QStringLiteral("/") + kanji + QStringLiteral(".txt"));
  FormOptions form{true, SegmentsFromDictionaryFile(traces + QStringLiteral("/KDic.txt"), kanji),
                   LookAlikesOf(traces, kanji)};
  const Writing modelWriting{model, kModelFileBoxWidth};
  const std::vector<Polyline> written = BenchChildWriting(model);
  for (size_t k = 1; k <= model.size(); ++k) {
    const Writing before{std::vector<Polyline>(written.begin(), written.begin() + std::ptrdiff_t(k - 1)), 384};
    const Writing now{std::vector<Polyline>(written.begin(), written.begin() + std::ptrdiff_t(k)), 384};
    const Stage stage = k < model.size() ? Stage::InProgress : Stage::Complete;
    if (k > 1) CheckWriting(modelWriting, before, Stage::InProgress, form);
    CALLGRIND_START_INSTRUMENTATION;
    const StrokeCheck check = CheckWriting(modelWriting, now, stage, form);
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(QStringLiteral("pen-up %1").arg(k).toUtf8().constData());
    std::printf("pen-up %zu: %lld findings\n", k, static_cast<long long>(check.form.size()));
  }
  return 0;
}
