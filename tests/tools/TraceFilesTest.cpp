// Model traces: the drawings read, the file lines made, and every trace
// committed in traces/ readable by the program.
#include "TraceMaker.h"
#include "platform/Convert.h"
#include "platform/StringList.h"
#include "support/ModelTraceLayout.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TraceLines, OneStrokeInTheFileLayout) {
  const std::vector<TraceStroke> trace{{{10, 20}, {13, 24}}};
  const std::vector<AnsiString> lines = TraceLines(trace);
  const std::vector<AnsiString> expected{Ansi("画数"), "1", Ansi("点数"), "2", "10", "20", "13", "24"};
  EXPECT_EQ(lines, expected);
  const std::vector<TraceStroke> back = ParseTraceLines(lines);
  ASSERT_EQ(back.size(), 1u);
  ASSERT_EQ(back[0].size(), 2u);
  EXPECT_EQ(back[0][1].x, 13);
  EXPECT_EQ(back[0][1].y, 24);
}

class DrawingFile : public ::testing::Test {
 protected:
  // A drawing file with the given <path> elements inside its stroke group.
  QString Write(const QString& name, const QString& paths) {
    const QString text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\" \"http://www.w3.org/TR/2001/REC-SVG-20010904/svg10.dtd\" [\n"
        "<!ATTLIST path xmlns:kvg CDATA #FIXED \"http://kanjivg.tagaini.net\" kvg:type CDATA #IMPLIED >\n"
        "]>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"109\" height=\"109\" viewBox=\"0 0 109 109\">\n"
        "<g id=\"kvg:StrokePaths_04e8c\" style=\"fill:none\">\n<g id=\"kvg:04e8c\" kvg:element=\"二\">\n" +
        paths +
        "</g>\n</g>\n"
        "<g id=\"kvg:StrokeNumbers_04e8c\"><text transform=\"matrix(1 0 0 1 1 1)\">1</text></g>\n</svg>\n";
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(DrawingFile, StrokesInOrderWithTypeAndPath) {
  const KanjiDrawing drawing = ReadKanjiSvg(Write(
      "04e8c.svg",
      "<path id=\"kvg:04e8c-s1\" kvg:type=\"㇐\" d=\"M30,40c10,0,30,0,50,0\"/>\n"
      "<path id=\"kvg:04e8c-s2\" kvg:type=\"㇐a\" d=\"M20,80c20,0,40,0,70,0\"/>\n"));
  EXPECT_EQ(drawing.kanji, QString("二"));
  ASSERT_EQ(drawing.strokes.size(), 2u);
  EXPECT_EQ(drawing.strokes[1].type, "㇐a");
  EXPECT_EQ(drawing.strokes[1].path, "M20,80c20,0,40,0,70,0");

  // Made into a trace: the 109 square onto 0..3899, ends kept.
  const std::vector<TraceStroke> trace = MakeTrace(drawing);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].front().x, int(std::lround(30 * 3900 / 109.0)));
  EXPECT_EQ(trace[0].front().y, int(std::lround(40 * 3900 / 109.0)));
  EXPECT_EQ(trace[1].back().x, int(std::lround(90 * 3900 / 109.0)));
}

TEST_F(DrawingFile, StrokesOutOfOrderAreRefused) {
  const QString path = Write("04e8c.svg",
                             "<path id=\"kvg:04e8c-s2\" kvg:type=\"㇐\" d=\"M30,40c10,0,30,0,50,0\"/>\n"
                             "<path id=\"kvg:04e8c-s1\" kvg:type=\"㇐\" d=\"M20,80c20,0,40,0,70,0\"/>\n");
  EXPECT_THROW(ReadKanjiSvg(path), std::runtime_error);
}

TEST_F(DrawingFile, AStrokeOfTwoPathsIsRefused) {
  const KanjiDrawing drawing = ReadKanjiSvg(
      Write("04e8c.svg", "<path id=\"kvg:04e8c-s1\" kvg:type=\"㇐\" d=\"M30,40c10,0,30,0,50,0M1,1c1,1,1,1,1,1\"/>\n"));
  EXPECT_THROW(MakeTrace(drawing), std::runtime_error);
}

TEST_F(DrawingFile, AStrokeTooLongForTheModelTraceIsRefused) {
  // A spiral thousands of pixels long would need more than 1000 points.
  QString d = "M54,54";
  for (int i = 0; i < 200; ++i) d += " c0,-40,40,-40,40,0 c0,40,-40,40,-40,0";
  const KanjiDrawing drawing =
      ReadKanjiSvg(Write("04e8c.svg", "<path id=\"kvg:04e8c-s1\" kvg:type=\"㇐\" d=\"" + d + "\"/>\n"));
  EXPECT_THROW(MakeTrace(drawing), std::runtime_error);
}

TEST(DrawingFileNames, NameTheKanjiByCodePoint) {
  EXPECT_EQ(KanjiOfFileName("04f11.svg"), QString("休"));
  EXPECT_EQ(KanjiOfFileName("04f11-Kaisho.svg"), QString());
  EXPECT_EQ(KanjiOfFileName("4f11.svg"), QString());
  EXPECT_EQ(TraceFileName("休"), QString("休.txt"));
  EXPECT_THROW(TraceFileName(QString::fromUtf8("\xF0\xA0\x80\x8B")), std::runtime_error);  // U+2000B
}

// The committed model traces: one per kanji of the six grades, each a
// stroke trace file the program's model loader reads: "画数", the stroke
// count, "点数", and per stroke a point count and its x, y lines, within
// the 0..3899 square.
TEST(CommittedTraces, EveryTraceIsReadable) {
  // The most strokes of any elementary-school kanji (議 護 競).
  constexpr int kMostStrokes = 20;
  const QDir folder(SourcePath("traces"));
  int traces = 0;
  for (const QString& name : folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    const QString kanji = name.chopped(4);
    if (kanji.toUcs4().size() != 1) continue;  // the dictionary, not a trace
    ++traces;
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(FromAnsi(ToAnsi(kanji)), kanji) << "the program could not name this file";
    EXPECT_LE(CheckedModelTrace(folder.filePath(name))->strokeCount, kMostStrokes);
  }
  EXPECT_EQ(traces, 1026);
}

}  // namespace
