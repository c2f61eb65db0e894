// Drawing a model in the model box with the real pauses: the wall time of a
// drawing against the sum of the pauses it asks for, which is as fast as
// the drawing can physically be. The ratio shows what the drawing work and
// the repaints that make the line grow on screen add on top.
#include "app/TForm1.h"
#include "platform/Convert.h"
#include "platform/Folders.h"
#include "platform/QtSeams.h"
#include "platform/StringList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>

namespace {

// Nothing may wait for a teacher here: dialogs answer at once.
struct SilentDialogs : IDialogs {
  void ShowMessage(const QString&) override {}
  void ShowError(const QString&) override {}
  bool AskYesNo(const QString&, const QString&) override { return false; }
  Answer AskYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
  bool OpenFile(const QString&, const QString&, QString&) override { return false; }
};

// Real pauses (or none), counting what was asked for.
struct CountingPacer : IPacer {
  QtPacer real;
  bool wait = true;
  long long requestedMs = 0;
  std::vector<int> requested;
  void Sleep(int ms) override {
    requestedMs += ms;
    requested.push_back(ms);
    if (wait) real.Sleep(ms);
  }
  void ProcessMessages() override { real.ProcessMessages(); }
};

// A kanji of ten strokes of 45 points each, written slowly at the ends of
// each stroke and fast in its middle, in the model files' units.
std::vector<AnsiString> SyntheticModel() {
  std::vector<AnsiString> lines{Ansi("画数"), "10", Ansi("点数")};
  for (int s = 0; s < 10; ++s) {
    lines.push_back("45");
    const double angle = s * 0.7;
    double x = 40 + 18 * s, y = 30 + 7 * s;
    for (int j = 0; j < 45; ++j) {
      lines.push_back(IntToStr(int(x * 15)));
      lines.push_back(IntToStr(int(y * 15)));
      const double step = 1 + 4 * std::sin(M_PI * j / 44);  // model pixels
      x = std::clamp(x + step * std::cos(angle), 0.0, 259.0);
      y = std::clamp(y + step * std::sin(angle + 1), 0.0, 259.0);
    }
  }
  return lines;
}

// Made in each benchmark, so that its window is gone before the
// application object.
class Bench {
 public:
  Bench() {
    QDir(home_.path()).mkpath(QStringLiteral("traces"));
    SetProgramFolder(home_.path());
    // A shipped model when the repository has one, else the synthetic one.
    const QString shipped = QString::fromUtf8(KANJI_SOURCE_DIR "/traces/書.txt");
    const QString target = home_.path() + QStringLiteral("/traces/書.txt");
    if (QFile::exists(shipped)) {
      QFile::copy(shipped, target);
      source = "shipped 書";
    } else {
      TStringList lines;
      for (const AnsiString& line : SyntheticModel()) lines.Add(line);
      lines.SaveToFile(target);
      source = "synthetic, 10 strokes of 45 points";
    }
    form = std::make_unique<TForm1>(platform);
    form->resize(900, 600);
    form->show();
    QApplication::processEvents();
    form->PN->setGeometry(20, 20, 384, 384);
    form->PN->show();
    form->WriteBox->setGeometry(440, 20, 384, 384);
    form->WriteBox->show();
    QApplication::processEvents();
    form->QuestionAid[0] = Ansi("書");
    form->QuestionModelFrom[0] = 1;
    form->QuestionModelTo[0] = 11;
    form->LoadModel(Ansi("書"), form->PB->width());
    form->QuestionModelTo[0] = form->ModelStrokeCount + 1;
  }
  void Draw() {
    form->DrawStrokeRange(*form->PB->Canvas(), form->ModelX, form->ModelY, form->ModelStrokeCount,
                          form->ModelPointCount, 1, form->ModelStrokeCount + 1);
  }

  QTemporaryDir home_;
  SilentDialogs dialogs;
  CountingPacer pacer;
  QtClock clock;
  Platform platform{dialogs, pacer, clock};
  std::unique_ptr<TForm1> form;
  const char* source = "";
};

void BM_ModelDrawingRealPauses(benchmark::State& state) {
  Bench bench;
  bench.pacer.wait = true;
  double wallMs = 0, pauseMs = 0;
  for (auto _ : state) {
    bench.pacer.requestedMs = 0;
    QElapsedTimer timer;
    timer.start();
    bench.Draw();
    wallMs += double(timer.nsecsElapsed()) / 1e6;
    pauseMs += double(bench.pacer.requestedMs);
  }
  state.counters["wall_ms"] = wallMs / double(state.iterations());
  state.counters["pauses_ms"] = pauseMs / double(state.iterations());
  state.counters["ratio"] = wallMs / pauseMs;
  state.SetLabel(bench.source);
}
BENCHMARK(BM_ModelDrawingRealPauses)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same drawing with every pause skipped: the drawing work and the
// repaints alone.
void BM_ModelDrawingWorkOnly(benchmark::State& state) {
  Bench bench;
  bench.pacer.wait = false;
  for (auto _ : state) bench.Draw();
  state.SetLabel(bench.source);
}
BENCHMARK(BM_ModelDrawingWorkOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same pauses with no drawing at all: what the pause itself adds to
// the time asked for.
void BM_PausesAlone(benchmark::State& state) {
  Bench bench;
  bench.pacer.wait = false;
  bench.Draw();
  const std::vector<int> pauses = bench.pacer.requested;
  double wallMs = 0, pauseMs = 0;
  QtPacer pacer;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (int ms : pauses) pacer.Sleep(ms);
    wallMs += double(timer.nsecsElapsed()) / 1e6;
    pauseMs += double(bench.pacer.requestedMs);
  }
  state.counters["pauses"] = double(pauses.size());
  state.counters["ratio"] = wallMs / pauseMs;
}
BENCHMARK(BM_PausesAlone)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// One piece of line on the model box, shown on screen at once or not.
void BM_LinePiece(benchmark::State& state) {
  Bench bench;
  TCanvas& canvas = *bench.form->PB->Canvas();
  canvas.Pen.Width = 7;
  const bool flush = state.range(0) != 0;
  int i = 0;
  for (auto _ : state) {
    canvas.MoveTo(100 + i % 50, 100);
    canvas.LineTo(105 + i % 50, 104);
    if (flush) canvas.Flush();
    ++i;
  }
  QApplication::processEvents();
}
BENCHMARK(BM_LinePiece)->ArgName("flush")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
