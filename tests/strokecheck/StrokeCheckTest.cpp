// The stroke check's rules on small hand-made writings of one made-up
// model: a top bar, a post, a bottom bar and a dot.
#include "strokecheck/core/StrokeCheck.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace strokecheck;

namespace {

// A straight line from a to b in `points` points.
Polyline line(Point a, Point b, int points = 10) {
  Polyline out;
  for (int i = 0; i < points; ++i) out.push_back(a + (double(i) / (points - 1)) * (b - a));
  return out;
}

Polyline then(Polyline first, const Polyline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The model, in a square 100 wide.
const Polyline kTop = line({20, 30}, {80, 30});
const Polyline kPost = line({50, 15}, {50, 85});
const Polyline kBottom = line({20, 70}, {80, 70});
const Polyline kDot = line({30, 50}, {34, 55}, 3);

Writing model() { return {{kTop, kPost, kBottom, kDot}, 100}; }

// The strokes as a child writes them in a 200-pixel box: larger, narrower
// and off-centre, so the fit has work to do.
Polyline childLike(const Polyline& stroke, double shake = 0) {
  Polyline out;
  int i = 0;
  for (Point p : stroke) {
    const double wobble = shake * ((i++ % 2) ? 1 : -1);
    out.push_back({std::round(p.x * 1.5 + 12 + wobble), std::round(p.y * 2.1 - 20 - wobble)});
  }
  return out;
}

Writing childWriting(std::vector<Polyline> strokes, double shake = 0) {
  for (auto& s : strokes) s = childLike(s, shake);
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
  const Polyline postTop = line({50, 15}, {50, 50});
  const Polyline postBottom = line({50, 50}, {50, 85});
  const std::vector<Case> cases = {
      {"correct", {kTop, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数：よし")}, {{1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"shaky", {kTop, kPost, kBottom, kDot}, {QStringLiteral("書き順・向き・画数：よし")}, {{1}, {2}, {3}, {4}}, {}, {}, {}, {}, 4},
      {"swapped", {kTop, kBottom, kPost, kDot},
       {QStringLiteral("2画目：書き順がちがいます（3画目に書く線です）"), QStringLiteral("3画目：書き順がちがいます（2画目に書く線です）")},
       {{1}, {3}, {2}, {4}}, {2, 3}, {}, {}, {}},
      {"moved far", {kDot, kTop, kPost, kBottom},
       {QStringLiteral("1画目：書き順がちがいます（4画目に書く線です）")}, {{4}, {1}, {2}, {3}}, {1}, {}, {}, {}},
      {"reversed", {kTop, reversed(kPost), kBottom, kDot}, {QStringLiteral("2画目：向きが逆です")},
       {{1}, {2}, {3}, {4}}, {}, {2}, {}, {}},
      {"dot reversed", {kTop, kPost, kBottom, reversed(kDot)}, {QStringLiteral("書き順・向き・画数：よし")},
       {{1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"missing", {kTop, kPost, kDot}, {QStringLiteral("3画目がありません"), QStringLiteral("画数：4画のうち3画")},
       {{1}, {2}, {4}}, {}, {}, {3}, {}},
      {"joined", {kTop, then(kPost, kBottom), kDot},
       {QStringLiteral("2画目と3画目がつながっています"), QStringLiteral("画数：4画のうち3画")},
       {{1}, {2, 3}, {4}}, {}, {}, {}, {}},
      {"split", {kTop, postTop, postBottom, kBottom, kDot},
       {QStringLiteral("2画目が2本に分かれています"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"gone over twice", {kTop, kTop, kPost, kBottom, kDot},
       {QStringLiteral("1画目を2回書いています"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {1}, {2}, {3}, {4}}, {}, {}, {}, {}},
      {"extra", {kTop, kPost, kBottom, kDot, line({70, 84}, {76, 88}, 4)},
       {QStringLiteral("5画目：モデルにない線です"), QStringLiteral("画数：4画のところ5画")},
       {{1}, {2}, {3}, {4}, {}}, {}, {}, {}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = checkWriting(model(), childWriting(c.strokes, c.shake));
    EXPECT_EQ(check.messages, c.messages) << check.messages.join(u'|').toStdString();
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
  const StrokeCheck check = checkWriting(
      model(), childWriting({kTop, line({50, 15}, {50, 50}), line({50, 50}, {50, 85}), kBottom, kDot}));
  ASSERT_EQ(check.split.size(), 1u);
  EXPECT_EQ(check.split[0].modelStroke, 2);
  EXPECT_EQ(check.split[0].writtenStrokes, (std::vector<int>{2, 3}));
  EXPECT_FALSE(check.split[0].goneOverTwice);
}

TEST(StrokeCheck, ShapeFarFromTheModelIsOffButOrderStillGood) {
  // The post written as a bent line: in its place, but not its shape.
  const Polyline bent = then(line({50, 15}, {90, 50}), line({90, 50}, {50, 85}));
  const StrokeCheck check = checkWriting(model(), childWriting({kTop, bent, kBottom, kDot}));
  ASSERT_EQ(check.written.size(), 4u);
  EXPECT_TRUE(check.written[1].shapeOff);
  EXPECT_GT(check.written[1].distance, limits::kShapeOffDistance);
  EXPECT_FALSE(check.written[0].shapeOff);
  EXPECT_EQ(check.messages, (QStringList{QStringLiteral("書き順・向き・画数：よし"), QStringLiteral("2画目：形がちがいます")}));
  EXPECT_FALSE(check.allGood());
}

TEST(StrokeCheck, OneFlatStrokeWrittenSmallAndLow) {
  // A single bar has no height to fit: it takes the width's scale.
  const Writing one{{line({20, 50}, {80, 50})}, 100};
  const Writing written{{line({40, 300}, {160, 303})}, 384};
  const StrokeCheck check = checkWriting(one, written);
  EXPECT_TRUE(check.allGood()) << check.messages.join(u'|').toStdString();
  const StrokeCheck backwards = checkWriting(one, {{line({160, 300}, {40, 303})}, 384});
  EXPECT_EQ(backwards.messages, QStringList{QStringLiteral("1画目：向きが逆です")});
}

TEST(StrokeCheck, EmptyWritingAndEmptyModel) {
  const StrokeCheck nothingWritten = checkWriting(model(), {{}, 200});
  EXPECT_EQ(nothingWritten.messages, QStringList{QStringLiteral("まだ書いていません")});
  EXPECT_EQ(nothingWritten.missing, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(nothingWritten.written.empty());

  const StrokeCheck noModel = checkWriting({{}, 100}, childWriting({kTop}));
  EXPECT_EQ(noModel.messages, QStringList{QStringLiteral("モデルがありません")});
  EXPECT_EQ(noModel.extra, std::vector<int>{1});
}

TEST(StrokeCheck, StrokesOfOnePointOrRepeatedPoints) {
  // A stroke with all its points in one place must not upset the fit.
  Writing written = childWriting({kTop, kPost, kBottom, kDot});
  written.strokes[3] = {{70, 85}, {70, 85}, {70, 85}};
  const StrokeCheck check = checkWriting(model(), written);
  ASSERT_EQ(check.written.size(), 4u);
  for (const auto& w : check.written) EXPECT_TRUE(std::isfinite(w.distance));
  EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{1});
}

TEST(StrokeCheck, StrokesOfTwoPointsEach) {
  // A pen that reports only the ends of each straight stroke: the fit must
  // still see how far each one reaches.
  const StrokeCheck check = checkWriting(
      model(), childWriting({line({20, 30}, {80, 30}, 2), line({50, 15}, {50, 85}, 2), line({20, 70}, {80, 70}, 2),
                             line({30, 50}, {34, 55}, 2)}));
  EXPECT_TRUE(check.allGood()) << check.messages.join(u'|').toStdString();
  for (const auto& w : check.written) EXPECT_LT(w.distance, 0.03);
}
