#pragma once
// The files the program ships, built from the sources: the kanji catalogue,
// the segment dictionary and a sample registration.
#include "Segments.h"
#include "SourceData.h"
#include "platform/Ansi.h"

#include <QString>
#include <array>
#include <vector>

// A shipped file: its path below the program's folder and its lines.
struct ShippedFile {
  QString path;  // e.g. "traces/KDic.txt"
  std::vector<AnsiString> lines;
};

// Everything read from the sources and worked out from them.
struct KanjiData {
  std::map<QString, KanjiInfo> kanjidic;
  // Kanji of grades 1 to 6, each grade in dictionary order of its reading.
  std::array<std::vector<const KanjiInfo*>, 6> grades;
  std::map<QString, std::vector<Segment>> segments;
};

// The reading a grade table sorts a kanji by: its first on-reading, else its
// first kun-reading, in hiragana.
QString SortReading(const KanjiInfo& kanji);
// Dictionary order of kanji in a grade table: by SortReading (gojūon), then
// stroke count, then code point.
bool CatalogueLess(const KanjiInfo& a, const KanjiInfo& b);

// Reads KANJIDIC2 and KanjiVG from `dataFolder` (holding kanjidic2/ and
// kanjivg/) and divides every elementary-school kanji into segments.
KanjiData ReadKanjiData(const QString& dataFolder, const NameTable& names);

// Line 1 the counts, then one row per line with grade g's kanji in cell g.
std::vector<AnsiString> CatalogueLines(const KanjiData& data);
// Four lines per kanji in catalogue order: kanji; stroke count and
// readings; "区切り" and the segment ends; "ことば" and the segment words.
std::vector<AnsiString> DictionaryLines(const KanjiData& data);
// A registration of six grade-1 kanji for a made-up child, as the program
// records it.
ShippedFile SampleRegistration(const KanjiData& data);

std::vector<ShippedFile> ShippedFiles(const KanjiData& data);
