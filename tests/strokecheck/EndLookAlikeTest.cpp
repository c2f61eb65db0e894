// Ends carried on as look-alikes: hand-made 土, whose post ends on the
// bottom bar away from the bar's ends, written as a child writes it with
// the post going on past the bar, and without; in progress, the end told
// only once the bar is written.
#include "strokecheck/core/EndLookAlikes.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/FormRelations.h"
#include "strokecheck/core/StrokeCheck.h"
#include "HandMadeStrokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace strokecheck;
using strokecheck::test::Line;

namespace {

// 土 in a square 100 wide: the post's end lies on the long bottom bar.
Writing Tsuchi(double postEnd = 82) {
  return {{Line({32, 40}, {68, 40}), Line({50, 15}, {50, postEnd}), Line({15, 82}, {85, 82})}, 100};
}

// As a child writes it, the whole slanted a little.
Writing AsAChildWrites(const Writing& w, Point move, double scale) {
  return strokecheck::test::AsAChildWrites(w, move, scale, 0.05);
}

bool SticksOut(const StrokeCheck& c) {
  return std::any_of(c.form.begin(), c.form.end(), [](const FormFinding& f) {
    return f.kind == FormKind::End && f.strokes == std::vector<int>{2, 3} && !f.atStart &&
           f.model == FormState::Touches && f.written == FormState::SticksOut;
  });
}

std::string Words(const StrokeCheck& c) { return FindingsInWords(c).join(QLatin1Char(' ')).toStdString(); }

}  // namespace

TEST(EndLookAlikes, OnlyAnEndMeetingAStrokeAwayFromItsEndsIsCarriedOn) {
  auto inWidths = [](const Writing& w) { return InWidthsOfItsSquare(w); };
  // 土: the post's end on the bottom bar; the top bar crosses the post.
  const std::vector<LookAlike>& tsuchi = EndLookAlikes(inWidths(Tsuchi()));
  ASSERT_EQ(tsuchi.size(), 1u);
  const LookAlike& carried = tsuchi.front();
  EXPECT_EQ(carried.change, FormKind::End);
  EXPECT_EQ(carried.strokesNeeded, 3);
  ASSERT_EQ(carried.ends.size(), 1u);
  EXPECT_EQ(carried.ends[0].strokes, (std::vector<int>{2, 3}));
  EXPECT_FALSE(carried.ends[0].atStart);
  EXPECT_EQ(carried.ends[0].model, FormState::Touches);
  EXPECT_EQ(carried.ends[0].written, FormState::SticksOut);
  // The post now passes the bar by more than a child's end strays; the
  // bars are as they were.
  const auto reach = EndReach(Resample(carried.strokes[1], 24), false, Resample(carried.strokes[2], 24), 0.75);
  ASSERT_TRUE(reach.has_value());
  EXPECT_GT(*reach, EndSlack(0.67));
  EXPECT_EQ(carried.strokes[0], inWidths(Tsuchi())[0]);
  EXPECT_EQ(carried.strokes[2], inWidths(Tsuchi())[2]);
  // A corner, an end meeting the other stroke at that stroke's end: going
  // on crosses nothing.
  const Writing corner{{Line({20, 20}, {20, 80}), Line({20, 80}, {80, 80})}, 100};
  EXPECT_TRUE(EndLookAlikes(inWidths(corner)).empty());
}

TEST(EndLookAlikes, APostGoingOnPastTheBarIsFoundAndOnlyThat) {
  struct Case {
    const char* name;
    double postEnd;  // where the written post ends (the bar at 82)
    Point move;
    double scale;
    bool sticksOut;
  };
  // Judged stroke by stroke on the whole writing's fit, a post drawn on
  // this far leaves the bars out of place instead.
  const Case cases[] = {
      {"as the model", 82, {0, 0}, 1.0, false},
      {"moved and scaled", 82, {3, 2}, 1.1, false},
      {"a little past the bar, moved", 90, {-4, 3}, 1.0, false},
      {"stopping short of the bar", 76, {2, -2}, 1.0, false},
      {"on past the bar by 0.28, moved", 110, {5, -4}, 1.0, true},
      {"on past the bar by 0.4", 122, {0, 0}, 1.0, true},
      {"on past the bar by 0.4, moved and scaled", 122, {3, 2}, 1.1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Tsuchi(), AsAChildWrites(Tsuchi(c.postEnd), c.move, c.scale));
    EXPECT_EQ(SticksOut(check), c.sticksOut) << Words(check);
    EXPECT_EQ(check.form.size(), c.sticksOut ? 1u : 0u) << Words(check);
    // Order, direction and count as the model's.
    for (const WrittenStroke& w : check.written) {
      EXPECT_EQ(w.modelStrokes, std::vector<int>{w.number});
      EXPECT_FALSE(w.wrongOrder || w.reversed) << "stroke " << w.number;
    }
    EXPECT_TRUE(check.missing.empty() && check.extra.empty()) << Words(check);
  }
}

TEST(EndLookAlikes, InProgressTheEndIsToldOnceTheStrokeItPassesIsWritten) {
  // 土 with a dot after it, so that the writing of its three strokes is
  // still in progress.
  Writing model = Tsuchi();
  model.strokes.push_back(Line({75, 20}, {80, 26}, 4));
  Writing stuckOut = Tsuchi(122);
  stuckOut.strokes.push_back(model.strokes.back());
  const Writing written = AsAChildWrites(stuckOut, {0, 0}, 1.0);
  auto soFar = [&](int count) {
    Writing cut = written;
    cut.strokes.resize(size_t(count));
    return CheckWriting(model, cut, Stage::InProgress);
  };
  for (int count : {1, 2}) {
    const StrokeCheck check = soFar(count);
    EXPECT_FALSE(SticksOut(check)) << count << ": " << Words(check);
  }
  const StrokeCheck third = soFar(3);
  EXPECT_TRUE(third.InProgress());
  EXPECT_TRUE(SticksOut(third)) << Words(third);
  // The model's own strokes so far say nothing.
  const Writing neat = AsAChildWrites(model, {0, 0}, 1.0);
  for (int count : {1, 2, 3}) {
    Writing cut = neat;
    cut.strokes.resize(size_t(count));
    const StrokeCheck check = CheckWriting(model, cut, Stage::InProgress);
    EXPECT_TRUE(check.form.empty()) << count << ": " << Words(check);
  }
}

TEST(EndLookAlikes, AWritingWithAStrokeMistakeHasTheMistakeForItsFindingNotTheForm) {
  // The post on past the bar, and a mistake besides: the mistake is told,
  // the form is not judged (a joined stroke runs on past the stroke its
  // first part meets, and the fit of a writing with a mistake is less sure).
  const Writing stuckOut = Tsuchi(122);
  Writing reversed = stuckOut;
  reversed.strokes[1] = Reversed(reversed.strokes[1]);
  Writing swapped = stuckOut;
  std::swap(swapped.strokes[0], swapped.strokes[2]);
  const struct {
    const char* name;
    Writing written;
  } cases[] = {{"the post reversed", reversed}, {"the bars swapped", swapped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Tsuchi(), AsAChildWrites(c.written, {0, 0}, 1.0));
    EXPECT_TRUE(check.HasStrokeMistakes()) << Words(check);
    EXPECT_FALSE(check.formJudged);
    EXPECT_TRUE(check.form.empty()) << Words(check);
  }
}
