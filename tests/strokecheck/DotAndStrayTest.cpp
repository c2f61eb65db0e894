// The stroke check on the shipped model traces: a dot written at another
// slant is the same dot, and a stray line written while the writing is in
// progress is named extra at its own pen-up.
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/StrokeCheck.h"
#include "strokecheck/core/StrokeShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace strokecheck;

namespace {

constexpr double kBox = 384;

std::vector<Polyline> ModelOf(const char* kanji) {
  return ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/") + QString::fromUtf8(kanji) +
                       QStringLiteral(".txt"));
}

// The model's strokes as written in a 384-pixel box, whole pixels.
Polyline InBox(const Polyline& stroke) {
  Polyline out;
  const double scale = kBox / kModelFileBoxWidth;
  for (Point p : stroke) out.push_back({std::round(p.x * scale), std::round(p.y * scale)});
  return out;
}

// The stroke turned about its middle by `degrees` (clockwise on the page).
Polyline Turned(const Polyline& stroke, double degrees) {
  return TurnedAbout(stroke, MiddleOf(Resample(stroke, 24)), degrees * std::numbers::pi / 180);
}

QString Said(const StrokeCheck& check) { return FindingsInWords(check).join(u'|'); }

struct DotCase {
  const char* kanji;
  int dot;  // model number from 1
};

// The dots that other sources of model strokes write turned 40-60°: the
// first dot of 亡, 立, 六, 位, 泣 (of its 立) and 訪, and the lower dots
// of 糹.
const DotCase kDots[] = {{"亡", 1}, {"立", 1}, {"六", 1}, {"位", 3}, {"泣", 4},
                         {"訪", 1}, {"細", 5}, {"細", 6}, {"紙", 5}, {"紙", 6}};

TEST(StrokeCheckDots, TheDotsOfTheModelAreDots) {
  for (const DotCase& c : kDots) {
    std::vector<Polyline> unit = InWidthsOfItsSquare({ModelOf(c.kanji), kModelFileBoxWidth});
    EXPECT_TRUE(IsDot(unit, size_t(c.dot - 1))) << c.kanji << " " << c.dot;
  }
}

// A short stroke is no dot when it starts on another stroke (the left side
// of 言's 口), is a bar, or rises (the tick of 氵).
TEST(StrokeCheckDots, ShortStrokesThatAreNoDots) {
  const DotCase others[] = {{"訪", 5}, {"言", 5}, {"訪", 3}, {"言", 7}, {"泣", 3}};
  for (const DotCase& c : others) {
    std::vector<Polyline> unit = InWidthsOfItsSquare({ModelOf(c.kanji), kModelFileBoxWidth});
    EXPECT_FALSE(IsDot(unit, size_t(c.dot - 1))) << c.kanji << " " << c.dot;
  }
}

TEST(StrokeCheckDots, ADotTurnedBothWaysIsNoFindingWholeOrAtItsPenUp) {
  for (const DotCase& c : kDots)
    for (double degrees : {-55.0, -40.0, 40.0, 55.0}) {
      const std::vector<Polyline> model = ModelOf(c.kanji);
      std::vector<Polyline> written;
      for (const Polyline& stroke : model) written.push_back(InBox(stroke));
      written[size_t(c.dot - 1)] = Turned(written[size_t(c.dot - 1)], degrees);
      const Writing modelWriting{model, kModelFileBoxWidth};
      const StrokeCheck whole = CheckWriting(modelWriting, {written, kBox});
      EXPECT_TRUE(whole.AllGood()) << c.kanji << " dot " << c.dot << " turned " << degrees << ": "
                                   << Said(whole).toStdString();
      written.resize(size_t(c.dot));
      const StrokeCheck soFar = CheckWriting(modelWriting, {written, kBox}, Stage::InProgress);
      EXPECT_TRUE(soFar.AllGood()) << c.kanji << " dot " << c.dot << " turned " << degrees << ", in progress: "
                                   << Said(soFar).toStdString();
    }
}

// A bar is not a dot: turned as far, it is another kind of stroke.
TEST(StrokeCheckDots, ABarTurnedAsFarIsStillOfAnotherForm) {
  const std::vector<Polyline> model = ModelOf("言");
  std::vector<Polyline> written;
  for (const Polyline& stroke : model) written.push_back(InBox(stroke));
  written[2] = Turned(written[2], 50);
  const StrokeCheck check = CheckWriting({model, kModelFileBoxWidth}, {written, kBox});
  ASSERT_EQ(check.written.size(), model.size());
  EXPECT_TRUE(check.written[2].shapeOff) << Said(check).toStdString();
}

struct StrayCase {
  const char* kanji;
  int before;    // model strokes written before the stray
  Point from, to;  // the stray, in box pixels
};

// A short stray line where no stroke left goes, after some strokes written
// well: named extra at its own pen-up, and nothing else.
const StrayCase kStrays[] = {
    {"木", 2, {20, 350}, {45, 360}},     // below the bar, left of the post, where nothing goes
    {"休", 3, {300, 30}, {330, 40}},     // above 木's bar
    {"花", 4, {40, 330}, {30, 360}},     // under the left of 化
    {"学", 5, {350, 350}, {365, 330}},   // the lower right corner
    {"議", 10, {20, 20}, {40, 30}},      // the upper left corner
};

TEST(StrokeCheckStray, AStrayLineIsExtraAtItsOwnPenUp) {
  for (const StrayCase& c : kStrays) {
    const std::vector<Polyline> model = ModelOf(c.kanji);
    std::vector<Polyline> written;
    for (int s = 0; s < c.before; ++s) written.push_back(InBox(model[size_t(s)]));
    written.push_back({c.from, 0.5 * (c.from + c.to), c.to});
    const StrokeCheck check = CheckWriting({model, kModelFileBoxWidth}, {written, kBox}, Stage::InProgress);
    EXPECT_EQ(check.extra, std::vector<int>{c.before + 1}) << c.kanji << ": " << Said(check).toStdString();
    const bool nothingElse = std::none_of(check.written.begin(), check.written.end(), [](const WrittenStroke& w) {
      return w.wrongOrder || w.reversed || w.shapeOff || w.modelStrokes.size() > 1;
    });
    EXPECT_TRUE(nothingElse && check.split.empty() && check.missing.empty())
        << c.kanji << ": " << Said(check).toStdString();
  }
}

// The next stroke written short (two thirds of it), or the next two
// joined, is that stroke, not a stray.
TEST(StrokeCheckStray, TheNextStrokeWrittenShortOrJoinedIsNoStray) {
  for (const StrayCase& c : kStrays) {
    const std::vector<Polyline> model = ModelOf(c.kanji);
    std::vector<Polyline> written;
    for (int s = 0; s < c.before; ++s) written.push_back(InBox(model[size_t(s)]));
    const Polyline next = InBox(model[size_t(c.before)]);
    Polyline shorter;
    const Polyline samples = Resample(next, 30);
    for (size_t i = 5; i + 5 < samples.size(); ++i) shorter.push_back(samples[i]);
    written.push_back(shorter);
    const StrokeCheck check = CheckWriting({model, kModelFileBoxWidth}, {written, kBox}, Stage::InProgress);
    EXPECT_TRUE(check.extra.empty()) << c.kanji << " short: " << Said(check).toStdString();
  }
  const std::vector<Polyline> model = ModelOf("十");
  Polyline joined = InBox(model[0]);
  for (Point p : InBox(model[1])) joined.push_back(p);
  const StrokeCheck check = CheckWriting({model, kModelFileBoxWidth}, {{joined}, kBox}, Stage::InProgress);
  EXPECT_TRUE(check.extra.empty()) << Said(check).toStdString();
}

}  // namespace
