/*
 * Reads a KanjiVG drawing file into a KanjiDrawing, taking the kanji from the file name and the
 * strokes from the path elements inside the stroke-paths group. A streaming XML reader tracks
 * element depth, so the group's closing tag ends stroke collection. Each path's id must end with
 * the next stroke number. An unreadable file, an XML error or an empty result is thrown as
 * std::runtime_error naming the file.
 */
#include "KanjiSvg.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& what) {
  throw std::runtime_error((path + ": " + what).toStdString());
}

}  // namespace

QString KanjiOfFileName(const QString& fileName) {
  // Only exactly five lowercase hex digits plus ".svg" match, so "04f11-Kaisho.svg" or an
  // upper-case name gives an empty string.
  static const QRegularExpression pattern("^([0-9a-f]{5})\\.svg$");
  const QRegularExpressionMatch match = pattern.match(fileName);
  if (!match.hasMatch()) return {};
  const char32_t code = char32_t(match.captured(1).toUInt(nullptr, 16));
  return QString::fromUcs4(&code, 1);
}

KanjiDrawing ReadKanjiSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, "cannot be opened");
  KanjiDrawing drawing;
  drawing.kanji = KanjiOfFileName(QFileInfo(path).fileName());

  // The drawings declare their kvg: attributes in the document type only,
  // so the reader takes names as they are written.
  QXmlStreamReader xml(&file);
  xml.setNamespaceProcessing(false);
  int strokeGroupDepth = 0;  // > 0 inside the stroke-paths group
  int depth = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      const QXmlStreamAttributes attributes = xml.attributes();
      const QString id = attributes.value("id").toString();
      // The depth at which the stroke-paths group opened is remembered; the end tag at that same
      // depth resets it, so paths after the group are ignored.
      if (strokeGroupDepth == 0 && xml.qualifiedName() == u"g" && id.startsWith("kvg:StrokePaths_")) {
        strokeGroupDepth = depth;
      } else if (strokeGroupDepth > 0 && xml.qualifiedName() == u"path") {
        // With two strokes already read, the next path's id must end in "-s3".
        const QString expected = QString("-s%1").arg(drawing.strokes.size() + 1);
        if (!id.endsWith(expected)) Fail(path, "stroke " + id + " out of order, expected " + expected);
        drawing.strokes.push_back({attributes.value("kvg:type").toString().toStdString(),
                                   attributes.value("d").toString().toStdString()});
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth == strokeGroupDepth) strokeGroupDepth = 0;
      --depth;
    }
  }
  if (xml.hasError()) Fail(path, "XML error: " + xml.errorString());
  // A file without a stroke-paths group, or with an empty one, fails here.
  if (drawing.strokes.empty()) Fail(path, "no strokes");
  return drawing;
}
