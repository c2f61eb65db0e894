// A part changed as a child changes it: 休's にんべん written mirrored, 休's
// two parts exchanged (き on the left), a part moved onto another's place.
// The writing stands as the model so changed, so the finding is the part,
// never strokes written out of order; while the child writes, it comes once
// the strokes of the parts concerned are written. A part whose mirror image
// is its own strokes swapped (丷 of 並) mirrored is those strokes swapped.
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/FormParts.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/PartLookAlikes.h"
#include "strokecheck/core/StrokeCheck.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace strokecheck;

namespace {

QString Kanji(const char* utf8) { return QString::fromUtf8(utf8); }

struct Model {
  std::vector<Polyline> strokes;  // in the trace's units
  Segments segments;
};

Model Shipped(const char* kanji) {
  return {ReadTraceFile(SourcePath(QStringLiteral("traces/") + Kanji(kanji) + QStringLiteral(".txt"))),
          SegmentsFromDictionaryFile(SourcePath(QStringLiteral("traces/KDic.txt")), Kanji(kanji))};
}

std::vector<ModelPart> PartsOf(const Model& model) {
  std::vector<Polyline> samples;
  for (const Polyline& s : InWidthsOfItsSquare({model.strokes, kModelFileBoxWidth}))
    samples.push_back(Resample(s, limits::kSamplesPerStroke));
  return ModelParts(samples, model.segments);
}

// The strokes of part `number` (from 1) moved by `by` (trace units).
std::vector<Polyline> PartMoved(std::vector<Polyline> strokes, const ModelPart& part, Point by) {
  for (int s = part.first; s <= part.last; ++s)
    for (Point& p : strokes[size_t(s)]) p = p + by;
  return strokes;
}

// The strokes of the part turned left for right about its middle, its bars
// still written from left to right.
std::vector<Polyline> PartMirrored(std::vector<Polyline> strokes, const ModelPart& part) {
  const double axis = part.middle.x * kModelFileBoxWidth;
  for (int s = part.first; s <= part.last; ++s) {
    Polyline& stroke = strokes[size_t(s)];
    for (Point& p : stroke) p.x = 2 * axis - p.x;
    const Point d = stroke.back() - stroke.front();
    if (std::abs(d.x) > std::abs(d.y) && d.x < 0) stroke = Reversed(stroke);
  }
  return strokes;
}

StrokeCheck Check(const Model& model, const std::vector<Polyline>& written, int count = -1) {
  FormOptions form;
  form.segments = model.segments;
  const bool soFar = count >= 0 && count < int(written.size());
  const std::vector<Polyline> strokes(written.begin(), written.begin() + (soFar ? count : int(written.size())));
  return CheckWriting({model.strokes, kModelFileBoxWidth}, {strokes, kModelFileBoxWidth},
                      soFar ? Stage::InProgress : Stage::Complete, form);
}

std::vector<int> PartsFound(const StrokeCheck& c, FormKind kind) {
  std::vector<int> parts;
  for (const FormFinding& f : c.form)
    if (f.kind == kind) parts.push_back(f.part);
  std::sort(parts.begin(), parts.end());
  return parts;
}

std::string Words(const StrokeCheck& c) { return FindingsInWords(c).join(QLatin1Char(' ')).toStdString(); }

}  // namespace

TEST(PartLookAlikes, APartChangedIsThatPartNotStrokesOutOfOrder) {
  const Model rest = Shipped("休");
  const auto parts = PartsOf(rest);
  ASSERT_EQ(parts.size(), 2u);
  const Point apart = kModelFileBoxWidth * (parts[1].middle - parts[0].middle);
  struct Case {
    const char* what;
    std::vector<Polyline> written;
    FormKind kind;
    std::vector<int> parts;
    const char* words;
  };
  const Case cases[] = {
      {"にんべん mirrored", PartMirrored(rest.strokes, parts[0]), FormKind::PartMirrored, {1},
       "「にんべん」の左右が逆です"},
      {"parts exchanged", PartMoved(PartMoved(rest.strokes, parts[0], apart), parts[1], -1.0 * apart),
       FormKind::PartPlace, {1, 2}, "「き」の位置がちがいます"},
      {"にんべん moved onto き", PartMoved(rest.strokes, parts[0], apart), FormKind::PartPlace, {1},
       "「にんべん」の位置がちがいます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StrokeCheck check = Check(rest, c.written);
    EXPECT_FALSE(check.HasStrokeMistakes()) << Words(check);
    EXPECT_EQ(PartsFound(check, c.kind), c.parts) << Words(check);
    EXPECT_TRUE(FindingsInWords(check).contains(QString::fromUtf8(c.words))) << Words(check);
    for (const FormFinding& f : check.form) EXPECT_TRUE(f.byLookAlike);
    // kanjicheck says how it was told.
    const QByteArray json = ToJson(check);
    EXPECT_TRUE(json.contains("\"by\": \"look_alike\"")) << json.toStdString();
  }
  // The model's own strokes, a little off: nothing of the kind.
  std::vector<Polyline> nudged = rest.strokes;
  for (size_t s = 0; s < nudged.size(); ++s)
    for (Point& p : nudged[s]) p = p + Point{s % 2 ? 60.0 : -60.0, s % 3 ? 40.0 : -40.0};
  for (const auto& written : {rest.strokes, nudged}) {
    const StrokeCheck check = Check(rest, written);
    EXPECT_TRUE(check.AllGood()) << Words(check);
  }
}

TEST(PartLookAlikes, WhileTheChildWritesAPartIsToldOnceItsStrokesAreWritten) {
  const Model rest = Shipped("休");
  const auto parts = PartsOf(rest);
  const Point apart = kModelFileBoxWidth * (parts[1].middle - parts[0].middle);
  // Mirrored: once its two strokes are written.
  const auto mirrored = PartMirrored(rest.strokes, parts[0]);
  EXPECT_TRUE(PartsFound(Check(rest, mirrored, 1), FormKind::PartMirrored).empty());
  EXPECT_EQ(PartsFound(Check(rest, mirrored, 2), FormKind::PartMirrored), std::vector<int>{1});
  // Moved onto き: not while it stands alone or beside one stroke (it
  // stands where the fit puts it), and once き is written.
  const auto moved = PartMoved(rest.strokes, parts[0], apart);
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE(count);
    EXPECT_TRUE(PartsFound(Check(rest, moved, count), FormKind::PartPlace).empty());
  }
  EXPECT_EQ(PartsFound(Check(rest, moved, 6), FormKind::PartPlace), std::vector<int>{1});
  // A correct writing cut after every stroke: never a changed part.
  for (int count = 1; count < 6; ++count) {
    const StrokeCheck check = Check(rest, rest.strokes, count);
    EXPECT_TRUE(check.form.empty()) << count << ": " << Words(check);
  }
}

TEST(PartLookAlikes, APartWhoseMirrorImageIsItsOwnStrokesSwappedReadsAsASwap) {
  const Model divide = Shipped("並");
  const auto parts = PartsOf(divide);
  ASSERT_GE(parts.size(), 2u);
  EXPECT_FALSE(parts[0].FacesClearly());  // 丷
  for (const LookAlike& changed : PartLookAlikes(InWidthsOfItsSquare({divide.strokes, kModelFileBoxWidth}),
                                                 divide.segments))
    EXPECT_FALSE(changed.change == FormKind::PartMirrored && changed.parts == std::vector<int>{1});
  std::vector<Polyline> swapped = divide.strokes;
  std::swap(swapped[0], swapped[1]);
  const StrokeCheck check = Check(divide, swapped);
  EXPECT_TRUE(check.written[0].wrongOrder && check.written[1].wrongOrder) << Words(check);
  EXPECT_TRUE(PartsFound(check, FormKind::PartMirrored).empty()) << Words(check);
}
