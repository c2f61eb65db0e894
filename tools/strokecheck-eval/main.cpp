// strokecheck-eval TRACES_FOLDER [--seed N] [--box-width W] [--show-failures]
//
// Makes test writings from every model trace in the folder (one per case
// and kanji, from a fixed seed) and prints how often the stroke check
// reports what was done to them:
//   correct   the writing as the model has it: judged fully correct
//   swapped   two consecutive strokes that differ in place, written in
//             swapped order: exactly those two reported out of order
//   reversed  one stroke longer than 1/8 of the box written backwards:
//             reported reversed, and no other stroke
//   missing   one stroke left out: reported missing with its number
//   joined    two consecutive strokes written without lifting the pen:
//             reported as joined
//   extra     one short extra stroke: reported extra
// Every writing is also distorted as children write (ChildWriting.h).
#include "ChildWriting.h"
#include "platform/Errors.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace strokecheck;
using namespace strokecheck::eval;

namespace {

struct Tally {
  Tally(const char* n, double g) : name(n), goal(g) {}
  const char* name;
  double goal;  // least share that passes
  int tried = 0;
  int passed = 0;
  QStringList failures;
};

Point centroid(const Polyline& line) {
  Point sum;
  for (Point p : line) sum = sum + p;
  return (1.0 / double(std::max<size_t>(line.size(), 1))) * sum;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: strokecheck-eval TRACES_FOLDER [--seed N] [--box-width W] [--show-failures]\n");
    return 2;
  }
  uint64_t seed = 20261215;
  double boxWidth = 384;
  bool showFailures = false;
  for (int i = 2; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) seed = args[++i].toULongLong();
    else if (args[i] == QLatin1String("--box-width") && i + 1 < args.size()) boxWidth = args[++i].toDouble();
    else if (args[i] == QLatin1String("--show-failures")) showFailures = true;
  }
  QDir folder(args[1]);
  QStringList names = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  // Model traces are named by their one kanji.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) { return QFileInfo(n).completeBaseName().size() != 1; }),
              names.end());

  Tally correct{"correct  (judged fully correct)", 0.995};
  Tally swapped{"swapped  (order mistake on exactly those two strokes)", 0.98};
  Tally reversedTally{"reversed (reported reversed, on that stroke only)", 0.99};
  Tally missing{"missing  (reported missing with its number)", 0.99};
  Tally joinedTally{"joined   (reported as joined)", 0.90};
  Tally extra{"extra    (reported extra)", 0.99};
  int kanjiCount = 0;
  const Distortion distortion;
  const double unit = 3900.0;

  for (int index = 0; index < names.size(); ++index) {
    const QString& name = names[index];
    std::vector<Polyline> model;
    try {
      model = readTraceFile(folder.filePath(name));
    } catch (const EPlatformError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 2;
    }
    ++kanjiCount;
    const Writing modelWriting{model, kModelFileBoxWidth};
    const int m = int(model.size());
    const QString kanji = QFileInfo(name).completeBaseName();
    auto run = [&](Tally& tally, int caseNumber, const std::function<bool(Random&, std::vector<Polyline>&, std::function<bool(const StrokeCheck&)>&)>& make) {
      Random random(seed ^ (uint64_t(index + 1) * 0x100000001B3ull) ^ (uint64_t(caseNumber) << 56));
      std::vector<Polyline> strokes = model;
      std::function<bool(const StrokeCheck&)> passes;
      if (!make(random, strokes, passes)) return;  // the case does not apply
      ++tally.tried;
      const StrokeCheck check = checkWriting(modelWriting, {strokes, boxWidth});
      if (passes(check)) ++tally.passed;
      else tally.failures << kanji + QStringLiteral(": ") + check.messages.join(QStringLiteral(" / "));
    };
    auto written = [&](Random& random, const std::vector<Polyline>& strokes) {
      return childWriting(strokes, boxWidth, distortion, random);
    };

    run(correct, 1, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      strokes = written(random, strokes);
      passes = [](const StrokeCheck& c) { return c.allGood(); };
      return true;
    });
    run(swapped, 2, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      std::vector<int> candidates;
      for (int s = 0; s + 1 < m; ++s)
        if (distance(centroid(model[size_t(s)]), centroid(model[size_t(s + 1)])) > 0.1 * unit)
          candidates.push_back(s);
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.below(int(candidates.size())))];
      std::swap(strokes[size_t(s)], strokes[size_t(s + 1)]);
      strokes = written(random, strokes);
      passes = [s](const StrokeCheck& c) {
        for (const auto& w : c.written)
          if (w.wrongOrder != (w.number == s + 1 || w.number == s + 2)) return false;
        return true;
      };
      return true;
    });
    run(reversedTally, 3, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      std::vector<int> candidates;
      for (int s = 0; s < m; ++s)
        if (arcLength(model[size_t(s)]) > unit / 8) candidates.push_back(s);
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.below(int(candidates.size())))];
      strokes[size_t(s)] = reversed(strokes[size_t(s)]);
      strokes = written(random, strokes);
      passes = [s](const StrokeCheck& c) {
        for (const auto& w : c.written)
          if (w.reversed != (w.number == s + 1)) return false;
        return true;
      };
      return true;
    });
    run(missing, 4, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      if (m < 2) return false;
      const int s = random.below(m);
      strokes.erase(strokes.begin() + s);
      strokes = written(random, strokes);
      passes = [s](const StrokeCheck& c) { return c.missing == std::vector<int>{s + 1}; };
      return true;
    });
    run(joinedTally, 5, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      if (m < 2) return false;
      const int s = random.below(m - 1);
      Polyline both = strokes[size_t(s)];
      both.insert(both.end(), strokes[size_t(s + 1)].begin(), strokes[size_t(s + 1)].end());
      strokes[size_t(s)] = both;
      strokes.erase(strokes.begin() + s + 1);
      strokes = written(random, strokes);
      passes = [s](const StrokeCheck& c) {
        const auto runs = c.joinedRuns();
        return std::find(runs.begin(), runs.end(), std::vector<int>{s + 1, s + 2}) != runs.end();
      };
      return true;
    });
    run(extra, 6, [&](Random& random, std::vector<Polyline>& strokes, auto& passes) {
      strokes = written(random, strokes);
      const int at = random.below(m + 1);
      strokes.insert(strokes.begin() + at, shortStroke(boxWidth, random));
      passes = [at](const StrokeCheck& c) { return c.extra == std::vector<int>{at + 1}; };
      return true;
    });
  }

  std::printf("stroke check on %d model traces, seed %llu, box %g px\n", kanjiCount,
              static_cast<unsigned long long>(seed), boxWidth);
  bool allMet = true;
  for (Tally* t : {&correct, &swapped, &reversedTally, &missing, &joinedTally, &extra}) {
    const double share = t->tried ? double(t->passed) / t->tried : 1.0;
    const bool met = share >= t->goal;
    allMet = allMet && met;
    std::printf("%-58s %5d / %5d  %6.2f %%  (goal %.1f %%) %s\n", t->name, t->passed, t->tried, 100 * share,
                100 * t->goal, met ? "met" : "NOT MET");
    if (showFailures)
      for (const QString& f : t->failures) std::printf("    %s\n", f.toUtf8().constData());
  }
  return allMet ? 0 : 1;
}
