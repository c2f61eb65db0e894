// Loading and showing the progress window over a year of results: 5,000
// results files of five children (1,000 each), written once through the
// program's own results writer.
#include "SchoolYear.h"
#include "progress/ProgressWindow.h"
#include "progress/ResultsFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kChildren = 5;
constexpr int kFilesPerChild = 1000;

const QString& YearFolder() {
  static QTemporaryDir dir;
  static const bool written = [] {
    const char* const names[kChildren] = {"さくら", "たろう", "はなこ", "けんた", "ゆい"};
    for (int c = 0; c < kChildren; ++c)
      WriteSchoolYear(dir.path(), {QString::fromUtf8(names[c]), kFilesPerChild, unsigned(c + 1), false});
    return true;
  }();
  (void)written;
  static const QString path = dir.path();
  return path;
}

struct SilentDialogs : IDialogs {
  void ShowMessage(const QString&) override {}
  void ShowError(const QString&) override {}
  bool AskYesNo(const QString&, const QString&) override { return false; }
  Answer AskYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
  bool OpenFile(const QString&, const QString&, QString&) override { return false; }
};

// Reading and sorting every file, nothing shown.
void BM_ReadResultsFolder(benchmark::State& state) {
  const QString folder = YearFolder();
  for (auto _ : state) {
    const progress::ResultsLibrary library = progress::ReadResultsFolder(folder);
    benchmark::DoNotOptimize(library.filesByChild.size());
  }
  state.counters["files"] = kChildren * kFilesPerChild;
}
BENCHMARK(BM_ReadResultsFolder)->Unit(benchmark::kMillisecond);

// What the teacher waits for: the window reads all 5,000 files (on a worker
// thread, the window showing meanwhile), builds one child's table, chart
// and suggestions, and is painted on screen.
void BM_OpenProgressWindow(benchmark::State& state) {
  const QString folder = YearFolder();
  SilentDialogs dialogs;
  for (auto _ : state) {
    progress::ProgressWindow window(folder, QStringLiteral("さくら"), dialogs);
    window.show();
    // The files are read on a worker thread; the window fills in once read.
    while (window.IsReading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window.repaint();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.Progress().answers.size());
  }
  state.counters["files"] = kChildren * kFilesPerChild;
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond);

}  // namespace
