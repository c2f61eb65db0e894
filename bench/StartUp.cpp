// Start-up of the whole program against a bare Qt window: each run is a
// fresh process that ends as soon as its maximized window has painted once
// (the program with KANJILESSON_QUIT_WHEN_SHOWN set; its window holds the
// loaded catalogue and dictionary by then). Runs alternate between the two,
// so that both meet the same machine load. Reported: the median wall time
// of each, their ratio, the median of the ratios of the pairs, and the
// median peak memory of each.
//
// Run under a virtual X server to measure what a teacher waits for:
//   xvfb-run -a -s "-screen 0 1366x768x24" build/bench/bench_StartUp
// Without a DISPLAY both programs run on the offscreen platform.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double ms = 0;
  double peakMiB = 0;
};

// The environment of the children: the X server when there is one.
std::vector<std::string> ChildEnvironment(bool quitWhenShown) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("KANJILESSON_QUIT_WHEN_SHOWN=", 0) == 0) continue;
    env.push_back(entry);
  }
  const char* display = std::getenv("DISPLAY");
  env.push_back(display && *display ? "QT_QPA_PLATFORM=xcb" : "QT_QPA_PLATFORM=offscreen");
  if (quitWhenShown) env.push_back("KANJILESSON_QUIT_WHEN_SHOWN=1");
  return env;
}

Run RunToShownWindow(const std::string& program, const std::vector<std::string>& environment) {
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program in a home of its own with what start-up reads: the
// catalogue and the dictionary in traces, and the data and 結果 folders.
class ProgramHome {
 public:
  ProgramHome() {
    const QDir home(dir_.path());
    home.mkpath(QStringLiteral("traces"));
    home.mkpath(QStringLiteral("data"));
    home.mkpath(QStringLiteral("結果"));
    program_ = home.filePath(QStringLiteral("kanjilesson"));
    ok_ = QFile::copy(QString::fromUtf8(KANJI_PROGRAM), program_);
    for (const QString name : {QStringLiteral("小学校漢字.csv"), QStringLiteral("KDic.txt")})
      ok_ = ok_ && QFile::copy(QString::fromUtf8(KANJI_SOURCE_DIR "/traces/") + name,
                               home.filePath(QStringLiteral("traces/") + name));
  }
  bool Ok() const { return ok_; }
  std::string Program() const { return QFile::encodeName(program_).toStdString(); }

 private:
  QTemporaryDir dir_;
  QString program_;
  bool ok_ = false;
};

void StartUpToShownWindow(benchmark::State& state) {
  ProgramHome home;
  if (!home.Ok()) {
    state.SkipWithError("could not lay out the program's home");
    return;
  }
  const std::string program = home.Program();
  const std::string bare = KANJI_BARE_WINDOW;
  const auto programEnv = ChildEnvironment(true);
  const auto bareEnv = ChildEnvironment(false);
  // One unmeasured run of each fills the file system cache.
  RunToShownWindow(bare, bareEnv);
  RunToShownWindow(program, programEnv);

  std::vector<double> bareMs, programMs, bareMiB, programMiB, pairRatios;
  bool programFirst = false;
  for (auto _ : state) {
    Run b, p;
    if (programFirst) {
      p = RunToShownWindow(program, programEnv);
      b = RunToShownWindow(bare, bareEnv);
    } else {
      b = RunToShownWindow(bare, bareEnv);
      p = RunToShownWindow(program, programEnv);
    }
    programFirst = !programFirst;
    if (b.ms == 0 || p.ms == 0) {
      state.SkipWithError("a run did not end normally");
      return;
    }
    state.SetIterationTime(p.ms / 1000);
    bareMs.push_back(b.ms);
    programMs.push_back(p.ms);
    bareMiB.push_back(b.peakMiB);
    programMiB.push_back(p.peakMiB);
    pairRatios.push_back(p.ms / b.ms);
  }
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["program_ms"] = Median(programMs);
  state.counters["ratio"] = Median(programMs) / Median(bareMs);
  // Each pair ran back to back, so its ratio is the least touched by the
  // machine getting faster or slower during the benchmark.
  state.counters["pair_ratio"] = Median(pairRatios);
  state.counters["bare_MiB"] = Median(bareMiB);
  state.counters["program_MiB"] = Median(programMiB);
  const char* display = std::getenv("DISPLAY");
  state.SetLabel(display && *display ? "X server" : "offscreen");
}

BENCHMARK(StartUpToShownWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
