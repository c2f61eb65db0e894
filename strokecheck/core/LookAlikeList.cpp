/*
 * Builds and reads the look-alike list. To build it, one kanji's model strokes are compared with
 * every other kanji of as many strokes, and each kanji's hits become one "kanji,others" line. To
 * read it, the first line for the judged kanji is found, its listed kanji are kept when they are
 * single ideographs, and each one's trace is loaded from the same folder, brought to widths of its
 * square like the model.
 */
#include "strokecheck/core/LookAlikeList.h"

#include "platform/StringList.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QDir>
#include <QFileInfo>

namespace strokecheck {

namespace {

// One ideograph (its name makes a trace file's name, nothing else).
bool IsOneIdeograph(const QString& text) {
  // The text must be exactly one code point; a supplementary-plane kanji counts as one after
  // toUcs4.
  const QList<uint> codes = text.toUcs4();
  if (codes.size() != 1) return false;
  const uint c = codes[0];
  // The accepted ranges are the CJK unified ideographs, extension A, the compatibility ideographs,
  // planes 2 and 3, and the iteration mark.
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005;
}

// The kanji of a look-alike string, one by one.
QStringList KanjiOf(const QString& text) {
  QStringList kanji;
  // Each code point becomes its own string, so a supplementary-plane kanji is not cut into
  // surrogate halves.
  for (uint c : text.toUcs4()) kanji << QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
  return kanji;
}

}  // namespace

QStringList LookAlikesAmong(const std::map<QString, std::vector<Polyline>>& models, const QString& kanji) {
  QStringList found;
  const auto self = models.find(kanji);
  if (self == models.end()) return found;
  for (const auto& [other, strokes] : models)
    if (other != kanji && strokes.size() == self->second.size() && LooksAlike(self->second, strokes)) found << other;
  return found;
}

QStringList LookAlikeLines(const std::map<QString, std::vector<Polyline>>& models) {
  QStringList lines;
  for (const auto& entry : models) {
    const QStringList found = LookAlikesAmong(models, entry.first);
    // Look-alikes are joined with no separator, so a line reads like 土,士工.
    if (!found.isEmpty()) lines << entry.first + QLatin1Char(',') + found.join(QString());
  }
  return lines;
}

QStringList ListedLookAlikes(const TStringList& lines, const QString& kanji) {
  QStringList listed;
  if (kanji.isEmpty()) return listed;
  for (const AnsiString& bytes : lines.Items()) {
    const QString line = FromAnsi(bytes);
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    // Lines with no comma, or for another kanji, are skipped; the first line for the kanji ends
    // the search, and any later line for it is never read.
    if (comma < 0 || line.left(comma) != kanji) continue;
    for (const QString& other : KanjiOf(line.mid(comma + 1)))
      if (other != kanji && IsOneIdeograph(other) && !listed.contains(other)) listed << other;
    break;
  }
  return listed;
}

std::vector<LookAlike> LookAlikesOf(const QString& tracesFolder, const QString& kanji) {
  std::vector<LookAlike> lookAlikes;
  const QDir folder(tracesFolder);
  const QString listPath = folder.filePath(QString::fromLatin1(kLookAlikeFileName));
  // A folder with no list means no look-alikes rather than an error.
  if (kanji.isEmpty() || !QFileInfo::exists(listPath)) return lookAlikes;
  TStringList lines;
  lines.LoadFromFile(listPath);
  for (const QString& other : ListedLookAlikes(lines, kanji)) {
    const QString trace = folder.filePath(other + QStringLiteral(".txt"));
    // A listed kanji whose trace file is missing is dropped without notice.
    if (!QFileInfo::exists(trace)) continue;
    LookAlike lookAlike;
    lookAlike.kanji = other;
    // The trace is read in the model file's box width and rescaled to widths of its own square, as
    // the model strokes are.
    lookAlike.strokes = InWidthsOfItsSquare({ReadTraceFile(trace), kModelFileBoxWidth});
    lookAlikes.push_back(std::move(lookAlike));
  }
  return lookAlikes;
}

}  // namespace strokecheck
