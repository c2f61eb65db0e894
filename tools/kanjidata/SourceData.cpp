/*
 * Loads the two source datasets. A gzip-compressed KANJIDIC2 XML file is inflated in memory and
 * streamed into KanjiInfo records keyed by literal, and a KanjiVG SVG is parsed into a VgNode tree
 * of groups and strokes. Both readers report any failure by throwing std::runtime_error through
 * Fail, with the file path in the message. The tree reader first finds the stroke-paths group. It
 * then recurses through its groups, and one counter shared by every level checks that stroke
 * numbers run 1, 2, 3 in document order.
 */
#include "SourceData.h"

#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>
#include <zlib.h>

namespace {

[[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Reads the whole file at once, so both parsers work on an in-memory byte array.
QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1").arg(path));
  return file.readAll();
}

}  // namespace

QByteArray Gunzip(const QString& path) {
  const QByteArray packed = ReadWhole(path);
  z_stream stream{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than a raw
  // zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) Fail(QStringLiteral("zlib cannot start"));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
  stream.avail_in = uInt(packed.size());
  QByteArray out;
  char buffer[1 << 16];
  int status = Z_OK;
  // Each pass fills at most the 64 KiB buffer, and only the bytes produced (buffer size minus what
  // is left in avail_out) are appended. A truncated input makes inflate return a status other than
  // Z_OK or Z_STREAM_END, which fails below, so a partial result is never returned.
  while (status != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&stream);
      Fail(QStringLiteral("%1 is not a whole gzip file").arg(path));
    }
    out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
  }
  inflateEnd(&stream);
  return out;
}

std::map<QString, KanjiInfo> ReadKanjidic(const QString& gzPath) {
  std::map<QString, KanjiInfo> kanji;
  QXmlStreamReader xml(Gunzip(gzPath));
  KanjiInfo current;
  bool inCharacter = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      // A character element starts a fresh record; elements outside any character are skipped by
      // the inCharacter test.
      if (name == u"character") {
        current = KanjiInfo{};
        inCharacter = true;
      } else if (!inCharacter) {
        continue;
      } else if (name == u"literal") {
        // readElementText consumes up to the element's own end tag, so the end-element branch
        // below only meets ends not already consumed, such as character.
        current.literal = xml.readElementText();
      } else if (name == u"grade") {
        current.grade = xml.readElementText().toInt();
      } else if (name == u"stroke_count") {
        const int count = xml.readElementText().toInt();
        // Only the first stroke_count is kept: once strokeCount is non-zero, later counts are read
        // and dropped.
        if (current.strokeCount == 0) current.strokeCount = count;
      } else if (name == u"reading") {
        const QString type = xml.attributes().value(QLatin1String("r_type")).toString();
        const QString text = xml.readElementText();
        // Readings of any other r_type are read and dropped.
        if (type == u"ja_on") current.on << text;
        if (type == u"ja_kun") current.kun << text;
      }
    } else if (xml.isEndElement() && xml.name() == u"character") {
      inCharacter = false;
      // A later character with the same literal replaces the earlier one in the map.
      kanji[current.literal] = current;
    }
  }
  if (xml.hasError()) Fail(QStringLiteral("%1: %2").arg(gzPath, xml.errorString()));
  return kanji;
}

std::vector<int> VgNode::Strokes() const {
  // A stroke yields its own number; a group concatenates its children's numbers depth-first.
  if (isStroke) return {stroke};
  std::vector<int> strokes;
  for (const VgNode& child : children) {
    const std::vector<int> more = child.Strokes();
    strokes.insert(strokes.end(), more.begin(), more.end());
  }
  return strokes;
}

QString KanjiVgFileName(const QString& kanji) {
  // 休 has code point 0x4F11, which pads to "04f11.svg"; value(0) gives 0 for an empty string.
  return QStringLiteral("%1.svg").arg(kanji.toUcs4().value(0), 5, 16, QLatin1Char('0'));
}

namespace {

VgNode ReadGroup(QXmlStreamReader& xml, int& strokesSeen, const QString& path) {
  VgNode group;
  const QXmlStreamAttributes a = xml.attributes();
  // An attribute that is absent gives an empty string.
  group.element = a.value(QLatin1String("kvg:element")).toString();
  group.original = a.value(QLatin1String("kvg:original")).toString();
  group.part = a.value(QLatin1String("kvg:part")).toString();
  group.number = a.value(QLatin1String("kvg:number")).toString();
  group.position = a.value(QLatin1String("kvg:position")).toString();
  group.radical = a.value(QLatin1String("kvg:radical")).toString();
  // readNextStartElement steps through the group's direct children and returns false at the
  // group's end tag, so each recursive call returns with the reader past its own group.
  while (xml.readNextStartElement()) {
    if (xml.name() == u"g") {
      group.children.push_back(ReadGroup(xml, strokesSeen, path));
    } else if (xml.name() == u"path") {
      VgNode stroke;
      stroke.isStroke = true;
      const QString id = xml.attributes().value(QLatin1String("id")).toString();
      // The stroke number is the text after the last "-s" of the id, so an id ending "-s3" gives
      // 3.
      stroke.stroke = id.mid(id.lastIndexOf(QStringLiteral("-s")) + 2).toInt();
      stroke.type = xml.attributes().value(QLatin1String("kvg:type")).toString();
      // strokesSeen is shared by every recursion level, so numbering continues across nested
      // groups: the first path anywhere must be 1, the next 2, and so on.
      if (stroke.stroke != ++strokesSeen) Fail(QStringLiteral("%1: stroke %2 out of order").arg(path, id));
      group.children.push_back(stroke);
      // Moves past the path's end tag so the loop continues with the next sibling.
      xml.skipCurrentElement();
    } else {
      xml.skipCurrentElement();
    }
  }
  return group;
}

}  // namespace

VgNode ReadKanjiVg(const QString& svgPath) {
  QXmlStreamReader xml(ReadWhole(svgPath));
  // The kvg: prefix is declared only in the file's DTD, so names are taken
  // as written.
  xml.setNamespaceProcessing(false);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"g" &&
        xml.attributes().value(QLatin1String("id")).startsWith(u"kvg:StrokePaths_")) {
      // The first child element of the stroke-paths group is taken as the kanji's top group; if it
      // is missing or not a g, the search stops and fails below.
      if (!xml.readNextStartElement() || xml.name() != u"g") break;
      int strokesSeen = 0;
      return ReadGroup(xml, strokesSeen, svgPath);
    }
  }
  Fail(QStringLiteral("%1: no stroke group (%2)").arg(svgPath, xml.errorString()));
}
