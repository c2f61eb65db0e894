// Loading a model trace: its file in the traces folder, the 1/15 pixel
// units, the scaling to the model box, and what a failed load leaves.
#include "model/ModelTestSupport.h"
#include "model/core/ModelScale.h"
#include "platform/Errors.h"

#include <ostream>

namespace {

// Builds a trace file's lines: the 画数 header, then the numbers, with the 点数 label put in once,
// right after the first number (the stroke count). For example, {"1", "2", "150", "300"} gives 画数,
// 1, 点数, 2, 150, 300. Later strokes' point counts follow their predecessor's coordinates with no
// label of their own.
std::vector<AnsiString> ModelFile(std::initializer_list<const char*> numbers) {
  std::vector<AnsiString> lines{Ansi("画数")};
  for (const char* n : numbers) {
    lines.push_back(n);
    if (lines.size() == 2) lines.push_back(Ansi("点数"));
  }
  return lines;
}

// A model box width, a coordinate as written in the file (1/15 pixel units), and the pixel it
// should load as.
struct ScaleCase {
  int width;
  int fileCoordinate;
  int pixels;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.fileCoordinate << " at width " << c.width;
}

class ModelScale : public ModelWindow, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ModelScale, FileCoordinateToPixels) {
  const ScaleCase& c = GetParam();
  const std::string n = std::to_string(c.fileCoordinate);
  const std::string m = std::to_string(kModelUnits - c.fileCoordinate);
  // One stroke of two points, (n, n) and (0, kModelUnits − n), so the same scaling is checked on
  // both axes and at the origin.
  home.WriteLines("traces/木.txt", ModelFile({"1", "2", n.c_str(), n.c_str(), "0", m.c_str()}));
  form.ModelBase = 0;
  form.LoadModel(Ansi("木"), c.width);
  // The load sets ModelBase back to 260 whatever it held before.
  EXPECT_EQ(form.ModelBase, 260);
  ASSERT_EQ(form.ModelStrokeCount, 1);
  ASSERT_EQ(form.ModelPointCount[0], 2);
  EXPECT_EQ(form.ModelX[0][0], c.pixels);
  EXPECT_EQ(form.ModelY[0][0], c.pixels);
  EXPECT_EQ(form.ModelX[0][1], 0);
}

// trunc((c div 15) × width / 260).
INSTANTIATE_TEST_SUITE_P(
    Table, ModelScale,
    ::testing::Values(ScaleCase{384, 1950, 192}, ScaleCase{384, 3899, 382}, ScaleCase{520, 1950, 260},
                      ScaleCase{384, 0, 0}, ScaleCase{384, 14, 0}, ScaleCase{384, 15, 1},
                      ScaleCase{259, 15, 0}, ScaleCase{384, 29, 1}, ScaleCase{384, 30, 2},
                      // 52 × 75 / 260 is exactly 15: no pixel lost to rounding.
                      ScaleCase{75, 52 * 15, 15}, ScaleCase{300, 26 * 15, 30},
                      // Toward zero below the square, too.
                      ScaleCase{384, -14, 0}, ScaleCase{384, -30, -2}));

// Stroke 0 has two points and stroke 1 has one. The lines after stroke 1's point are never read.
// At width 520 each coordinate is divided by 15 and then doubled: for example, 3000 gives 200 and
// then 400.
TEST_F(ModelWindow, LoadModelReadsEveryStrokeFromItsOwnLines) {
  home.WriteLines("traces/木.txt",
                  ModelFile({"2", "2", "150", "300", "450", "600", "1", "3000", "1500", "extra", "lines"}));
  form.LoadModel(Ansi("木"), 520);  // scale 2
  ASSERT_EQ(form.ModelStrokeCount, 2);
  EXPECT_EQ(form.ModelPointCount[0], 2);
  EXPECT_EQ(form.ModelPointCount[1], 1);
  EXPECT_EQ(form.ModelX[0][0], 20);
  EXPECT_EQ(form.ModelY[0][0], 40);
  EXPECT_EQ(form.ModelX[0][1], 60);
  EXPECT_EQ(form.ModelY[0][1], 80);
  EXPECT_EQ(form.ModelX[1][0], 400);
  EXPECT_EQ(form.ModelY[1][0], 200);
}

// Loads a one-stroke model at scale 2 first, giving the points (20, 40) and (60, 80). The failing
// loads in these tests can then be checked against them.
class FailedModelLoad : public ModelWindow {
 protected:
  void SetUp() override {
    home.WriteLines("traces/木.txt", ModelFile({"1", "2", "150", "300", "450", "600"}));
    form.LoadModel(Ansi("木"), 520);
  }
};

// The open fails before any model field is written, so the earlier model stays whole.
TEST_F(FailedModelLoad, MissingFileChangesNothing) {
  try {
    form.LoadModel(Ansi("林"), 520);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    // Named as the teacher finds it in the program's folder.
    EXPECT_EQ(e.Message(), QStringLiteral("ファイル traces/林.txt を開けません。"));
  }
  EXPECT_EQ(form.ModelStrokeCount, 1);
  EXPECT_EQ(form.ModelX[0][1], 60);
}

// The counts and the first three numbers are stored as they are read: 1950 gives 130, 3899 gives
// 259 and 30 gives 2. The missing fourth number throws before the scaling pass, which leaves those
// values unscaled and keeps Y[0][1] from the old model.
TEST_F(FailedModelLoad, ShortFileKeepsWhatWasReadUnscaled) {
  home.WriteLines("traces/林.txt", ModelFile({"2", "2", "1950", "3899", "30"}));
  EXPECT_THROW(form.LoadModel(Ansi("林"), 520), EListError);
  EXPECT_EQ(form.ModelStrokeCount, 2);
  EXPECT_EQ(form.ModelPointCount[0], 2);
  EXPECT_EQ(form.ModelX[0][0], 130);  // divided by 15, not scaled
  EXPECT_EQ(form.ModelY[0][0], 259);
  EXPECT_EQ(form.ModelX[0][1], 2);
  EXPECT_EQ(form.ModelY[0][1], 80);  // the old model's
}

// The first X is stored before "y" fails to convert.
TEST_F(FailedModelLoad, NonNumericLineRaisesTheConversionError) {
  home.WriteLines("traces/林.txt", ModelFile({"1", "1", "1950", "y"}));
  EXPECT_THROW(form.LoadModel(Ansi("林"), 520), EConvertError);
  EXPECT_EQ(form.ModelX[0][0], 130);
}

// The count is checked against the trace's stroke slots before it replaces ModelStrokeCount.
TEST_F(FailedModelLoad, MoreStrokesThanATraceHoldsIsRefusedBeforeTheCountIsStored) {
  const std::string tooMany = std::to_string(kMaxStrokes + 1);
  home.WriteLines("traces/林.txt", ModelFile({tooMany.c_str()}));
  EXPECT_THROW(form.LoadModel(Ansi("林"), 520), ECapacityError);
  EXPECT_EQ(form.ModelStrokeCount, 1);
}

TEST_F(FailedModelLoad, KanjiThatWouldMoveThePathIsRefused) {
  // A model file outside the traces folder is never reached.
  home.WriteLines("data/林.txt", ModelFile({"1", "1", "0", "0"}));
  // A parent reference, a bare "..", or a backslash in the kanji each raise the open error without
  // touching the loaded model.
  for (const char* kanji : {"../data/林", "..", "a\\b"}) {
    EXPECT_THROW(form.LoadModel(Ansi(kanji), 520), EFOpenError) << kanji;
    EXPECT_EQ(form.ModelStrokeCount, 1);
  }
}

}  // namespace
