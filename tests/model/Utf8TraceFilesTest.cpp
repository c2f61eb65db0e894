// A model trace and a recorded response saved again by another editor as
// UTF-8 without a byte-order mark, with LF line ends: each reads the same
// strokes as its CP932 file.
#include "model/ModelTestSupport.h"
#include "platform/StringList.h"

#include <vector>

namespace {

struct Strokes {
  std::vector<std::vector<std::pair<int, int>>> points;
  bool operator==(const Strokes&) const = default;
};

// The strokes of a trace held in the design's layout: x and y arrays, a
// stroke count and a point count per stroke.
template <typename Coordinates>
Strokes StrokesOf(const Coordinates& x, const Coordinates& y, int strokeCount, const int* pointCount) {
  Strokes strokes;
  for (int s = 0; s < strokeCount; ++s) {
    strokes.points.emplace_back();
    for (int j = 0; j < pointCount[s]; ++j) strokes.points.back().emplace_back(x[s][j], y[s][j]);
  }
  return strokes;
}

Strokes ModelOf(const TForm1& form) {
  return StrokesOf(form.ModelX, form.ModelY, form.ModelStrokeCount, form.ModelPointCount);
}

Strokes BoxOf(const THandwriteBox& box) { return StrokesOf(box.StrokeX, box.StrokeY, box.StrokeCount, box.PointCount); }

TEST_F(ModelWindow, AShippedModelTraceSavedByNotepadReadsAsTheOriginal) {
  const QByteArray original = SourceBytes(QStringLiteral("traces/休.txt"));
  ASSERT_FALSE(original.isEmpty());
  home.Write(QStringLiteral("traces/休.txt"), original);
  form.LoadModel(Ansi("休"), 384);
  const Strokes fromCp932 = ModelOf(form);
  ASSERT_EQ(fromCp932.points.size(), 6u);

  home.Write(QStringLiteral("traces/休.txt"), AsNotepadUtf8(original));
  form.ModelStrokeCount = 0;
  form.LoadModel(Ansi("休"), 384);
  EXPECT_EQ(ModelOf(form), fromCp932);
}

TEST_F(ModelWindow, AResponseSavedByNotepadIsLoadedByTheResponseLoadButton) {
  const QByteArray record = JoinFileText({Ansi("画数"), "2", Ansi("点数"), "2", "10", "20", "13", "24", "1", "5", "6"});
  tp.dialogs.errors.clear();  // start-up found no catalogue in this home
  SizeModelBox(384, 384);
  form.WriteBox->setGeometry(400, 10, 300, 300);
  home.Write(QStringLiteral("結果/cp932.txt"), record);
  home.Write(QStringLiteral("結果/notepad.txt"), AsNotepadUtf8(record));

  tp.dialogs.files.push_back(home.Path(QStringLiteral("結果/cp932.txt")));
  form.Button6->click();
  const Strokes fromCp932 = BoxOf(*form.WriteBox);
  tp.dialogs.files.push_back(home.Path(QStringLiteral("結果/notepad.txt")));
  form.Button6->click();

  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(fromCp932, (Strokes{{{{10, 20}, {13, 24}}, {{5, 6}}}}));
  EXPECT_EQ(BoxOf(*form.WriteBox), fromCp932);
}

}  // namespace
