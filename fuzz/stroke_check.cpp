// The stroke check itself: any strokes against any model, whole or in
// progress, in any box. Whatever the points, the check ends, every verdict
// refers to strokes that exist, the findings are never empty and the JSON
// it prints is one valid object.
//
// The input is read as bytes, not lines: a flags byte (bit 0: in progress;
// bits 1-3: the box width, from none to the widest a widget can be; bit 4:
// order only, the form not judged; bit 5: the writing itself is a
// look-alike of the model; bit 6: one more look-alike follows the parts),
// then the model and then the writing, each a stroke count and per stroke
// a point count and its points as pairs of 16-bit signed numbers, then the
// kanji's parts (a count and as many segment ends, any bytes: falling,
// zero or past the last stroke too; none when the input ends before) and
// last the further look-alike's strokes, as the model's. Every form
// finding names strokes and a part that exist, and a look-alike that was
// given, only for a finished writing.
#include "FuzzInput.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace strokecheck;

namespace {

// More strokes and points than a box or a trace holds, so the check's own
// limits are what is tested.
constexpr int kMostStrokes = 30;
constexpr int kMostPoints = 120;

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  int Byte() { return at < size ? data[at++] : 0; }
  int Number() {
    const int low = Byte(), high = Byte();
    return int(int16_t(uint16_t(low | (high << 8))));
  }
};

std::vector<Polyline> StrokesFrom(Bytes& in) {
  std::vector<Polyline> strokes(size_t(in.Byte() % (kMostStrokes + 1)));
  for (Polyline& stroke : strokes) {
    stroke.resize(size_t(in.Byte() % (kMostPoints + 1)));
    for (Point& p : stroke) p = {double(in.Number()), double(in.Number())};
  }
  return strokes;
}

constexpr double kWidths[] = {0, 1, 2.5, 100, 384, 3900, 16777215, 1e-300};

// Strokes as a look-alike's model trace gives them (LookAlikeList.h): a
// stroke of no points is none, the rest in widths of their square.
LookAlike LookAlikeOf(const QString& kanji, std::vector<Polyline> strokes) {
  strokes.erase(std::remove_if(strokes.begin(), strokes.end(), [](const Polyline& s) { return s.empty(); }),
                strokes.end());
  return {kanji, InWidthsOfItsSquare({strokes, kModelFileBoxWidth})};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in{data, size};
  const int flags = in.Byte();
  const Stage stage = (flags & 1) ? Stage::InProgress : Stage::Complete;
  const double boxWidth = kWidths[(flags >> 1) & 7];
  const Writing model{StrokesFrom(in), kModelFileBoxWidth};
  const Writing written{StrokesFrom(in), boxWidth};
  FormOptions form;
  form.judged = (flags & 16) == 0;
  const int parts = in.Byte() % 9;
  for (int k = 0; k < parts; ++k) {
    form.segments.ends.push_back(in.Byte() - 8);
    if (k % 2 == 0) form.segments.words << QStringLiteral("部分%1").arg(k);
  }
  if (flags & 32) form.lookAlikes.push_back(LookAlikeOf(QStringLiteral("甲"), written.strokes));
  if (flags & 64) form.lookAlikes.push_back(LookAlikeOf(QStringLiteral("乙"), StrokesFrom(in)));

  const StrokeCheck check = CheckWriting(model, written, stage, form);
  const int m = check.modelStrokeCount, n = check.writtenStrokeCount;
  FUZZ_CHECK(m <= int(model.strokes.size()) && n <= int(written.strokes.size()));
  FUZZ_CHECK(int(check.written.size()) == n);
  for (const WrittenStroke& w : check.written) {
    FUZZ_CHECK(w.number >= 1 && w.number <= n);
    for (int s : w.modelStrokes) FUZZ_CHECK(s >= 1 && s <= m);
  }
  for (int s : check.missing) FUZZ_CHECK(s >= 1 && s <= m);
  for (int w : check.extra) FUZZ_CHECK(w >= 1 && w <= n);
  FUZZ_CHECK(!check.InProgress() || check.missing.empty());
  FUZZ_CHECK(form.judged || (check.form.empty() && !check.formJudged));
  for (const FormFinding& f : check.form) {
    if (f.kind == FormKind::LooksLike) {
      // Nearer the other kanji as a whole, perhaps by no stroke alone.
      FUZZ_CHECK(!check.InProgress() && n == m);
      FUZZ_CHECK(std::any_of(form.lookAlikes.begin(), form.lookAlikes.end(),
                             [&](const LookAlike& other) { return other.kanji == f.otherKanji; }));
    } else {
      FUZZ_CHECK(!f.strokes.empty());
    }
    for (int s : f.strokes) FUZZ_CHECK(s >= 1 && s <= m);
    FUZZ_CHECK(f.part >= 0 && f.part <= parts);
    FUZZ_CHECK(std::isfinite(f.modelMeasure) && std::isfinite(f.writtenMeasure));
    FUZZ_CHECK(!FormFindingInWords(f).isEmpty());
  }
  FUZZ_CHECK(!FindingsInWords(check).isEmpty());

  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(ToJson(check), &error);
  FUZZ_CHECK(error.error == QJsonParseError::NoError);
  FUZZ_CHECK(json.isObject());
  FUZZ_CHECK(json.object().value(QStringLiteral("written")).toArray().size() == n);
  FUZZ_CHECK(json.object().value(QStringLiteral("form")).toArray().size() == qsizetype(check.form.size()));
  return 0;
}
