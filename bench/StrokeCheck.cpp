// The stroke check of a 20-stroke kanji (議): a whole writing, one with two
// strokes swapped, one reversed and one left out, and the writing in
// progress judged at each of its pen-ups (/k: after k strokes), written
// correctly so far or with its newest stroke written ahead of its turn.
// The check runs at every pen-up, so it must finish well within a frame
// (goal: under 2 ms). The form the strokes make is judged too, with the
// kanji's parts, as the window judges it.
#include "BenchWriting.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/LookAlikeList.h"
#include "strokecheck/core/StrokeCheck.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace strokecheck;

namespace {

const std::vector<Polyline>& Model() {
  static const std::vector<Polyline> strokes = ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/議.txt"));
  return strokes;
}

// The form judged too, with the kanji's parts from the dictionary, as the
// window judges it.
const FormOptions& Form() {
  static const FormOptions form{
      true, SegmentsFromDictionaryFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/KDic.txt"), QStringLiteral("議")),
      LookAlikesOf(QStringLiteral(KANJI_SOURCE_DIR "/traces"), QStringLiteral("議"))};
  return form;
}

void Check(benchmark::State& state, const std::vector<Polyline>& written, Stage stage = Stage::Complete) {
  const Writing modelWriting{Model(), kModelFileBoxWidth};
  const Writing writing{written, 384};
  for (auto _ : state) benchmark::DoNotOptimize(CheckWriting(modelWriting, writing, stage, Form()));
}

void WholeWriting(benchmark::State& state) { Check(state, BenchChildWriting(Model())); }

void WritingWithMistakes(benchmark::State& state) {
  std::vector<Polyline> strokes = Model();
  std::swap(strokes[3], strokes[4]);
  strokes[10] = Reversed(strokes[10]);
  strokes.erase(strokes.begin() + 15);
  Check(state, BenchChildWriting(strokes));
}

void InProgressCorrect(benchmark::State& state) {
  std::vector<Polyline> strokes = Model();
  strokes.resize(size_t(state.range(0)));
  Check(state, BenchChildWriting(strokes), Stage::InProgress);
}

void InProgressStrokeWrittenAhead(benchmark::State& state) {
  const auto k = size_t(state.range(0));
  std::vector<Polyline> strokes = Model();
  std::swap(strokes[k - 1], strokes[k]);
  strokes.resize(k);
  Check(state, BenchChildWriting(strokes), Stage::InProgress);
}

}  // namespace

BENCHMARK(WholeWriting)->Unit(benchmark::kMicrosecond);
BENCHMARK(WritingWithMistakes)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProgressCorrect)->DenseRange(1, 19)->Unit(benchmark::kMicrosecond);
BENCHMARK(InProgressStrokeWrittenAhead)->DenseRange(1, 19)->Unit(benchmark::kMicrosecond);
