// The rules of the kanjidata tool: reading order, segments and their words,
// the source readers, and files that the program's own loaders read back.
#include "DataFiles.h"
#include "Kana.h"
#include "Segments.h"
#include "SourceData.h"
#include "app/core/LessonState.h"
#include "registration/core/Catalogue.h"
#include "registration/core/Dictionary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <zlib.h>

namespace {

// ---- Reading order ----------------------------------------------------------

TEST(KanjiDataKana, KatakanaBecomeHiraganaAndKunReadingsLoseTheirMarks) {
  // Katakana map onto hiragana one by one, ヴ onto ゔ, while the middle dot stays as it is.
  EXPECT_EQ(ToHiragana(QStringLiteral("キュウ・ヴァ")), QStringLiteral("きゅう・ゔぁ"));
  // Kun-readings lose the dot before the okurigana and the leading hyphen of a suffix form.
  EXPECT_EQ(KunWord(QStringLiteral("み.る")), QStringLiteral("みる"));
  EXPECT_EQ(KunWord(QStringLiteral("-び")), QStringLiteral("び"));
  // A kana word may mix katakana and hiragana, as ノよこ does; empty text, a space, a comma or a
  // kanji disqualifies it.
  EXPECT_TRUE(IsKanaWord(QStringLiteral("にんべん")));
  EXPECT_TRUE(IsKanaWord(QStringLiteral("ノよこ")));
  EXPECT_FALSE(IsKanaWord(QString()));
  EXPECT_FALSE(IsKanaWord(QStringLiteral("に べん")));
  EXPECT_FALSE(IsKanaWord(QStringLiteral("き,き")));
  EXPECT_FALSE(IsKanaWord(QStringLiteral("木")));
}

// Two readings, where first must sort strictly before second.
struct OrderCase {
  const char* first;
  const char* second;
};

// Lets gtest name a failing case by its two readings.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.first << " < " << c.second; }

// Dictionary order: voiced marks and small kana count only to break ties.
const OrderCase kOrderCases[] = {
    {"かい", "がく"},      // 貝 before 学, although が follows か in code order
    {"がく", "かん"},
    {"きゅう", "ぎょく"},  // 休 before 玉 before 金
    {"ぎょく", "きん"},
    {"か", "が"},          // the same letters: plain before voiced
    {"は", "ぱ"},
    {"しゃ", "しや"},      // small before full size when all else is equal
    {"ゔ", "え"},          // ゔ sorts with う
    {"あ", "ああ"},
};

class KanjiDataOrder : public ::testing::TestWithParam<OrderCase> {};

// Both directions are checked, so GojuonLess must be a strict order on the pair, not merely true
// for it.
TEST_P(KanjiDataOrder, ComesFirstAndNotTheOtherWay) {
  const QString a = QString::fromUtf8(GetParam().first);
  const QString b = QString::fromUtf8(GetParam().second);
  EXPECT_TRUE(GojuonLess(a, b));
  EXPECT_FALSE(GojuonLess(b, a));
}

INSTANTIATE_TEST_SUITE_P(Readings, KanjiDataOrder, ::testing::ValuesIn(kOrderCases));

// Readings are given as KANJIDIC writes them: katakana on-readings and kun-readings with dots and
// hyphens.
KanjiInfo Info(const char* literal, int grade, int strokes, QStringList on, QStringList kun) {
  return KanjiInfo{QString::fromUtf8(literal), grade, strokes, std::move(on), std::move(kun)};
}

TEST(KanjiDataOrder, CatalogueSortsByOnReadingThenStrokesThenCodePoint) {
  const KanjiInfo nine = Info("九", 1, 2, {"キュウ", "ク"}, {"ここの"});
  const KanjiInfo rest = Info("休", 1, 6, {"キュウ"}, {"やす.む"});
  const KanjiInfo field = Info("畑", 3, 9, {}, {"はた", "はたけ"});
  const KanjiInfo a = Info("田", 0, 5, {"コウ"}, {});  // U+7530
  const KanjiInfo b = Info("甲", 0, 5, {"コウ"}, {});  // U+7532
  // The sort reading is the first on-reading in hiragana: キュウ becomes きゅう.
  EXPECT_EQ(SortReading(nine), QStringLiteral("きゅう"));
  EXPECT_EQ(SortReading(field), QStringLiteral("はた"));  // no on-reading: the first kun-reading
  // 九 and 休 share きゅう, so stroke count decides: 2 strokes before 6.
  EXPECT_TRUE(CatalogueLess(nine, rest));
  EXPECT_FALSE(CatalogueLess(rest, nine));
  EXPECT_TRUE(CatalogueLess(a, b));  // same reading and strokes: code point
  EXPECT_FALSE(CatalogueLess(b, a));
  // きゅう precedes はた, so the reading decides before strokes or grades are compared.
  EXPECT_TRUE(CatalogueLess(rest, field));
}

// ---- Segments ---------------------------------------------------------------

VgNode Stroke(int number, const char* type) {
  // Only isStroke, the stroke number and its type are set; the group attributes stay empty.
  VgNode node;
  node.isStroke = true;
  node.stroke = number;
  node.type = QString::fromUtf8(type);
  return node;
}

// Fields run element, position, part, original, radical, so a brace list may stop after any prefix
// and leave the rest empty.
struct GroupOf {
  const char* element = "";
  const char* position = "";
  const char* part = "";
  const char* original = "";
  const char* radical = "";
};

// The children are kept in drawing order, and the stroke numbers inside them give the segment
// ends.
VgNode Group(GroupOf attributes, std::vector<VgNode> children) {
  VgNode node;
  node.element = QString::fromUtf8(attributes.element);
  node.position = QString::fromUtf8(attributes.position);
  node.part = QString::fromUtf8(attributes.part);
  node.original = QString::fromUtf8(attributes.original);
  node.radical = QString::fromUtf8(attributes.radical);
  node.children = std::move(children);
  return node;
}

// Strokes first..last, all of one type.
std::vector<VgNode> Strokes(int first, int last, const char* type) {
  std::vector<VgNode> strokes;
  for (int n = first; n <= last; ++n) strokes.push_back(Stroke(n, type));
  return strokes;
}

// Joins several runs of nodes into one child list, keeping their order.
std::vector<VgNode> Concat(std::initializer_list<std::vector<VgNode>> parts) {
  std::vector<VgNode> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// ends holds the last stroke number of each expected segment; words and sources run parallel to
// it, one entry per segment.
struct SegmentCase {
  const char* name;
  VgNode root;
  std::vector<int> ends;
  std::vector<const char*> words;
  std::vector<WordSource> sources;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

using WS = WordSource;

// The sources seen here are Table for a name from the fixture's name table, Reading for a kanji
// entry's reading, and Shape for a word spelled from stroke types, such as よこ for ㇐ and たて for ㇑.
const SegmentCase kSegmentCases[] = {
    {"enclosure_closed_by_its_last_stroke",  // 国 = 囗 玉 囗
     Group({"国"}, {Group({"囗", "kamae", "1"}, {Stroke(1, "㇑"), Stroke(2, "㇕a")}),
                    Group({"玉"}, {Group({"王", "", "", "玉"}, Strokes(3, 6, "㇐")), Group({"丶"}, {Stroke(7, "㇔")})}),
                    Group({"囗", "kamae", "2"}, {Stroke(8, "㇐a")})}),
     {2, 7, 8},
     {"くにがまえ", "たま", "よこ"},
     {WS::Table, WS::Reading, WS::Shape}},
    {"later_part_named_by_the_group_inside",  // 党 = 尚 + the 儿 of 兄
     Group({"党"}, {Group({"尚", "top"}, Strokes(1, 8, "㇐")),
                    Group({"兄", "bottom", "2"}, {Group({"儿", "", "", "八"}, {Stroke(9, "㇒"), Stroke(10, "㇟")})})}),
     {8, 10},
     {"しょう", "ひとあし"},
     {WS::Reading, WS::Table}},
    {"position_only_groups_are_looked_through",  // 器
     Group({"器"}, {Group({"", "top"}, {Group({"口", "left"}, Strokes(1, 3, "㇑")), Group({"口", "right"}, Strokes(4, 6, "㇑"))}),
                    Group({"", "bottom"}, {Group({"大"}, Strokes(7, 9, "㇒")), Group({"口"}, Strokes(10, 12, "㇑")),
                                           Group({"口"}, Strokes(13, 15, "㇑"))})}),
     {3, 6, 9, 12, 15},
     {"くち", "くち", "だい", "くち", "くち"},
     {WS::Reading, WS::Reading, WS::Table, WS::Reading, WS::Reading}},
    {"one_component_is_divided_inside",  // 王
     Group({"王"}, {Group({"王", "", "", "玉"}, {Stroke(1, "㇐"), Stroke(2, "㇑a"), Stroke(3, "㇐"), Stroke(4, "㇐")})}),
     {2, 4},
     {"よこたて", "よこよこ"},
     {WS::Shape, WS::Shape}},
    {"loose_strokes_in_even_runs",  // 木
     Group({"木"}, {Stroke(1, "㇐"), Stroke(2, "㇑"), Stroke(3, "㇒"), Stroke(4, "㇏")}),
     {2, 4},
     {"よこたて", "ノはらい"},
     {WS::Shape, WS::Shape}},
    {"repeated_strokes_stay_together",  // 目
     Group({"目"}, Concat({{Stroke(1, "㇑"), Stroke(2, "㇕a")}, Strokes(3, 5, "㇐a")})),
     {2, 5},
     {"たておれ", "よこよこよこ"},
     {WS::Shape, WS::Shape}},
    {"loose_strokes_beside_a_component",  // 言
     Group({"言"}, Concat({{Stroke(1, "㇔")}, Strokes(2, 4, "㇐"), {Group({"口"}, Strokes(5, 7, "㇑"))}})),
     {1, 4, 7},
     {"てん", "よこよこよこ", "くち"},
     {WS::Shape, WS::Shape, WS::Reading}},
    {"three_strokes_are_one_segment",  // 川
     Group({"川"}, {Stroke(1, "㇒"), Stroke(2, "㇑"), Stroke(3, "㇑")}),
     {3},
     {"かわ"},
     {WS::Reading}},
    {"nameless_component_replaced_by_its_parts",  // 復's right side
     Group({"復"}, {Group({"亻", "left", "", "人"}, {Stroke(1, "㇒"), Stroke(2, "㇑")}),
                    Group({"复", "right"}, {Group({"𠂉"}, {Stroke(3, "㇒"), Stroke(4, "㇐")}), Group({"日"}, Strokes(5, 8, "㇐")),
                                            Group({"夂"}, Strokes(9, 11, "㇒"))})}),
     {2, 4, 8, 11},
     {"にんべん", "ノよこ", "ひ", "ふゆがしら"},
     {WS::Table, WS::Shape, WS::Reading, WS::Table}},
    {"radical_on_the_left_is_a_hen",  // 村
     Group({"村"}, {Group({"木", "left", "", "", "general"}, Strokes(1, 4, "㇐")), Group({"寸", "right"}, Strokes(5, 7, "㇐"))}),
     {4, 7},
     {"きへん", "すん"},
     {WS::Reading, WS::Reading}},
    {"more_than_six_runs_join_the_smallest",  // seven one-stroke pieces
     Group({"州"}, {Group({"丶"}, {Stroke(1, "㇔")}), Group({"川", "", "1"}, {Stroke(2, "㇑")}), Group({"丶"}, {Stroke(3, "㇔")}),
                    Group({"川", "", "2"}, {Stroke(4, "㇑")}), Group({"丶"}, {Stroke(5, "㇔")}),
                    Group({"川", "", "3"}, {Stroke(6, "㇑")}), Group({"丶"}, {Stroke(7, "㇔")})}),
     {2, 3, 4, 5, 6, 7},
     {"てんたて", "てん", "たて", "てん", "たて", "てん"},
     {WS::Shape, WS::Table, WS::Shape, WS::Table, WS::Shape, WS::Table}},
};

class KanjiDataSegments : public ::testing::TestWithParam<SegmentCase> {
 protected:
  // Keys are an element alone or element@position, as 囗@kamae. Components without a table name,
  // such as 口 or 木, fall back to the kanji entries below.
  KanjiDataSegments() {
    names_.Add(QStringLiteral("囗@kamae"), QStringLiteral("くにがまえ"));
    names_.Add(QStringLiteral("儿"), QStringLiteral("ひとあし"));
    names_.Add(QStringLiteral("大"), QStringLiteral("だい"));
    names_.Add(QStringLiteral("亻"), QStringLiteral("にんべん"));
    names_.Add(QStringLiteral("夂"), QStringLiteral("ふゆがしら"));
    names_.Add(QStringLiteral("丶"), QStringLiteral("てん"));
    // Each entry is taken by value from the list and stored under its own literal.
    for (KanjiInfo info : {Info("玉", 1, 5, {"ギョク"}, {"たま"}), Info("尚", 0, 8, {"ショウ"}, {"なお"}),
                           Info("口", 1, 3, {"コウ"}, {"くち"}), Info("川", 1, 3, {"セン"}, {"かわ"}),
                           Info("日", 1, 4, {"ニチ"}, {"ひ"}), Info("木", 1, 4, {"ボク"}, {"き"}),
                           Info("寸", 6, 3, {"スン"}, {}), Info("兄", 2, 5, {"ケイ"}, {"あに"})})
      kanjidic_[info.literal] = info;
  }
  NameTable names_;
  std::map<QString, KanjiInfo> kanjidic_;
};

// Splits the case's tree and compares ends, words and sources separately, so a failure shows which
// of the three differs.
TEST_P(KanjiDataSegments, RunsAndWords) {
  const SegmentCase& c = GetParam();
  const std::vector<Segment> segments = Segmenter(names_, kanjidic_).Split(c.root);
  std::vector<int> ends;
  std::vector<QString> words;
  std::vector<WordSource> sources;
  for (const Segment& s : segments) {
    ends.push_back(s.end);
    words.push_back(s.word);
    sources.push_back(s.source);
  }
  std::vector<QString> expected;
  for (const char* w : c.words) expected.push_back(QString::fromUtf8(w));
  EXPECT_EQ(ends, c.ends);
  EXPECT_EQ(words, expected);
  EXPECT_EQ(sources, c.sources);
}

INSTANTIATE_TEST_SUITE_P(Drawings, KanjiDataSegments, ::testing::ValuesIn(kSegmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KanjiDataSegmentCount, AimsAtOnePerThreeStrokesWithinTwoAndSix) {
  // Pairs of stroke count and expected segments. They fit strokes/3 rounded up, capped at 6: 16
  // gives 6 and 23 gives 8, capped to 6. One to three strokes give one segment.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {12, 4}, {16, 6}, {23, 6}};
  for (const auto& [strokes, target] : cases) EXPECT_EQ(TargetSegments(strokes), target) << strokes;
}

// The table holds element(original)@position, element(original), element@position and bare element
// keys, and the more specific key wins. With no key matching, a kanji entry's reading is used.
TEST(KanjiDataNames, TheMostSpecificKeyWinsThenReadings) {
  NameTable names;
  names.Add(QStringLiteral("月"), QStringLiteral("つき"));
  names.Add(QStringLiteral("月(肉)"), QStringLiteral("にくづき"));
  names.Add(QStringLiteral("月(肉)@bottom"), QStringLiteral("にく"));
  names.Add(QStringLiteral("言@left"), QStringLiteral("ごんべん"));
  std::map<QString, KanjiInfo> kanjidic;
  kanjidic[QStringLiteral("言")] = Info("言", 2, 7, {"ゲン"}, {"い.う"});
  kanjidic[QStringLiteral("志")] = Info("志", 5, 7, {"シ"}, {"シリング", "こころざ.す"});
  kanjidic[QStringLiteral("見")] = Info("見", 1, 7, {"ケン"}, {"-み", "み.る"});
  kanjidic[QStringLiteral("反")] = Info("反", 3, 4, {"ハン"}, {"そ.る"});
  const Segmenter segmenter(names, kanjidic);
  // Looks up a childless group with the given attributes; "(none)" marks a lookup that found
  // nothing.
  auto name = [&](GroupOf attributes) {
    Segment s;
    if (!segmenter.NameOf(Group(attributes, {}), s)) return QStringLiteral("(none)");
    return s.word;
  };
  // 月 with position bottom and original 肉 matches the most specific key, 月(肉)@bottom.
  EXPECT_EQ(name({"月", "bottom", "", "肉"}), QStringLiteral("にく"));
  EXPECT_EQ(name({"月", "left", "", "肉"}), QStringLiteral("にくづき"));
  // Without an original, the 月(肉) keys cannot match, so the bare 月 key wins.
  EXPECT_EQ(name({"月", "left"}), QStringLiteral("つき"));
  EXPECT_EQ(name({"言", "left"}), QStringLiteral("ごんべん"));
  EXPECT_EQ(name({"言", "top"}), QStringLiteral("いう"));      // grade 2: kun-reading, dot dropped
  EXPECT_EQ(name({"見"}), QStringLiteral("みる"));             // affix forms passed over
  EXPECT_EQ(name({"反", "right"}), QStringLiteral("はん"));    // later grades: on-reading
  // A general radical on the left takes へん after its reading. 志 is grade 5, so its on-reading シ
  // gives しへん.
  EXPECT_EQ(name({"志", "left", "", "", "general"}), QStringLiteral("しへん"));
  // An element with neither a table key nor a kanji entry has no name, and NameOf returns false.
  EXPECT_EQ(name({"CDP-8CB8"}), QStringLiteral("(none)"));
}

// UnusedKeys lists the table keys no lookup has hit. 頁 at the right matched the bare 頁 key, so
// only 欠 stays unused.
TEST(KanjiDataNames, ReportsTheNamesNoLookupFound) {
  NameTable names;
  names.Add(QStringLiteral("欠"), QStringLiteral("あくび"));
  names.Add(QStringLiteral("頁"), QStringLiteral("おおがい"));
  const std::map<QString, KanjiInfo> kanjidic;
  Segment s;
  EXPECT_TRUE(Segmenter(names, kanjidic).NameOf(Group({"頁", "right"}, {}), s));
  EXPECT_EQ(names.UnusedKeys(), std::vector<QString>{QStringLiteral("欠")});
}

// ---- Source readers -----------------------------------------------------------

class KanjiDataFiles : public ::testing::Test {
 protected:
  // A failed open is reported as a test failure, but the path is still returned.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Writes the bytes gzip-compressed through zlib's gzFile calls, for the readers that take .gz
  // sources.
  QString WriteGzip(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    gzFile gz = gzopen(path.toLocal8Bit().constData(), "wb");
    gzwrite(gz, bytes.constData(), unsigned(bytes.size()));
    gzclose(gz);
    return path;
  }
  QTemporaryDir dir_;
};

// Blank lines and # comments, whole-line or trailing, are skipped; every other line is a key, one
// tab, then a kana name.
TEST_F(KanjiDataFiles, NameTableRefusesMalformedLinesAndRepeatedKeys) {
  const NameTable table = NameTable::Load(Write(QStringLiteral("ok.txt"),
                                               QStringLiteral("# comment\n\n亻\tにんべん\n木@left\tきへん  # note\n").toUtf8()));
  EXPECT_EQ(table.Size(), 2);
  ASSERT_NE(table.Find(QStringLiteral("木@left")), nullptr);
  EXPECT_EQ(*table.Find(QStringLiteral("木@left")), QStringLiteral("きへん"));
  // Each bad file breaks one rule: a space for the tab, a space inside the name, a name that is
  // not kana, or a key given twice.
  for (const char* bad : {"亻 にんべん\n", "亻\tにん べん\n", "亻\t人\n", "亻\tにんべん\n亻\tひと\n"})
    EXPECT_THROW(NameTable::Load(Write(QStringLiteral("bad.txt"), QByteArray(bad))), std::runtime_error) << bad;
}

// A small KanjiVG drawing of 休: a left group of two strokes and a right part of one stroke, inside
// the outer StrokePaths group and beside a StrokeNumbers group.
const char* const kSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.0//EN" "http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd" [
<!ATTLIST g
xmlns:kvg CDATA #FIXED "http://kanjivg.tagaini.net"
kvg:element CDATA #IMPLIED >
]>
<svg xmlns="http://www.w3.org/2000/svg" width="109" height="109" viewBox="0 0 109 109">
<g id="kvg:StrokePaths_04f11" style="fill:none">
<g id="kvg:04f11" kvg:element="休">
	<g id="kvg:04f11-g1" kvg:element="亻" kvg:original="人" kvg:position="left" kvg:radical="general">
		<path id="kvg:04f11-s1" kvg:type="㇒" d="M1,2c3,4,5,6,7,8"/>
		<path id="kvg:04f11-s2" kvg:type="㇑" d="M1,2c3,4,5,6,7,8"/>
	</g>
	<g id="kvg:04f11-g2" kvg:element="木" kvg:position="right" kvg:part="1" kvg:number="2">
		<path id="kvg:04f11-s3" kvg:type="㇐" d="M1,2c3,4,5,6,7,8"/>
	</g>
</g>
</g>
<g id="kvg:StrokeNumbers_04f11"><text transform="matrix(1 0 0 1 1 2)">1</text></g>
</svg>
)svg";

// The file name is the code point in five lowercase hex digits: 休 is 04f11, and 𠮟, outside the
// 16-bit range, 20b9f.
TEST_F(KanjiDataFiles, ReadsAKanjiVgDrawing) {
  EXPECT_EQ(KanjiVgFileName(QStringLiteral("休")), QStringLiteral("04f11.svg"));
  EXPECT_EQ(KanjiVgFileName(QStringLiteral("𠮟")), QStringLiteral("20b9f.svg"));
  const VgNode root = ReadKanjiVg(Write(QStringLiteral("04f11.svg"), kSvg));
  // The tree starts at the 休 group itself; the wrapping StrokePaths group and the StrokeNumbers
  // group are not part of it.
  EXPECT_EQ(root.element, QStringLiteral("休"));
  ASSERT_EQ(root.children.size(), 2u);
  const VgNode& left = root.children[0];
  EXPECT_EQ(left.element, QStringLiteral("亻"));
  EXPECT_EQ(left.original, QStringLiteral("人"));
  EXPECT_EQ(left.position, QStringLiteral("left"));
  EXPECT_EQ(left.radical, QStringLiteral("general"));
  ASSERT_EQ(left.children.size(), 2u);
  EXPECT_TRUE(left.children[1].isStroke);
  EXPECT_EQ(left.children[1].type, QStringLiteral("㇑"));
  EXPECT_EQ(root.children[1].part, QStringLiteral("1"));
  EXPECT_EQ(root.children[1].number, QStringLiteral("2"));
  // Strokes gathers stroke numbers through the whole tree in document order.
  EXPECT_EQ(root.Strokes(), (std::vector<int>{1, 2, 3}));
}

TEST_F(KanjiDataFiles, RefusesStrokesOutOfOrder) {
  QByteArray svg(kSvg);
  // Renumbering the second stroke gives 1, 9, 3, which the reader rejects by throwing.
  svg.replace("-s2\"", "-s9\"");
  EXPECT_THROW(ReadKanjiVg(Write(QStringLiteral("bad.svg"), svg)), std::runtime_error);
}

TEST_F(KanjiDataFiles, ReadsKanjidicFromGzip) {
  // The document holds one kanji with a grade, two stroke counts and pinyin, on and kun readings,
  // and one radical form with only a stroke count.
  const QByteArray xml = QStringLiteral(
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kanjidic2>\n<header><file_version>4</file_version></header>\n"
                             "<character><literal>運</literal><misc><grade>3</grade><stroke_count>12</stroke_count>"
                             "<stroke_count>11</stroke_count></misc><reading_meaning><rmgroup>"
                             "<reading r_type=\"pinyin\">yun4</reading><reading r_type=\"ja_on\">ウン</reading>"
                             "<reading r_type=\"ja_kun\">はこ.ぶ</reading><meaning>carry</meaning></rmgroup></reading_meaning></character>\n"
                             "<character><literal>亻</literal><misc><stroke_count>2</stroke_count></misc></character>\n"
                             "</kanjidic2>\n")
                             .toUtf8();
  const auto kanji = ReadKanjidic(WriteGzip(QStringLiteral("k.xml.gz"), xml));
  ASSERT_EQ(kanji.size(), 2u);
  const KanjiInfo& carry = kanji.at(QStringLiteral("運"));
  EXPECT_EQ(carry.grade, 3);
  EXPECT_EQ(carry.strokeCount, 12);  // the first count given, not the common miscount
  EXPECT_EQ(carry.on, QStringList{QStringLiteral("ウン")});
  EXPECT_EQ(carry.kun, QStringList{QStringLiteral("はこ.ぶ")});
  // A character with no grade element gets grade 0.
  EXPECT_EQ(kanji.at(QStringLiteral("亻")).grade, 0);
  // Gunzip throws on a file that is not gzip data, rather than passing the bytes through.
  EXPECT_THROW(Gunzip(Write(QStringLiteral("plain.gz"), "not gzip")), std::runtime_error);
}

// ---- Files the program reads back -----------------------------------------------

// A small data set: grade g has the given number of made-up kanji "g<g>-<n>",
// each of 3 strokes in two segments.
struct SmallData {
  // Each grade list holds pointers into data.kanjidic in map order, which is text order, so g4-10
  // comes before g4-2.
  explicit SmallData(std::array<int, 6> sizes) {
    for (int g = 0; g < 6; ++g)
      for (int n = 0; n < sizes[size_t(g)]; ++n) {
        const QString literal = QStringLiteral("g%1-%2").arg(g + 1).arg(n);
        data.kanjidic[literal] = KanjiInfo{literal, g + 1, 3, {QStringLiteral("オン")}, {QStringLiteral("く.ん")}};
        data.segments[literal] = {{1, QStringLiteral("てん"), WordSource::Shape, {}},
                                  {3, QStringLiteral("にんべん"), WordSource::Table, {}}};
      }
    // The pointers stay valid because std::map does not move its nodes while data lives.
    for (const auto& [literal, info] : data.kanjidic) data.grades[size_t(info.grade - 1)].push_back(&info);
  }
  KanjiData data;
};

// Copies generated lines into the TStringList form that the program's loaders take.
TStringList ToList(const std::vector<AnsiString>& lines) {
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  return list;
}

TEST(KanjiDataOutput, TheCatalogueLoadsBackWithEveryKanjiOfAGradeOf202) {
  SmallData small({80, 160, 200, 202, 193, 191});
  const std::vector<AnsiString> lines = CatalogueLines(small.data);
  // One header line of grade counts, then one row per position up to the largest grade, 202, with
  // empty cells once a grade has run out.
  ASSERT_EQ(lines.size(), 203u);
  EXPECT_EQ(lines[0], "80,160,200,202,193,191");
  EXPECT_EQ(lines[202], ",,,g4-99,,");  // grade 4's last kanji (sorted as text), alone on its row

  auto state = std::make_unique<LessonState>();
  std::array<std::vector<AnsiString>, 6> lists;
  // The callback gets each kanji with its zero-based grade, so lists can be compared with the
  // grades in order.
  LoadCatalogue(*state, ToList(lines), [&](int g, const AnsiString& k) { lists[size_t(g)].push_back(k); });
  for (size_t g = 0; g < 6; ++g) {
    ASSERT_EQ(lists[g].size(), small.data.grades[g].size()) << g;
    EXPECT_EQ(state->GradeCount[g], int(lists[g].size()));
    for (size_t r = 0; r < lists[g].size(); ++r) EXPECT_EQ(lists[g][r], ToAnsi(small.data.grades[g][r]->literal));
  }
}

TEST(KanjiDataOutput, TheDictionaryLoadsBackInCatalogueOrder) {
  SmallData small({2, 1, 0, 0, 0, 1});
  const std::vector<AnsiString> lines = DictionaryLines(small.data);
  // There is no header, and each kanji takes four lines: the kanji, strokes with readings, the
  // segment ends, then the words. Four kanji give 16 lines.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[1], Ansi("3画,オン,く.ん"));
  EXPECT_EQ(lines[2], Ansi("区切り,1,3"));
  EXPECT_EQ(lines[3], Ansi("ことば,てん,にんべん"));
  auto state = std::make_unique<LessonState>();
  LoadDictionary(*state, ToList(lines));
  // Entries follow grade order: g1-0, g1-1, g2-0, then g6-0, since grades 3 to 5 are empty.
  ASSERT_EQ(state->DictCount, 4);
  EXPECT_EQ(state->DictKanji[0], "g1-0");
  EXPECT_EQ(state->DictKanji[2], "g2-0");
  EXPECT_EQ(state->DictKanji[3], "g6-0");
  EXPECT_EQ(state->DictSegCount[3], 2);
  // The second segment's end and word come back from the 区切り and ことば lines at the same index.
  EXPECT_EQ(state->DictSegEnd[3][1], 3);
  EXPECT_EQ(state->DictSegWord[3][1], Ansi("にんべん"));
}

TEST(KanjiDataOutput, TheSampleRegistrationIsSixGradeOneKanjiAsTheProgramRecordsThem) {
  KanjiData data;
  const std::vector<Segment> two{{2, QStringLiteral("にんべん"), WordSource::Table, {}},
                                 {6, QStringLiteral("き"), WordSource::Reading, {}}};
  for (const char* kanji : {"休", "森", "花", "校", "学", "雨"}) data.segments[QString::fromUtf8(kanji)] = two;
  const ShippedFile file = SampleRegistration(data);
  EXPECT_EQ(file.path, QStringLiteral("data/さくら_漢字書字_休森花校学雨_25-0401-0930.txt"));
  // Two header lines (a name, then the kanji count), then five lines per kanji: the kanji, its
  // reading, the segment count, the ends and the words.
  ASSERT_EQ(file.lines.size(), 2u + 5u * 6u);
  EXPECT_EQ(file.lines[0], Ansi("さくら"));
  EXPECT_EQ(file.lines[1], "6");
  EXPECT_EQ(file.lines[2], Ansi("休"));
  // data has no kanjidic entries, yet the reading line is filled.
  EXPECT_EQ(file.lines[3], Ansi("やすむ"));
  EXPECT_EQ(file.lines[4], "2");
  EXPECT_EQ(file.lines[5], "2,6");
  EXPECT_EQ(file.lines[6], Ansi("にんべん,き"));
  // The sixth kanji starts at 2 + 5 × 5 = 27.
  EXPECT_EQ(file.lines[27], Ansi("雨"));
}

}  // namespace
