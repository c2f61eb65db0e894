// strokecheck-eval TRACES_FOLDER [--seed N] [--box-width W] [--every N] [--only KANJI...] [--neat]
//                  [--case NAME[,NAME...]] [--show-failures] [--pair-samples N] [--no-form]
//                  [--relations] [--look-alikes]
//
// The form cases (FormCases.h) come after the others: --pair-samples N
// writings of each real pair per way and kind (10), --no-form leaves them
// out, --relations prints the relations each model makes clear, --look-alikes
// each model's look-alikes (LookAlikes.txt beside the traces). The parts
// are those of the segment dictionary KDic.txt in the folder.
// Makes test writings from every model trace in the folder (one per case
// and kanji, from a fixed seed) and prints how often the stroke check
// reports what was done to them, and nothing else:
//   correct   the writing as the model has it: judged fully correct
//   swapped   two consecutive strokes that differ in place, written in
//             swapped order: exactly those two out of order
//   reversed  one stroke longer than 1/8 of the box written backwards
//   missing   one stroke left out
//   joined    two consecutive strokes written without lifting the pen
//   split     one stroke longer than 1/4 of the box written in two pieces
//   twice     one stroke longer than 1/8 of the box gone over again
//   extra     one short extra stroke
// and, judged in progress after every pen-up:
//   correct, cut after each stroke: no finding
//   swapped: the first of the two reported at its own pen-up, alone; both
//            at the next pen-up
//   reversed: reported at its own pen-up, alone
//   joined: reported at its own pen-up, alone
//   extra: a short extra stroke reported at its own pen-up, alone
// and a dot written at another slant (Dots.h: turned 40-60 deg either
// way), which is no mistake: judged fully correct whole, and with no
// finding at its own pen-up.
// Every writing is written as children write (ChildWriting.h): each stroke
// moved on its own (--neat: not), then the whole writing distorted. The
// sizes are printed with the figures. --every N takes every N-th kanji only,
// --only those in the text given; --case NAME[,NAME...] tries those cases
// of whole writings only, with what is judged in progress from them (for a
// closer look with --show-failures).
#include "ChildWriting.h"
#include "Dots.h"
#include "FormCases.h"
#include "Tally.h"
#include "platform/Errors.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/LookAlikeList.h"
#include "registration/core/Dictionary.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

using namespace strokecheck;
using namespace strokecheck::eval;

namespace {

// What a writing's verdict should hold, every list in the verdict's numbers.
struct Expected {
  std::vector<int> wrongOrder, reversed, missing, extra;
  std::vector<std::vector<int>> joined;
  struct Split {
    int model;
    std::vector<int> written;
    bool twice;
    bool operator==(const Split&) const = default;
  };
  std::vector<Split> split;
};

std::vector<int> Flagged(const StrokeCheck& c, bool WrittenStroke::*field) {
  std::vector<int> numbers;
  for (const auto& w : c.written)
    if (w.*field) numbers.push_back(w.number);
  return numbers;
}

std::vector<Expected::Split> SplitsOf(const StrokeCheck& c) {
  std::vector<Expected::Split> out;
  for (const auto& s : c.split) out.push_back({s.modelStroke, s.writtenStrokes, s.goneOverTwice});
  return out;
}

bool Contains(const std::vector<int>& in, int n) { return std::find(in.begin(), in.end(), n) != in.end(); }

// Exactly the expected findings.
bool Exactly(const StrokeCheck& c, const Expected& e) {
  return Flagged(c, &WrittenStroke::wrongOrder) == e.wrongOrder && Flagged(c, &WrittenStroke::reversed) == e.reversed &&
         Flagged(c, &WrittenStroke::shapeOff).empty() && c.form.empty() && c.missing == e.missing && c.extra == e.extra &&
         c.JoinedRuns() == e.joined && SplitsOf(c) == e.split;
}

// Some finding that was not expected (one expected but not found is not).
bool Unexpected(const StrokeCheck& c, const Expected& e) {
  for (int n : Flagged(c, &WrittenStroke::wrongOrder))
    if (!Contains(e.wrongOrder, n)) return true;
  for (int n : Flagged(c, &WrittenStroke::reversed))
    if (!Contains(e.reversed, n)) return true;
  if (!Flagged(c, &WrittenStroke::shapeOff).empty() || !c.form.empty()) return true;
  for (int n : c.missing)
    if (!Contains(e.missing, n)) return true;
  for (int n : c.extra)
    if (!Contains(e.extra, n)) return true;
  for (const auto& run : c.JoinedRuns())
    if (std::find(e.joined.begin(), e.joined.end(), run) == e.joined.end()) return true;
  for (const auto& s : SplitsOf(c))
    if (std::find(e.split.begin(), e.split.end(), s) == e.split.end()) return true;
  return false;
}




}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: strokecheck-eval TRACES_FOLDER [--seed N] [--box-width W] [--every N] [--neat] "
                 "[--only KANJI...] [--case NAME[,NAME...]] [--show-failures] [--pair-samples N] [--no-form] [--relations] "
                 "[--look-alikes]\n");
    return 2;
  }
  uint64_t seed = 20261215;
  double boxWidth = 384;
  int every = 1;
  QString only;      // the kanji to try, all when empty
  QStringList onlyCases;  // the cases of whole writings to try (name beginnings), all when empty
  bool showFailures = false;
  int pairSamples = 10;    // writings of each real pair per way and kind
  bool formCases = true;
  bool showRelations = false;  // print the relations each model makes clear
  bool showLookAlikes = false;  // print each model's look-alikes
  StrokeMovement movement;
  for (int i = 2; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) seed = args[++i].toULongLong();
    else if (args[i] == QLatin1String("--box-width") && i + 1 < args.size()) boxWidth = args[++i].toDouble();
    else if (args[i] == QLatin1String("--every") && i + 1 < args.size()) every = std::max(1, args[++i].toInt());
    else if (args[i] == QLatin1String("--neat")) movement = StrokeMovement::None();
    else if (args[i] == QLatin1String("--only") && i + 1 < args.size()) only = args[++i];
    else if (args[i] == QLatin1String("--case") && i + 1 < args.size()) onlyCases = args[++i].split(QLatin1Char(','));
    else if (args[i] == QLatin1String("--show-failures")) showFailures = true;
    else if (args[i] == QLatin1String("--pair-samples") && i + 1 < args.size()) pairSamples = std::max(0, args[++i].toInt());
    else if (args[i] == QLatin1String("--no-form")) formCases = false;
    else if (args[i] == QLatin1String("--relations")) showRelations = true;
    else if (args[i] == QLatin1String("--look-alikes")) showLookAlikes = true;
  }
  QDir folder(args[1]);
  QStringList names = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  // Model traces are named by their one kanji.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) { return QFileInfo(n).completeBaseName().size() != 1; }),
              names.end());

  const bool neat = movement.maxMove == 0;
  // The kanji's parts, from the segment dictionary beside the traces.
  auto dictionary = std::make_unique<LessonState>();
  try {
    TStringList lines;
    lines.LoadFromFile(folder.filePath(QStringLiteral("KDic.txt")));
    LoadDictionary(*dictionary, lines);
  } catch (const EPlatformError& error) {
    std::fprintf(stderr, "no segment dictionary: %s\n", error.what());
  }
  // The look-alikes of each kanji, from the list beside the traces.
  auto lookAlikesOf = [&](const QString& kanji) {
    try {
      return LookAlikesOf(folder.path(), kanji);
    } catch (const EPlatformError& error) {
      std::fprintf(stderr, "no look-alikes for %s: %s\n", kanji.toUtf8().constData(), error.what());
      return std::vector<LookAlike>{};
    }
  };
  FormCases form(neat);
  Tally correct{"correct  (judged fully correct)", neat ? 0.995 : 0.98};
  Tally swapped{"swapped  (exactly those two out of order)", neat ? 0.98 : 0.95};
  Tally reversedTally{"reversed (reversed, on that stroke only)", neat ? 0.99 : 0.95};
  Tally missing{"missing  (missing with its number, nothing else)", neat ? 0.99 : 0.95};
  Tally joinedTally{"joined   (those two joined, nothing else)", 0.90};
  Tally split{"split    (in two pieces, nothing else)", 0.95};
  Tally twice{"twice    (gone over twice, nothing else)", 0.95};
  Tally extra{"extra    (extra, nothing else)", neat ? 0.99 : 0.95};
  Tally anyUnexpected{"any writing above with an unexpected finding", -0.02};
  Tally cutCorrect{"in progress: correct, cut after each stroke: no finding", 0.98};
  Tally cutSwapped{"in progress: swapped, at the pen-up of the first of the two", 0.95};
  Tally cutSwappedLater{"in progress: swapped, at the first's pen-up, from the 2nd stroke on", 0.95};
  Tally cutSwappedNext{"in progress: swapped, at the next pen-up: both", 0.95};
  Tally cutReversed{"in progress: reversed, at its own pen-up", 0.95};
  // Shown, with no goal of its own.
  Tally cutJoined{"in progress: joined, at its own pen-up", 0.0};
  Tally cutExtra{"in progress: a short extra stroke, at its own pen-up: extra, nothing else", 0.90};
  Tally turnedDot{"a dot turned 40-60 deg: judged fully correct", 0.98};
  Tally cutTurnedDot{"in progress: a dot turned 40-60 deg, at its own pen-up: no finding", 0.98};
  Tally cutTurnedDotShape{"in progress: a dot turned 40-60 deg, at its own pen-up: no shape finding", 0.98};
  int kanjiCount = 0;
  // How far the strokes of correct writings lie from their model strokes
  // after the fit, and how far their forms are from the model's.
  std::vector<double> correctDistances, correctForms, correctBends, correctLooseness;
  const Distortion distortion;
  const double unit = kModelFileBoxWidth;

  for (int index = 0; index < names.size(); index += every) {
    const QString& name = names[index];
    if (!only.isEmpty() && !only.contains(QFileInfo(name).completeBaseName())) continue;
    std::vector<Polyline> model;
    try {
      model = ReadTraceFile(folder.filePath(name));
    } catch (const EPlatformError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 2;
    }
    ++kanjiCount;
    const Writing modelWriting{model, kModelFileBoxWidth};
    const int m = int(model.size());
    const QString kanji = QFileInfo(name).completeBaseName();
    const FormOptions formOptions{true, SegmentsOf(*dictionary, kanji), lookAlikesOf(kanji)};
    if (showRelations) PrintRelations(kanji, model, formOptions.segments);
    if (showLookAlikes && !formOptions.lookAlikes.empty()) {
      QString line = kanji + QStringLiteral(":");
      for (const auto& other : formOptions.lookAlikes) line += QStringLiteral(" ") + other.kanji;
      std::printf("%s\n", line.toUtf8().constData());
    }
    auto randomFor = [&](int caseNumber) {
      return Random(seed ^ (uint64_t(index + 1) * 0x100000001B3ull) ^ (uint64_t(caseNumber) << 56));
    };
    // The strokes as a child writes them: each moved, then all distorted.
    auto moved = [&](Random& random, const std::vector<Polyline>& strokes) {
      return MovedStrokes(strokes, movement, random);
    };
    auto distorted = [&](Random& random, const std::vector<Polyline>& strokes) {
      return ChildWriting(strokes, boxWidth, distortion, random);
    };
    auto written = [&](Random& random, const std::vector<Polyline>& strokes) {
      const std::vector<Polyline> each = moved(random, strokes);
      return distorted(random, each);
    };
    auto describe = [&](const StrokeCheck& c, const QString& what) {
      return kanji + QStringLiteral(" ") + what + QStringLiteral(": ") +
             FindingsInWords(c).join(QStringLiteral(" / "));
    };
    // One complete writing: `make` applies the mistake to the model
    // strokes and says what is expected; false when the case does not apply.
    auto run = [&](Tally& tally, int caseNumber,
                   const std::function<bool(Random&, std::vector<Polyline>&, Expected&)>& make,
                   const std::function<void(Random&, std::vector<Polyline>&)>& afterwards = {}) {
      if (!onlyCases.isEmpty() && std::none_of(onlyCases.begin(), onlyCases.end(), [&](const QString& c) {
            return QString::fromUtf8(tally.name).startsWith(c);
          }))
        return;
      Random random = randomFor(caseNumber);
      std::vector<Polyline> strokes = model;
      Expected expected;
      if (!make(random, strokes, expected)) return;
      strokes = written(random, strokes);
      if (afterwards) afterwards(random, strokes);
      const StrokeCheck check = CheckWriting(modelWriting, {strokes, boxWidth}, Stage::Complete, formOptions);
      tally.Count(Exactly(check, expected), describe(check, QString()));
      anyUnexpected.Count(!Unexpected(check, expected), describe(check, QString::fromUtf8(tally.name).left(8)));
    };
    auto swapCandidates = [&] {
      std::vector<int> candidates;
      for (int s = 0; s + 1 < m; ++s)
        if (Distance(MiddleOf(model[size_t(s)]), MiddleOf(model[size_t(s + 1)])) > 0.1 * unit) candidates.push_back(s);
      return candidates;
    };
    auto longerThan = [&](double length) {
      std::vector<int> candidates;
      for (int s = 0; s < m; ++s)
        if (ArcLength(model[size_t(s)]) > length) candidates.push_back(s);
      return candidates;
    };

    run(correct, 1, [&](Random&, std::vector<Polyline>&, Expected&) { return true; });
    {
      Random random = randomFor(1);
      const StrokeCheck check = CheckWriting(modelWriting, {written(random, model), boxWidth}, Stage::Complete, formOptions);
      {
        // What the form's looseness is measured by: the lower quarter of
        // the strokes' distances.
        std::vector<double> distances;
        for (const auto& w : check.written)
          if (w.modelStrokes.size() == 1) distances.push_back(w.distance);
        std::sort(distances.begin(), distances.end());
        if (distances.size() >= 3) correctLooseness.push_back(distances[distances.size() / 4]);
      }
      for (const auto& w : check.written) {
        correctDistances.push_back(w.distance);
        correctForms.push_back(w.form);
        correctBends.push_back(w.bend);
      }
    }
    int swappedAt = -1;
    run(swapped, 2, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      const auto candidates = swapCandidates();
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.Below(int(candidates.size())))];
      std::swap(strokes[size_t(s)], strokes[size_t(s + 1)]);
      e.wrongOrder = {s + 1, s + 2};
      swappedAt = s;
      return true;
    });
    int reversedAt = -1;
    run(reversedTally, 3, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      const auto candidates = longerThan(unit / 8);
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.Below(int(candidates.size())))];
      strokes[size_t(s)] = Reversed(strokes[size_t(s)]);
      e.reversed = {s + 1};
      reversedAt = s;
      return true;
    });
    run(missing, 4, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      if (m < 2) return false;
      const int s = random.Below(m);
      strokes.erase(strokes.begin() + s);
      e.missing = {s + 1};
      return true;
    });
    int joinedAt = -1;
    run(joinedTally, 5, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      if (m < 2) return false;
      const int s = random.Below(m - 1);
      joinedAt = s;
      Polyline both = strokes[size_t(s)];
      both.insert(both.end(), strokes[size_t(s + 1)].begin(), strokes[size_t(s + 1)].end());
      strokes[size_t(s)] = both;
      strokes.erase(strokes.begin() + s + 1);
      e.joined = {{s + 1, s + 2}};
      return true;
    });
    int extraAt = 0;
    run(
        extra, 6,
        [&](Random& random, std::vector<Polyline>&, Expected& e) {
          extraAt = random.Below(m + 1);
          e.extra = {extraAt + 1};
          return true;
        },
        [&](Random& random, std::vector<Polyline>& strokes) {
          strokes.insert(strokes.begin() + extraAt, ShortStroke(boxWidth, random));
        });
    run(split, 7, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      const auto candidates = longerThan(unit / 4);
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.Below(int(candidates.size())))];
      auto [first, second] = CutAt(strokes[size_t(s)], random.Uniform(0.3, 0.7));
      strokes[size_t(s)] = second;
      strokes.insert(strokes.begin() + s, first);
      e.split = {{s + 1, {s + 1, s + 2}, false}};
      return true;
    });
    run(twice, 8, [&](Random& random, std::vector<Polyline>& strokes, Expected& e) {
      const auto candidates = longerThan(unit / 8);
      if (candidates.empty()) return false;
      const int s = candidates[size_t(random.Below(int(candidates.size())))];
      strokes.insert(strokes.begin() + s, strokes[size_t(s)]);
      e.split = {{s + 1, {s + 1, s + 2}, true}};
      return true;
    });

    // In progress: the writing judged at every pen-up.
    auto cut = [](const std::vector<Polyline>& strokes, int count) {
      return std::vector<Polyline>(strokes.begin(), strokes.begin() + count);
    };
    auto soFar = [&](const std::vector<Polyline>& strokes, int count) {
      return CheckWriting(modelWriting, {cut(strokes, count), boxWidth}, Stage::InProgress, formOptions);
    };
    {
      Random random = randomFor(9);
      const std::vector<Polyline> strokes = written(random, model);
      for (int k = 1; k < m; ++k) {
        const StrokeCheck check = soFar(strokes, k);
        cutCorrect.Count(check.AllGood(), describe(check, QStringLiteral("cut after %1").arg(k)));
      }
    }
    if (swappedAt >= 0) {
      Random random = randomFor(10);
      std::vector<Polyline> strokes = model;
      std::swap(strokes[size_t(swappedAt)], strokes[size_t(swappedAt + 1)]);
      strokes = written(random, strokes);
      Expected first;
      first.wrongOrder = {swappedAt + 1};
      const StrokeCheck atFirst = soFar(strokes, swappedAt + 1);
      cutSwapped.Count(Exactly(atFirst, first), describe(atFirst, QStringLiteral("cut after %1").arg(swappedAt + 1)));
      // At the first stroke nothing but the box tells where the child
      // writes: a stroke in another's place may just be written off-centre.
      if (swappedAt > 0)
        cutSwappedLater.Count(Exactly(atFirst, first), describe(atFirst, QStringLiteral("cut after %1").arg(swappedAt + 1)));
      Expected both;
      both.wrongOrder = {swappedAt + 1, swappedAt + 2};
      const StrokeCheck atNext = soFar(strokes, swappedAt + 2);
      cutSwappedNext.Count(Exactly(atNext, both), describe(atNext, QStringLiteral("cut after %1").arg(swappedAt + 2)));
    }
    if (reversedAt >= 0) {
      Random random = randomFor(11);
      std::vector<Polyline> strokes = model;
      strokes[size_t(reversedAt)] = Reversed(strokes[size_t(reversedAt)]);
      strokes = written(random, strokes);
      Expected e;
      e.reversed = {reversedAt + 1};
      const StrokeCheck check = soFar(strokes, reversedAt + 1);
      cutReversed.Count(Exactly(check, e), describe(check, QStringLiteral("cut after %1").arg(reversedAt + 1)));
    }
    if (joinedAt >= 0) {
      Random random = randomFor(12);
      std::vector<Polyline> strokes = model;
      strokes[size_t(joinedAt)].insert(strokes[size_t(joinedAt)].end(), strokes[size_t(joinedAt + 1)].begin(),
                                       strokes[size_t(joinedAt + 1)].end());
      strokes.erase(strokes.begin() + joinedAt + 1);
      strokes = written(random, strokes);
      Expected e;
      e.joined = {{joinedAt + 1, joinedAt + 2}};
      const StrokeCheck check = soFar(strokes, joinedAt + 1);
      cutJoined.Count(Exactly(check, e), describe(check, QStringLiteral("cut after %1").arg(joinedAt + 1)));
    }
    if (m >= 2) {
      // The extra stroke before model stroke `at` + 1, judged at its own
      // pen-up while the writing is still in progress.
      Random random = randomFor(13);
      const int at = random.Below(m - 1);
      std::vector<Polyline> strokes = written(random, model);
      strokes.insert(strokes.begin() + at, ShortStroke(boxWidth, random));
      Expected e;
      e.extra = {at + 1};
      const StrokeCheck check = soFar(strokes, at + 1);
      cutExtra.Count(Exactly(check, e), describe(check, QStringLiteral("cut after %1").arg(at + 1)));
    }
    if (const std::vector<int> dots = DotsOf(model); !dots.empty()) {
      Random random = randomFor(14);
      const int s = dots[size_t(random.Below(int(dots.size())))];
      const double turn = (random.Below(2) ? 1 : -1) * random.Uniform(40, 60);
      std::vector<Polyline> strokes = model;
      strokes[size_t(s)] = TurnedAboutItsMiddle(strokes[size_t(s)], turn);
      strokes = written(random, strokes);
      const QString what = QStringLiteral("dot %1 turned %2").arg(s + 1).arg(turn, 0, 'f', 0);
      const StrokeCheck check = CheckWriting(modelWriting, {strokes, boxWidth}, Stage::Complete, formOptions);
      turnedDot.Count(check.AllGood(), describe(check, what));
      if (s + 1 < m) {
        const StrokeCheck atDot = soFar(strokes, s + 1);
        cutTurnedDot.Count(atDot.AllGood(), describe(atDot, what + QStringLiteral(", cut after %1").arg(s + 1)));
        cutTurnedDotShape.Count(std::none_of(atDot.written.begin(), atDot.written.end(),
                                             [](const WrittenStroke& w) { return w.shapeOff; }),
                                describe(atDot, what + QStringLiteral(", cut after %1").arg(s + 1)));
      }
    }
    if (formCases && onlyCases.isEmpty()) {
      FormKanji formKanji{kanji, model, formOptions.segments, formOptions.lookAlikes, boxWidth, moved, distorted,
                          randomFor};
      form.Run(formKanji);
    }
  }

  if (formCases && onlyCases.isEmpty())
    form.RunPairs(
        [&](const QString& kanji, FormKanji& out) {
          try {
            out.model = ReadTraceFile(folder.filePath(kanji + QStringLiteral(".txt")));
          } catch (const EPlatformError&) {
            return false;
          }
          out.kanji = kanji;
          out.segments = SegmentsOf(*dictionary, kanji);
          out.lookAlikes = lookAlikesOf(kanji);
          out.boxWidth = boxWidth;
          return true;
        },
        seed, pairSamples);
  std::printf("stroke check on %d model traces, seed %llu, box %g px\n", kanjiCount,
              static_cast<unsigned long long>(seed), boxWidth);
  std::printf("each stroke: moved up to %g %% of the box, scaled %g-%g, turned up to %g deg, ends cut or overshot "
              "up to %g %% of the stroke, hook of %g-%g %% of the box at one end in %g %% of strokes, wave of %g %% "
              "of the box; writing warped by %g-%g %% of the box\n",
              100 * movement.maxMove, movement.minScale, movement.maxScale, movement.maxTurnDegrees,
              100 * movement.maxEndChange, 100 * movement.minHook, 100 * movement.maxHook, 100 * movement.hookShare,
              100 * movement.wobble, 100 * movement.minWarp, 100 * movement.maxWarp);
  std::printf("whole writing: scaled %g-%g per axis, shifted up to %g %% of the box, rotated up to %g deg, shaken "
              "+-%g %% per point, points %g-%g %% of the box apart\n",
              distortion.minScale, distortion.maxScale, 100 * distortion.maxShift, distortion.maxRotationDegrees,
              100 * distortion.shake, 100 * distortion.minStep, 100 * distortion.maxStep);
  auto percentiles = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    auto at = [&](double share) { return values.empty() ? 0.0 : values[size_t(share * double(values.size() - 1))]; };
    return QStringLiteral("median %1, 90 %: %2, 99 %: %3, 99.9 %: %4")
        .arg(at(0.5), 0, 'f', 3).arg(at(0.9), 0, 'f', 3).arg(at(0.99), 0, 'f', 3).arg(at(0.999), 0, 'f', 3);
  };
  std::printf("correct writings, each stroke's distance from its model stroke: %s (of the square)\n",
              percentiles(correctDistances).toUtf8().constData());
  {
    std::sort(correctLooseness.begin(), correctLooseness.end());
    auto at = [&](double share) {
      return correctLooseness.empty() ? 0.0 : correctLooseness[size_t(share * double(correctLooseness.size() - 1))];
    };
    std::printf("correct writings, the lower quarter of their strokes' distances (the form's looseness): "
                "1 %%: %.3f, 5 %%: %.3f, median %.3f\n", at(0.01), at(0.05), at(0.5));
  }
  std::printf("correct writings, each stroke's form from the model's: %s (of the stroke's size)\n",
              percentiles(correctForms).toUtf8().constData());
  std::printf("correct writings, each stroke's straying from its chord beyond the model's: %s (of its size)\n",
              percentiles(correctBends).toUtf8().constData());
  bool allMet = true;
  std::vector<Tally*> tallies;
  for (Tally* t : {&correct, &swapped, &reversedTally, &missing, &joinedTally, &split, &twice, &extra, &anyUnexpected,
                   &cutCorrect, &cutSwapped, &cutSwappedLater, &cutSwappedNext, &cutReversed, &cutJoined, &cutExtra,
                   &turnedDot, &cutTurnedDot, &cutTurnedDotShape}) {
    tallies.push_back(t);
  }
  for (Tally* t : form.Tallies()) tallies.push_back(t);
  for (Tally* t : tallies) {
    if (t->goal == 0) {
      std::printf("%-66s %5d / %5d  %6.2f %%  (shown, no goal)\n", t->name, t->passed, t->tried,
                  t->tried ? 100.0 * t->passed / t->tried : 100.0);
      if (showFailures)
        for (const QString& f : t->failures) std::printf("    %s\n", f.toUtf8().constData());
      continue;
    }
    const bool most = t->goal < 0;
    // The unexpected-finding line counts writings that have one.
    const int shown = most ? t->tried - t->passed : t->passed;
    const double share = t->tried ? double(shown) / t->tried : (most ? 0.0 : 1.0);
    const bool met = most ? share <= -t->goal : share >= t->goal;
    allMet = allMet && met;
    std::printf("%-66s %5d / %5d  %6.2f %%  (goal %s %.1f %%) %s\n", t->name, shown, t->tried, 100 * share,
                most ? "<=" : ">=", 100 * std::abs(t->goal), met ? "met" : "NOT MET");
    if (showFailures)
      for (const QString& f : t->failures) std::printf("    %s\n", f.toUtf8().constData());
  }
  return allMet ? 0 : 1;
}
