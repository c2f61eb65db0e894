/*
 * Builds the kanji data and the three files the program ships from it. ReadKanjiData takes the
 * grade 1 to 6 entries of KANJIDIC2, sorts each grade with CatalogueLess, reads each kanji's
 * KanjiVG drawing, checks its stroke count and stores the Segmenter's split, throwing on the first
 * kanji that fails. The line builders only read that KanjiData: grades gives the order, and
 * segments, keyed by literal, gives the ends and words.
 */
#include "DataFiles.h"

#include "Kana.h"
#include "platform/Convert.h"
#include "platform/StringList.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>

// A kanji with neither reading gets an empty string, which GojuonLess puts before every non-empty
// reading, so such kanji lead their grade.
QString SortReading(const KanjiInfo& kanji) {
  if (!kanji.on.isEmpty()) return ToHiragana(kanji.on.first());
  if (!kanji.kun.isEmpty()) return KunWord(kanji.kun.first());
  return QString();
}

bool CatalogueLess(const KanjiInfo& a, const KanjiInfo& b) {
  const QString ra = SortReading(a);
  const QString rb = SortReading(b);
  if (ra != rb) return GojuonLess(ra, rb);
  if (a.strokeCount != b.strokeCount) return a.strokeCount < b.strokeCount;
  // Comparing the UCS-4 code points breaks every remaining tie, so two distinct kanji never
  // compare equal and std::sort gets a strict order.
  return a.literal.toUcs4() < b.literal.toUcs4();
}

namespace {

// What the program and the registration editor rely on: one to six
// segments with rising ends, the last at the stroke count, and words a
// child can say that comma text keeps whole.
void CheckSegments(const KanjiInfo& kanji, const std::vector<Segment>& segments) {
  bool good = !segments.empty() && segments.size() <= 6 && segments.back().end == kanji.strokeCount;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i > 0 && segments[i].end <= segments[i - 1].end) good = false;
    // IsKanaWord already rejects a literal '?', so a '?' here can only appear through ToAnsi's
    // conversion of the word.
    if (!IsKanaWord(segments[i].word) || ToAnsi(segments[i].word).find('?') != AnsiString::npos) good = false;
  }
  if (!good) throw std::runtime_error(QStringLiteral("%1: bad segments").arg(kanji.literal).toStdString());
}

}  // namespace

KanjiData ReadKanjiData(const QString& dataFolder, const NameTable& names) {
  KanjiData data;
  data.kanjidic = ReadKanjidic(dataFolder + QStringLiteral("/kanjidic2/kanjidic2.xml.gz"));
  // Grade g goes to index g - 1; entries of any other grade are left out.
  for (const auto& [literal, info] : data.kanjidic)
    if (info.grade >= 1 && info.grade <= 6) data.grades[size_t(info.grade - 1)].push_back(&info);
  for (auto& grade : data.grades)
    std::sort(grade.begin(), grade.end(), [](const KanjiInfo* a, const KanjiInfo* b) { return CatalogueLess(*a, *b); });

  const Segmenter segmenter(names, data.kanjidic);
  for (const auto& grade : data.grades) {
    for (const KanjiInfo* kanji : grade) {
      const QString svg = dataFolder + QStringLiteral("/kanjivg/") + KanjiVgFileName(kanji->literal);
      const VgNode root = ReadKanjiVg(svg);
      // A drawing whose stroke count differs from KANJIDIC2's stops the whole read, because
      // segment ends are stroke numbers that CheckSegments compares with strokeCount.
      if (int(root.Strokes().size()) != kanji->strokeCount)
        throw std::runtime_error(QStringLiteral("%1: %2 strokes drawn, %3 counted")
                                     .arg(kanji->literal)
                                     .arg(root.Strokes().size())
                                     .arg(kanji->strokeCount)
                                     .toStdString());
      // Store first, then check: a kanji that fails throws, and the caller gets no KanjiData at
      // all.
      data.segments[kanji->literal] = segmenter.Split(root);
      CheckSegments(*kanji, data.segments[kanji->literal]);
    }
  }
  return data;
}

std::vector<AnsiString> CatalogueLines(const KanjiData& data) {
  std::vector<AnsiString> counts;
  size_t rows = 0;
  for (const auto& grade : data.grades) {
    // With grades of 2 and 3 kanji the first line starts with 2 and 3, and rows is 3, so row 3
    // leaves the grade-1 cell empty.
    counts.push_back(IntToStr(int(grade.size())));
    rows = std::max(rows, grade.size());
  }
  std::vector<AnsiString> lines{ToCommaText(counts)};
  for (size_t r = 0; r < rows; ++r) {
    std::vector<AnsiString> cells;
    for (const auto& grade : data.grades) cells.push_back(r < grade.size() ? ToAnsi(grade[r]->literal) : AnsiString());
    lines.push_back(ToCommaText(cells));
  }
  return lines;
}

namespace {

std::vector<AnsiString> EndsOf(const std::vector<Segment>& segments) {
  std::vector<AnsiString> ends;
  for (const Segment& s : segments) ends.push_back(IntToStr(s.end));
  return ends;
}

std::vector<AnsiString> WordsOf(const std::vector<Segment>& segments) {
  std::vector<AnsiString> words;
  for (const Segment& s : segments) words.push_back(ToAnsi(s.word));
  return words;
}

std::vector<AnsiString> Labelled(const char* label, std::vector<AnsiString> fields) {
  fields.insert(fields.begin(), Ansi(label));
  return fields;
}

}  // namespace

std::vector<AnsiString> DictionaryLines(const KanjiData& data) {
  std::vector<AnsiString> lines;
  for (const auto& grade : data.grades) {
    for (const KanjiInfo* kanji : grade) {
      // at() throws for a kanji without segments; ReadKanjiData gives every grade kanji an entry.
      const std::vector<Segment>& segments = data.segments.at(kanji->literal);
      std::vector<AnsiString> about{IntToStr(kanji->strokeCount) + Ansi("画")};
      // On-readings come before kun-readings, both as stored in KanjiInfo, with no hiragana
      // conversion or KunWord cleanup.
      for (const QString& reading : kanji->on + kanji->kun) about.push_back(ToAnsi(reading));
      lines.push_back(ToAnsi(kanji->literal));
      lines.push_back(ToCommaText(about));
      lines.push_back(ToCommaText(Labelled("区切り", EndsOf(segments))));
      lines.push_back(ToCommaText(Labelled("ことば", WordsOf(segments))));
    }
  }
  return lines;
}

ShippedFile SampleRegistration(const KanjiData& data) {
  const QString child = QStringLiteral("さくら");
  const QString stamp = QStringLiteral("25-0401-0930");
  const std::pair<QString, QString> kanji[] = {
      {QStringLiteral("休"), QStringLiteral("やすむ")}, {QStringLiteral("森"), QStringLiteral("もり")},
      {QStringLiteral("花"), QStringLiteral("はな")},   {QStringLiteral("校"), QStringLiteral("こう")},
      {QStringLiteral("学"), QStringLiteral("がく")},   {QStringLiteral("雨"), QStringLiteral("あめ")},
  };
  ShippedFile file;
  QString all;
  // The file opens with the child's name and the kanji count, 6 here, then five lines per kanji:
  // literal, reading, segment count, segment ends, segment words.
  file.lines = {ToAnsi(child), IntToStr(int(std::size(kanji)))};
  for (const auto& [literal, reading] : kanji) {
    // at() throws if one of these six kanji was not segmented, that is, not found among grades 1
    // to 6.
    const std::vector<Segment>& segments = data.segments.at(literal);
    all += literal;
    file.lines.push_back(ToAnsi(literal));
    file.lines.push_back(ToAnsi(reading));
    file.lines.push_back(IntToStr(int(segments.size())));
    file.lines.push_back(ToCommaText(EndsOf(segments)));
    file.lines.push_back(ToCommaText(WordsOf(segments)));
  }
  // The file name joins the child, the six literals in table order and the fixed stamp.
  file.path = QStringLiteral("data/%1_漢字書字_%2_%3.txt").arg(child, all, stamp);
  return file;
}

std::vector<ShippedFile> ShippedFiles(const KanjiData& data) {
  return {{QStringLiteral("traces/小学校漢字.csv"), CatalogueLines(data)},
          {QStringLiteral("traces/KDic.txt"), DictionaryLines(data)},
          SampleRegistration(data)};
}
