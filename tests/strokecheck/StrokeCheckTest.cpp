// The stroke check's rules on small hand-made writings of one made-up
// model: a top bar, a post, a bottom bar and a dot; whole writings, writings
// in progress, and strokes of the model's form or of another.
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/Matcher.h"
#include "strokecheck/core/StrokeCheck.h"

#include "HandMadeStrokes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace strokecheck;
using strokecheck::test::Line;

namespace {

Polyline Then(Polyline first, const Polyline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The model, in a square 100 wide.
const Polyline kTop = Line({20, 30}, {80, 30});
const Polyline kPost = Line({50, 15}, {50, 85});
const Polyline kBottom = Line({20, 70}, {80, 70});
const Polyline kDot = Line({30, 50}, {34, 55}, 3);

Writing Model() { return {{kTop, kPost, kBottom, kDot}, 100}; }

// The strokes as a child writes them in a 200-pixel box: larger, narrower
// and off-centre, so the fit has work to do.
Polyline ChildLike(const Polyline& stroke, double shake = 0) {
  Polyline out;
  int i = 0;
  for (Point p : stroke) {
    const double wobble = shake * ((i++ % 2) ? 1 : -1);
    out.push_back({std::round(p.x * 1.5 + 12 + wobble), std::round(p.y * 2.1 - 20 - wobble)});
  }
  return out;
}

Writing ChildWriting(std::vector<Polyline> strokes, double shake = 0) {
  for (auto& s : strokes) s = ChildLike(s, shake);
  return {strokes, 200};
}

struct Case {
  const char* name;
  std::vector<Polyline> strokes;
  QStringList messages;
  std::vector<std::vector<int>> models;  // per written stroke
  std::vector<int> wrongOrder, reversedStrokes, missing, extra;
  double shake = 0;
};

}  // namespace

TEST(StrokeCheck, RulesOnHandMadeWritings) {
  const Polyline postTop = Line({50, 15}, {50, 50});
  const Polyline postBottom = Line({50, 50}, {50, 85});
  const std::vector<Case> cases = {
      {"correct", {kTop, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数・字形：よし")}, {{1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"shaky", {kTop, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数・字形：よし")}, {{1}, {2}, {3}, {4}}, {}, {}, {}, {}, 4},
      {"swapped", {kTop, kBottom, kPost, kDot},
       {QStringLiteral("2画目：書き順がちがいます（3画目に書く線です）"), QStringLiteral("3画目：書き順がちがいます（2画目に書く線です）")},
       {{1}, {3}, {2}, {4}}, {2, 3}, {}, {}, {}},
      {"moved far", {kDot, kTop, kPost, kBottom},
       {QStringLiteral("1画目：書き順がちがいます（4画目に書く線です）")}, {{4}, {1}, {2}, {3}}, {1}, {}, {}, {}},
      {"reversed", {kTop, Reversed(kPost), kBottom, kDot}, {QStringLiteral("2画目：向きが逆です")},
       {{1}, {2}, {3}, {4}}, {}, {2}, {}, {}},
      {"dot reversed", {kTop, kPost, kBottom, Reversed(kDot)}, {QStringLiteral("書き順・向き・画数・字形：よし")},
       {{1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"missing", {kTop, kPost, kDot}, {QStringLiteral("3画目がありません"), QStringLiteral("画数：4画のうち3画")},
       {{1}, {2}, {4}}, {}, {}, {3}, {}},
      {"joined", {kTop, Then(kPost, kBottom), kDot},
       {QStringLiteral("2画目と3画目がつながっています"), QStringLiteral("画数：4画のうち3画")},
       {{1}, {2, 3}, {4}}, {}, {}, {}, {}},
      {"split", {kTop, postTop, postBottom, kBottom, kDot},
       {QStringLiteral("2画目が2本に分かれています"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"gone over twice", {kTop, kTop, kPost, kBottom, kDot},
       {QStringLiteral("1画目を2回書いています"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"extra", {kTop, kPost, kBottom, kDot, Line({70, 84}, {76, 88}, 4)},
       {QStringLiteral("5画目：モデルにない線です"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {3}, {4}, {}}, {}, {}, {}, {5}},
      // A short scrap drawn on from a bar's end: a stroke of its own, not
      // the bar's second piece.
      {"scrap beside a stroke", {kTop, kPost, kBottom, Line({82, 70}, {97, 70}, 5), kDot},
       {QStringLiteral("4画目：モデルにない線です"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {3}, {}, {4}}, {}, {}, {}, {4}},
      // A short stroke drawn across the dot: a stroke of its own, not the
      // dot gone over again.
      {"scrap across the dot", {kTop, kPost, kBottom, kDot, Line({29, 57}, {36, 50}, 4)},
       {QStringLiteral("5画目：モデルにない線です"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {3}, {4}, {}}, {}, {}, {}, {5}},
      // A short stroke on the dot's end and beyond it, along it: it reaches
      // over too little of the dot to be the dot gone over again.
      {"scrap along the dot's end", {kTop, kPost, kBottom, kDot, Line({33, 54}, {36, 58}, 4)},
       {QStringLiteral("5画目：モデルにない線です"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {3}, {4}, {}}, {}, {}, {}, {5}},
      // Three strokes in a cycle: the one written at its own number is not
      // named as belonging there.
      {"cycle of three", {kBottom, kPost, kTop, kDot},
       {QStringLiteral("1画目：書き順がちがいます（3画目に書く線です）"),
        QStringLiteral("3画目：書き順がちがいます（1画目に書く線です）")},
       {{3}, {2}, {1}, {4}}, {1, 3}, {}, {}, {}},
      // A record with a stroke of no points: it is no stroke, not a perfect one.
      {"stroke of no points", {kTop, {}, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数・字形：よし")},
       {{1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"only a stroke of no points", {kTop, kPost, {}}, {QStringLiteral("3画目がありません"), QStringLiteral("4画目がありません"),
        QStringLiteral("画数：4画のうち2画")}, {{1}, {2}}, {}, {}, {3, 4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Model(), ChildWriting(c.strokes, c.shake));
    EXPECT_EQ(FindingsInWords(check), c.messages) << FindingsInWords(check).join(u'|').toStdString();
    ASSERT_EQ(check.written.size(), c.models.size());
    std::vector<int> wrongOrder, reversedStrokes;
    for (size_t i = 0; i < check.written.size(); ++i) {
      EXPECT_EQ(check.written[i].number, int(i) + 1);
      EXPECT_EQ(check.written[i].modelStrokes, c.models[i]) << "written stroke " << i + 1;
      if (check.written[i].wrongOrder) wrongOrder.push_back(int(i) + 1);
      if (check.written[i].reversed) reversedStrokes.push_back(int(i) + 1);
    }
    EXPECT_EQ(wrongOrder, c.wrongOrder);
    EXPECT_EQ(reversedStrokes, c.reversedStrokes);
    EXPECT_EQ(check.missing, c.missing);
    EXPECT_EQ(check.extra, c.extra);
  }
}

TEST(StrokeCheck, SplitNamesTheModelStrokeAndItsPieces) {
  const StrokeCheck check = CheckWriting(
      Model(), ChildWriting({kTop, Line({50, 15}, {50, 50}), Line({50, 50}, {50, 85}), kBottom, kDot}));
  ASSERT_EQ(check.split.size(), 1u);
  EXPECT_EQ(check.split[0].modelStroke, 2);
  EXPECT_EQ(check.split[0].writtenStrokes, (std::vector<int>{2, 3}));
  EXPECT_FALSE(check.split[0].goneOverTwice);
}

TEST(StrokeCheck, TwoStrokesOnAShortOneAreItsPiecesOrItWrittenTwice) {
  // A long bar over a short one (a fifth of the square): a short stroke
  // written and gone over again, each a little off along it, overlaps
  // itself much less than a long one would, yet the two together still
  // make two strokes' worth of it.
  const Polyline longBar = Line({10, 20}, {90, 20});
  const Polyline shortBar = Line({40, 60}, {60, 60});
  const Writing shortModel{{longBar, shortBar}, 100};
  struct TwoOnOne {
    const char* name;
    std::vector<Polyline> strokes;
    bool goneOverTwice;
  };
  const std::vector<TwoOnOne> cases = {
      {"in two pieces", {longBar, Line({40, 60}, {50, 60}, 5), Line({51, 60}, {60, 60}, 5)}, false},
      {"gone over again", {longBar, shortBar, Line({41, 61}, {61, 61}, 6)}, true},
      {"written a little to the left, gone over a little to the right",
       {longBar, Line({36, 60}, {56, 60}, 6), Line({48, 61}, {68, 61}, 6)}, true},
  };
  for (const TwoOnOne& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(shortModel, ChildWriting(c.strokes));
    ASSERT_EQ(check.split.size(), 1u) << FindingsInWords(check).join(u'|').toStdString();
    EXPECT_EQ(check.split[0].modelStroke, 2);
    EXPECT_EQ(check.split[0].writtenStrokes, (std::vector<int>{2, 3}));
    EXPECT_EQ(check.split[0].goneOverTwice, c.goneOverTwice);
    EXPECT_TRUE(check.extra.empty());
  }
}

TEST(StrokeCheck, ShapeFarFromTheModelIsOffButOrderStillGood) {
  // The post written as a bent line: in its place, but not its shape.
  const Polyline bent = Then(Line({50, 15}, {90, 50}), Line({90, 50}, {50, 85}));
  const StrokeCheck check = CheckWriting(Model(), ChildWriting({kTop, bent, kBottom, kDot}));
  ASSERT_EQ(check.written.size(), 4u);
  EXPECT_TRUE(check.written[1].shapeOff);
  EXPECT_GT(check.written[1].bend, limits::kShapeBendShare);
  EXPECT_FALSE(check.written[0].shapeOff);
  EXPECT_EQ(FindingsInWords(check), (QStringList{QStringLiteral("書き順・向き・画数・字形：よし"), QStringLiteral("2画目：形がちがいます")}));
  EXPECT_FALSE(check.AllGood());
}

TEST(StrokeCheck, OneFlatStrokeWrittenSmallAndLow) {
  // A single bar has no height to fit: it takes the width's scale.
  const Writing one{{Line({20, 50}, {80, 50})}, 100};
  const Writing written{{Line({40, 300}, {160, 303})}, 384};
  const StrokeCheck check = CheckWriting(one, written);
  EXPECT_TRUE(check.AllGood()) << FindingsInWords(check).join(u'|').toStdString();
  const StrokeCheck backwards = CheckWriting(one, {{Line({160, 300}, {40, 303})}, 384});
  EXPECT_EQ(FindingsInWords(backwards), QStringList{QStringLiteral("1画目：向きが逆です")});
}

TEST(StrokeCheck, EmptyWritingAndEmptyModel) {
  const StrokeCheck nothingWritten = CheckWriting(Model(), {{}, 200});
  EXPECT_EQ(FindingsInWords(nothingWritten), QStringList{QStringLiteral("まだ書いていません")});
  EXPECT_FALSE(nothingWritten.AllGood());
  EXPECT_EQ(nothingWritten.missing, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(nothingWritten.written.empty());
  // At the window's opening nothing is written yet while in progress.
  const StrokeCheck nothingSoFar = CheckWriting(Model(), {{}, 200}, Stage::InProgress);
  EXPECT_EQ(FindingsInWords(nothingSoFar), QStringList{QStringLiteral("まだ書いていません")});
  EXPECT_TRUE(nothingSoFar.missing.empty());
  EXPECT_TRUE(nothingSoFar.written.empty());

  const StrokeCheck noModel = CheckWriting({{}, 100}, ChildWriting({kTop}));
  EXPECT_EQ(FindingsInWords(noModel), QStringList{QStringLiteral("モデルがありません")});
  EXPECT_FALSE(noModel.AllGood());
  EXPECT_EQ(noModel.extra, std::vector<int>{1});
}

TEST(StrokeCheck, StrokesOfOnePointOrRepeatedPoints) {
  // A stroke with all its points in one place must not upset the fit.
  Writing written = ChildWriting({kTop, kPost, kBottom, kDot});
  written.strokes[3] = {{70, 85}, {70, 85}, {70, 85}};
  const StrokeCheck check = CheckWriting(Model(), written);
  ASSERT_EQ(check.written.size(), 4u);
  for (const auto& w : check.written) EXPECT_TRUE(std::isfinite(w.distance));
  EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{1});
}

TEST(StrokeCheck, StrokesOfTwoPointsEach) {
  // A pen that reports only the ends of each straight stroke: the fit must
  // still see how far each one reaches.
  const StrokeCheck check = CheckWriting(
      Model(), ChildWriting({Line({20, 30}, {80, 30}, 2), Line({50, 15}, {50, 85}, 2), Line({20, 70}, {80, 70}, 2),
                             Line({30, 50}, {34, 55}, 2)}));
  EXPECT_TRUE(check.AllGood()) << FindingsInWords(check).join(u'|').toStdString();
  for (const auto& w : check.written) EXPECT_LT(w.distance, 0.03);
}

// The strokes' own form: a stroke a little moved, larger, smaller or
// turned, with its ends a little short or long or a small flick at its end,
// is the same kind of stroke; a bend, a large hook or a dot is another.
TEST(StrokeCheck, FormIsTheStrokesOwnApartFromPlaceAndSize) {
  struct FormCase {
    const char* name;
    Polyline post;  // written in place of the post (model: 50,15 to 50,85)
    bool off;
  };
  const double turn = 8 * 3.14159265 / 180;
  const std::vector<FormCase> cases = {
      {"moved and smaller", Line({56, 25}, {56, 80}), false},
      {"turned 8 degrees", Line({50 - 35 * std::sin(turn), 50 - 35 * std::cos(turn)},
                                {50 + 35 * std::sin(turn), 50 + 35 * std::cos(turn)}), false},
      {"ends cut short and overshot", Line({50, 24}, {50, 94}), false},
      {"a small flick at the end", Then(Line({50, 15}, {50, 85}), Line({50, 85}, {47, 82}, 3)), false},
      {"a bend where the model is straight", Then(Line({50, 15}, {90, 50}), Line({90, 50}, {50, 85})), true},
      {"a large hook where there is none", Then(Line({50, 15}, {50, 85}), Line({50, 85}, {20, 55}, 8)), true},
      {"a dot for a line", Line({50, 45}, {52, 48}, 4), true},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Model(), ChildWriting({kTop, c.post, kBottom, kDot}, 1));
    ASSERT_EQ(check.written.size(), 4u);
    EXPECT_EQ(check.written[1].modelStrokes, std::vector<int>{2});
    EXPECT_EQ(check.written[1].shapeOff, c.off) << "form " << check.written[1].form;
    EXPECT_EQ(FindingsInWords(check).contains(QStringLiteral("2画目：形がちがいます")), c.off);
  }
}

// A stroke that turns in the model (its ends near each other) is judged by
// its form alone: with an end cut short or overshot, the line between its
// ends moves much, the form little; a straight line in its place is
// another kind of stroke.
TEST(StrokeCheck, AStrokeThatTurnsInTheModelIsJudgedByItsForm) {
  const Polyline turning = Then(Line({20, 30}, {70, 30}), Line({70, 30}, {30, 80}));
  const Writing model{{turning}, 100};
  struct FormCase {
    const char* name;
    Polyline written;
    bool off;
  };
  const std::vector<FormCase> cases = {
      {"as the model", turning, false},
      {"start cut short, end overshot", Then(Line({37, 30}, {70, 30}), Line({70, 30}, {19, 93})), false},
      {"start overshot, end cut short", Then(Line({8, 30}, {70, 30}), Line({70, 30}, {41, 66})), false},
      {"a straight line instead", Line({20, 30}, {45, 80}), true},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(model, ChildWriting({c.written}, 1));
    ASSERT_EQ(check.written.size(), 1u);
    EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{1});
    EXPECT_EQ(check.written[0].shapeOff, c.off) << "form " << check.written[0].form << " bend " << check.written[0].bend;
  }
}

// Near-equal choices go the writing order's way: two bars drawn toward the
// middle until by place alone either could be either keep their numbers.
TEST(StrokeCheck, BarsMovedTowardEachOtherKeepTheirNumbers) {
  const Writing bars{{Line({20, 40}, {80, 40}), Line({20, 60}, {80, 60}), Line({50, 20}, {50, 80})}, 100};
  for (double gap : {6.0, 1.0, -1.0}) {
    SCOPED_TRACE(gap);
    const StrokeCheck check = CheckWriting(
        bars, ChildWriting({Line({20, 50 - gap / 2}, {80, 50 - gap / 2}), Line({20, 50 + gap / 2}, {80, 50 + gap / 2}),
                            Line({50, 20}, {50, 80})}));
    ASSERT_EQ(check.written.size(), 3u);
    EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{1});
    EXPECT_EQ(check.written[1].modelStrokes, std::vector<int>{2});
    EXPECT_FALSE(check.written[0].wrongOrder || check.written[1].wrongOrder)
        << FindingsInWords(check).join(u'|').toStdString();
  }
}

// At a pen-up the strokes so far are judged: each expected to be the model
// stroke of its number; nothing missing and no stroke count until the
// writing has as many strokes as the model.
TEST(StrokeCheck, WritingInProgress) {
  struct ProgressCase {
    const char* name;
    std::vector<Polyline> strokes;
    QStringList findings;
    bool inProgress;
  };
  const std::vector<ProgressCase> cases = {
      {"first stroke", {kTop}, {QStringLiteral("書き順・向き・字形：ここまでよし")}, true},
      {"two strokes", {kTop, kPost}, {QStringLiteral("書き順・向き・字形：ここまでよし")}, true},
      {"a stroke written ahead of its turn", {kTop, kBottom},
       {QStringLiteral("2画目：書き順がちがいます（3画目に書く線です）")}, true},
      {"then the one skipped", {kTop, kBottom, kPost},
       {QStringLiteral("2画目：書き順がちがいます（3画目に書く線です）"),
        QStringLiteral("3画目：書き順がちがいます（2画目に書く線です）")}, true},
      {"reversed at its own pen-up", {kTop, Reversed(kPost)}, {QStringLiteral("2画目：向きが逆です")}, true},
      {"split so far", {kTop, Line({50, 15}, {50, 50}), Line({50, 50}, {50, 85})},
       {QStringLiteral("2画目が2本に分かれています")}, true},
      {"joined so far", {kTop, Then(kPost, kBottom)}, {QStringLiteral("2画目と3画目がつながっています")}, true},
      {"as many strokes as the model: complete", {kTop, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数・字形：よし")},
       false},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Model(), ChildWriting(c.strokes), Stage::InProgress);
    EXPECT_EQ(FindingsInWords(check), c.findings) << FindingsInWords(check).join(u'|').toStdString();
    EXPECT_EQ(check.InProgress(), c.inProgress);
    if (c.inProgress) {
      EXPECT_TRUE(check.missing.empty());
      EXPECT_FALSE(check.CountDiffers());
      EXPECT_EQ(StageInWords(check), QStringLiteral("書いているところ：%1画目まで").arg(c.strokes.size()));
    }
  }
}

// A first stroke written small and off-centre in the box is not stretched
// over the whole model: it is the first model stroke, not another one.
TEST(StrokeCheck, APartialWritingIsNotStretchedOverTheSquare) {
  // The top bar at 80 % size, moved right and down, in a 100-pixel box.
  const Writing first{{Line({34, 38}, {82, 38})}, 100};
  const StrokeCheck check = CheckWriting(Model(), first, Stage::InProgress);
  ASSERT_EQ(check.written.size(), 1u);
  EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{1});
  EXPECT_TRUE(check.AllGood()) << FindingsInWords(check).join(u'|').toStdString();
  // Judged as if finished, the same stroke is one of four, three missing.
  EXPECT_EQ(CheckWriting(Model(), first).missing.size(), 3u);
}

TEST(StrokeCheck, AllGoodIsReadFromTheVerdict) {
  StrokeCheck check = CheckWriting(Model(), ChildWriting({kTop, kPost, kBottom, kDot}));
  ASSERT_TRUE(check.AllGood());
  StrokeCheck shape = check;
  shape.written[2].shapeOff = true;
  EXPECT_FALSE(shape.AllGood());
  StrokeCheck count = check;
  count.writtenStrokeCount = 5;
  EXPECT_FALSE(count.AllGood());
  StrokeCheck joinedRun = check;
  joinedRun.written[1].modelStrokes = {2, 3};
  EXPECT_FALSE(joinedRun.AllGood());
}

// While the writing is in progress, two strokes before the newest taken as
// one model stroke (gone over twice) leave the model stroke after it
// missing: the newest cannot skip past it at the small price of a stroke
// merely not written yet. Otherwise a stroke gone over in two nearby
// strokes and a newest stroke written ahead would cost less than each
// stroke on its own number.
TEST(StrokeCheck, InProgressStrokesBeforeTheNewestEachReachAModelStroke) {
  const std::vector<Polyline> unitModel = InWidthsOfItsSquare(Model());
  const ModelShapes shapes(unitModel);
  // The top bar written twice, then the bottom bar: the post is skipped.
  const std::vector<Polyline> written = {unitModel[0], unitModel[0], unitModel[2]};
  Matcher soFar(shapes, written, true);
  const double twice = 2 * soFar.Split(0, 0).distance;
  const double bottom = soFar.Single(2, 2).Best();
  EXPECT_NEAR(soFar.Price({{{0}}, {{0}}, {{2}}}), twice + bottom + limits::kMissingPrice, 1e-9);
}

// While the writing is in progress a lone first stroke lies wherever its
// first fit puts it; its form still tells a bar from a dot. A bar written
// before the dot above it is the bar written ahead of its turn, not the
// dot of another form.
TEST(StrokeCheck, InProgressTheNewestStrokesFormTellsWhichStrokeItIs) {
  const Writing dotThenBars{{Line({46, 12}, {53, 22}, 4), Line({15, 35}, {85, 35}), Line({30, 60}, {70, 60})}, 100};
  // Written a little high and short, between where the dot and the bar go.
  const StrokeCheck barFirst = CheckWriting(dotThenBars, ChildWriting({Line({20, 25}, {80, 25})}), Stage::InProgress);
  EXPECT_EQ(FindingsInWords(barFirst), QStringList{QStringLiteral("1画目：書き順がちがいます（2画目に書く線です）")})
      << FindingsInWords(barFirst).join(u'|').toStdString();
  const StrokeCheck dotFirst = CheckWriting(dotThenBars, ChildWriting({Line({46, 12}, {53, 22}, 4)}), Stage::InProgress);
  EXPECT_TRUE(dotFirst.AllGood()) << FindingsInWords(dotFirst).join(u'|').toStdString();
}

// A fit on one stroke turns and shears it onto whichever model stroke it
// is taken for; its form as written still tells a post from a slanting
// stroke. A post written first, short and high where the slanting first
// stroke goes, is the post written ahead of its turn.
TEST(StrokeCheck, InProgressTheNewestStrokesFormIsTakenAsWritten) {
  const Writing slantThenPost{{Line({64, 12}, {36, 52}), Line({50, 22}, {50, 88}), Line({20, 88}, {80, 88})}, 100};
  for (const Polyline& first : {Line({50, 14}, {50, 54}), Line({50, 18}, {50, 70})}) {
    const StrokeCheck check = CheckWriting(slantThenPost, {{first}, 100}, Stage::InProgress);
    EXPECT_EQ(FindingsInWords(check), QStringList{QStringLiteral("1画目：書き順がちがいます（2画目に書く線です）")})
        << FindingsInWords(check).join(u'|').toStdString();
  }
  const StrokeCheck slantFirst = CheckWriting(slantThenPost, {{Line({66, 16}, {40, 58})}, 100}, Stage::InProgress);
  EXPECT_TRUE(slantFirst.AllGood()) << FindingsInWords(slantFirst).join(u'|').toStdString();
}

// While the writing is in progress a model stroke nobody took costs less
// after the last one reached than before it. A bar written a little low,
// nearer the next bar than its own, then a post written ahead of that next
// bar: the bar is still the first stroke and the next bar merely not yet
// written, not the first bar missing and the next one written first.
TEST(StrokeCheck, InProgressAStrokeMovesToTheModelStrokeLeftOpenWhenThatCostsLess) {
  const std::vector<Polyline> unitModel = {Line({0.2, 0.3}, {0.8, 0.3}), Line({0.2, 0.42}, {0.8, 0.42}),
                                           Line({0.5, 0.15}, {0.5, 0.85}), Line({0.2, 0.7}, {0.8, 0.7})};
  const ModelShapes shapes(unitModel);
  const std::vector<Polyline> written = {Line({0.2, 0.38}, {0.8, 0.38}), unitModel[2]};
  Matcher soFar(shapes, written, true);
  const std::vector<Unit> units = soFar.Assign();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].models.size(), 1u);
  EXPECT_EQ(units[0].models.front(), 0);
  EXPECT_EQ(units[1].models.front(), 2);
}
