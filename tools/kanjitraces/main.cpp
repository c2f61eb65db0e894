// kanjitraces: makes the program's model traces from the KanjiVG
// stroke-order drawings (https://kanjivg.tagaini.net, by Ulrich Apel,
// CC BY-SA 3.0; the traces are a work built on them, under the same
// licence), checks that the committed traces are what it makes, renders a
// trace with the model drawing's speed colours, and measures the traces.
//
//   kanjitraces convert <kanjivg-folder> <traces-folder>
//   kanjitraces check   <kanjivg-folder> <traces-folder>   (77: no drawings)
//   kanjitraces render  <trace.txt> <out.png> [panel-width=384]
//   kanjitraces stats   <kanjivg-folder> [panel-width=384]
#include "ModelPacing.h"
#include "Render.h"
#include "TraceMaker.h"
#include "platform/ProcessEnd.h"
#include "platform/StringList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Exit code of check when the drawings folder is missing, which tells a skipped check apart from a
// pass (0) or from differences (1).
constexpr int kSkipped = 77;

// Prints the usage lines and returns 2, the exit code for a command line that matches no command.
int Usage() {
  std::fprintf(stderr,
               "usage: kanjitraces convert <kanjivg-folder> <traces-folder>\n"
               "       kanjitraces check <kanjivg-folder> <traces-folder>\n"
               "       kanjitraces render <trace.txt> <out.png> [panel-width]\n"
               "       kanjitraces stats <kanjivg-folder> [panel-width]\n");
  return 2;
}

// Reads the optional width at args[index]: 384 when absent, otherwise an integer from 15 to 4000.
// Anything else throws, and RunCommand reports that with exit code 1.
int PanelWidth(const QStringList& args, int index) {
  if (args.size() <= index) return 384;
  bool ok = false;
  const int width = args[index].toInt(&ok);
  if (!ok || width < 15 || width > 4000) throw std::runtime_error("panel width must be 15..4000");
  return width;
}

// A drawing kept with its trace, since Convert needs the kanji and Stats needs the stroke types
// beside the points.
struct Made {
  KanjiDrawing drawing;
  std::vector<TraceStroke> trace;
};

// Every drawing of the folder made into a trace, in file-name order.
std::vector<Made> MakeAll(const QString& svgFolder) {
  std::vector<Made> made;
  for (const QString& name : DrawingFiles(svgFolder)) {
    KanjiDrawing drawing = ReadKanjiSvg(QDir(svgFolder).filePath(name));
    // MakeTrace throws on a stroke that is not one open path or that needs too many points, which
    // ends the run before any trace is written.
    std::vector<TraceStroke> trace = MakeTrace(drawing);
    made.push_back({std::move(drawing), std::move(trace)});
  }
  // An empty folder is an error here; Check skips only when the folder itself is missing.
  if (made.empty()) throw std::runtime_error(svgFolder.toStdString() + ": no drawings");
  return made;
}

// Writes each trace under its kanji's file name and returns the names in trace order.
// TraceFileName throws for a kanji outside code page 932, after the earlier traces are already
// written.
QStringList WriteAll(const std::vector<Made>& made, const QString& folder) {
  QStringList names;
  for (const Made& m : made) {
    TStringList list;
    for (const AnsiString& line : TraceLines(m.trace)) list.Add(line);
    const QString name = TraceFileName(m.drawing.kanji);
    list.SaveToFile(QDir(folder).filePath(name));
    names << name;
  }
  return names;
}

int Convert(const QString& svgFolder, const QString& outFolder) {
  if (!QDir().mkpath(outFolder)) throw std::runtime_error("cannot make " + outFolder.toStdString());
  const std::vector<Made> made = MakeAll(svgFolder);
  const QStringList names = WriteAll(made, outFolder);
  std::printf("%lld model traces written to %s\n", static_cast<long long>(names.size()),
              qPrintable(outFolder));
  // Kanji over kMaxStrokes are still written; they are only listed, each as "kanji (strokes)".
  QStringList over;
  for (const Made& m : made)
    if (StrokesOverCapacity(m.trace)) over << QString("%1 (%2)").arg(m.drawing.kanji).arg(m.trace.size());
  if (!over.isEmpty())
    std::printf("%lld kanji have more strokes than the model trace holds (%d): %s\n",
                static_cast<long long>(over.size()), kMaxStrokes, qPrintable(over.join(' ')));
  return 0;
}

// Gives an empty array when the file cannot be opened, so such a file compares as different from
// any nonempty trace.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A model trace's name: one character and ".txt" (the catalogue and the
// dictionary in the same folder have longer names).
bool IsTraceName(const QString& name) {
  // toUcs4 counts code points, so a kanji that takes two UTF-16 units still counts as one
  // character.
  return name.endsWith(".txt") && name.chopped(4).toUcs4().size() == 1;
}

// Makes every trace afresh in a temporary folder and compares its bytes with the committed file of
// the same name. It also counts committed one-character traces that no drawing made, and any
// difference gives exit code 1.
int Check(const QString& svgFolder, const QString& tracesFolder) {
  if (!QFileInfo(svgFolder).isDir()) {
    std::printf("no drawings at %s: check skipped\n", qPrintable(svgFolder));
    return kSkipped;
  }
  QTemporaryDir temp;
  if (!temp.isValid()) throw std::runtime_error("no temporary folder");
  const QStringList made = WriteAll(MakeAll(svgFolder), temp.path());
  int differences = 0;
  for (const QString& name : made) {
    const QString committed = QDir(tracesFolder).filePath(name);
    if (!QFileInfo::exists(committed)) {
      std::printf("missing: %s\n", qPrintable(committed));
      ++differences;
    } else if (ReadBytes(committed) != ReadBytes(QDir(temp.path()).filePath(name))) {
      std::printf("differs: %s\n", qPrintable(committed));
      ++differences;
    }
  }
  // Only one-character names are judged, so the folder's other .txt files never count as
  // differences.
  for (const QString& name : QDir(tracesFolder).entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    if (IsTraceName(name) && !made.contains(name)) {
      std::printf("not made from any drawing: %s\n", qPrintable(name));
      ++differences;
    }
  }
  std::printf("%lld traces compared, %d differences\n", static_cast<long long>(made.size()), differences);
  return differences == 0 ? 0 : 1;
}

// Prints each stroke's point count and pause, then a whole-drawing time that adds 400 ms per
// stroke to the pauses, as Stats does. It then saves the PNG at the same width.
int Render(const QString& tracePath, const QString& pngPath, int width) {
  TStringList list;
  list.LoadFromFile(tracePath);
  const std::vector<TraceStroke> trace = ParseTraceLines(list.Items());
  int total = 0;
  const std::vector<PacedStroke> paced = PaceModel(trace, width);
  for (size_t s = 0; s < paced.size(); ++s) {
    std::printf("stroke %zu: %zu points, %d ms\n", s + 1, paced[s].points.size(), paced[s].pauseMs);
    total += 400 + paced[s].pauseMs;
  }
  std::printf("whole drawing at %d px: %d ms\n", width, total);
  if (!RenderModel(trace, width).save(pngPath, "PNG"))
    throw std::runtime_error("cannot write " + pngPath.toStdString());
  return 0;
}

template <typename T>
T Percentile(std::vector<T> values, double p) {
  if (values.empty()) return T();
  std::sort(values.begin(), values.end());
  return values[size_t(p * double(values.size() - 1) + 0.5)];
}

// Paces every trace at the panel width and prints the spreads of counts and durations and the
// colour of each ending type's last piece. It also prints the hook strokes with no turn and each
// colour's share of all pieces.
int Stats(const QString& svgFolder, int width) {
  const std::vector<Made> made = MakeAll(svgFolder);
  std::vector<int> strokesPerKanji, pointsPerStroke, pointsPerKanji;
  std::map<StrokeEnding, std::vector<int>> durations;
  std::map<StrokeEnding, std::map<TColor, int>> lastColour;
  std::map<TColor, long> pieces;
  std::vector<int> kanjiDurations;
  std::map<std::string, std::string> hooksWithoutTurn;  // by stroke type: drawn as a stop
  for (const Made& m : made) {
    strokesPerKanji.push_back(int(m.trace.size()));
    int points = 0;
    for (const TraceStroke& s : m.trace) pointsPerStroke.push_back(int(s.size())), points += int(s.size());
    pointsPerKanji.push_back(points);
    const std::vector<PacedStroke> paced = PaceModel(m.trace, width);
    int total = 0;
    for (size_t s = 0; s < paced.size(); ++s) {
      const StrokeStyle style = StyleOfType(m.drawing.strokes[s].type);
      durations[style.ending].push_back(paced[s].pauseMs);
      total += 400 + paced[s].pauseMs;
      if (!paced[s].colours.empty()) ++lastColour[style.ending][paced[s].colours.back()];
      // Runs the same test as SampleStroke on the same model-pixel line, so the kanji listed are
      // those whose hooks the sampler wrote out like sweeps.
      if (style.ending == StrokeEnding::Hook && HookTurnAt(EvenPolyline(StrokeInModelPixels(m.drawing, s))) < 0)
        hooksWithoutTurn[m.drawing.strokes[s].type] += m.drawing.kanji.toStdString();
      for (TColor c : paced[s].colours) ++pieces[c];
    }
    kanjiDurations.push_back(total);
  }
  const auto row = [](const char* what, const std::vector<int>& v) {
    std::printf("%-28s min %5d  p10 %5d  median %5d  p90 %5d  max %5d\n", what, Percentile(v, 0), Percentile(v, 0.1),
                Percentile(v, 0.5), Percentile(v, 0.9), Percentile(v, 1));
  };
  std::printf("%zu kanji, %zu strokes, panel %d px\n", made.size(), pointsPerStroke.size(), width);
  row("strokes per kanji", strokesPerKanji);
  row("points per stroke", pointsPerStroke);
  row("points per kanji", pointsPerKanji);
  std::vector<int> all;
  const char* names[] = {"stop", "sweep", "hook"};
  for (auto& [ending, list] : durations) {
    // names is indexed by the enum's value, so it must keep the order Stop, Sweep, Hook.
    row((std::string(names[int(ending)]) + " stroke ms (no 400)").c_str(), list);
    all.insert(all.end(), list.begin(), list.end());
  }
  row("any stroke ms (no 400)", all);
  row("whole kanji ms (with 400s)", kanjiDurations);
  for (auto& [ending, counts] : lastColour) {
    // Only red, dark red and black are counted; n is the number of strokes whose last piece has
    // one of those colours.
    const int n = counts[clRed] + counts[clDarkRed] + counts[clBlack];
    std::printf("%-6s strokes %5d: last piece red %5.1f%%  dark red %5.1f%%  black %5.1f%%\n", names[int(ending)], n,
                100.0 * counts[clRed] / n, 100.0 * counts[clDarkRed] / n, 100.0 * counts[clBlack] / n);
  }
  std::printf("hook strokes with no sharp turn near the end (written out as sweeps):");
  for (const auto& [type, kanji] : hooksWithoutTurn) std::printf(" %s %s", type.c_str(), kanji.c_str());
  std::printf("\n");
  const long n = pieces[clRed] + pieces[clDarkRed] + pieces[clBlack];
  std::printf("all pieces: red %.1f%%  dark red %.1f%%  black %.1f%%\n", 100.0 * pieces[clRed] / n,
              100.0 * pieces[clDarkRed] / n, 100.0 * pieces[clBlack] / n);
  return 0;
}

}  // namespace

// Arguments come through QCoreApplication. A wrong argument count falls through to Usage, and
// every exception from a command is caught, printed and turned into exit code 1.
static int RunCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) return Usage();
  try {
    const QString command = args[1];
    if (command == "convert" && args.size() == 4) return Convert(args[2], args[3]);
    if (command == "check" && args.size() == 4) return Check(args[2], args[3]);
    if (command == "render" && (args.size() == 4 || args.size() == 5))
      return Render(args[2], args[3], PanelWidth(args, 4));
    if (command == "stats" && (args.size() == 3 || args.size() == 4)) return Stats(args[2], PanelWidth(args, 3));
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kanjitraces: %s\n", e.what());
    return 1;
  }
}

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
