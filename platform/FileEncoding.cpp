#include "platform/FileEncoding.h"

#include "platform/Ansi.h"
#include "platform/Folders.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

bool StartsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix) {
  if (bytes.size() < qsizetype(prefix.size())) return false;
  qsizetype i = 0;
  for (unsigned char c : prefix)
    if (static_cast<unsigned char>(bytes[i++]) != c) return false;
  return true;
}

// Strict UTF-8: every character in its shortest form, no surrogate halves,
// nothing past U+10FFFF. `multiByte` tells whether any character took more
// than one byte.
bool IsStrictUtf8(QByteArrayView bytes, bool& multiByte) {
  multiByte = false;
  const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const auto inRange = [&](qsizetype i, unsigned char low, unsigned char high) {
    return i < bytes.size() && at(i) >= low && at(i) <= high;
  };
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char b = at(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The range of the second byte, and how many bytes in all.
    unsigned char low = 0x80, high = 0xBF;
    qsizetype length;
    if (b >= 0xC2 && b <= 0xDF) length = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;        // shorter forms
      else if (b == 0xED) high = 0x9F;  // surrogate halves
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;        // shorter forms
      else if (b == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;  // a continuation byte alone, C0, C1, F5-FF
    }
    if (!inRange(i + 1, low, high)) return false;
    for (qsizetype k = 2; k < length; ++k)
      if (!inRange(i + k, 0x80, 0xBF)) return false;
    multiByte = true;
    i += length;
  }
  return true;
}

// Characters of code page 932 that the program's own files do not hold and
// that a Japanese text rarely does: the second-level kanji (from 989F on),
// and after them the NEC-selected and IBM extensions and the user-defined
// area, which all lie further up; and the NEC special characters of row 87
// (circled numbers and the like).
bool IsRarePair(unsigned char lead, unsigned char trail) {
  const unsigned code = unsigned(lead) << 8 | trail;
  return lead == 0x87 || code >= 0x989F;
}

// The rare characters of sound CP932 text (every lead byte has a second).
int RarePairs(QByteArrayView cp932) {
  int rare = 0;
  for (qsizetype i = 0; i < cp932.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    if (!IsCp932LeadByte(b) || i + 1 >= cp932.size()) continue;
    if (IsRarePair(b, static_cast<unsigned char>(cp932[i + 1]))) ++rare;
    ++i;
  }
  return rare;
}

AnsiString AsAnsi(QByteArrayView bytes) { return AnsiString(bytes.data(), size_t(bytes.size())); }

// The rare characters of a text once converted to CP932, counting every
// character that CP932 lacks as rare too.
int RareCharacters(const QString& text) {
  const AnsiString converted = ToAnsi(text);
  const int missing = int(std::count(converted.begin(), converted.end(), '?') - text.count(u'?'));
  return missing + RarePairs(QByteArrayView(converted.data(), qsizetype(converted.size())));
}

}  // namespace

// A file without a byte-order mark is read as UTF-8 when all of these
// hold, and as CP932 otherwise:
//  1. its bytes are strictly valid UTF-8 (see IsStrictUtf8);
//  2. at least one character takes more than one byte (ASCII alone reads
//     the same either way);
//  3. it is not plausible CP932 text, which is either of:
//     a. its bytes are not CP932 at all: a byte that is no character on
//        its own (80, A0, FD-FF), a lead byte without a second byte, or a
//        pair the code page has no character for;
//     b. read as CP932 it holds more rare characters (IsRarePair) than it
//        does read as UTF-8, where a character that CP932 lacks counts as
//        rare too. A tie, the commonest case being none on either side,
//        stays CP932.
// Why this tells them apart: the kana, the full-width signs and the
// first-level kanji of CP932 (everything the program writes, the 1026
// kanji of the catalogue included) start with bytes 81-98, which UTF-8
// allows only inside a character; so a CP932 file with Japanese at the
// start of a line, or after any ASCII, is not valid UTF-8. Japanese in
// UTF-8 takes three bytes led by E3-E9; read as CP932, pairs starting at
// those bytes are second-level kanji or no character at all. So a UTF-8
// file either breaks the CP932 reading (3a) or fills it with second-level
// kanji (3b). What is left, a short text that reads well both ways
// (half-width katakana pairs such as C3 BD), stays CP932 as before.
FileEncoding DetectFileEncoding(QByteArrayView bytes) {
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return FileEncoding::Utf8Marked;
  if (StartsWith(bytes, {0xFF, 0xFE})) return FileEncoding::Utf16LE;
  if (StartsWith(bytes, {0xFE, 0xFF})) return FileEncoding::Utf16BE;
  bool multiByte = false;
  if (!IsStrictUtf8(bytes, multiByte) || !multiByte) return FileEncoding::Cp932;
  const AnsiString asCp932 = AsAnsi(bytes);
  const QString cp932Reading = FromAnsi(asCp932);
  if (cp932Reading.contains(QChar(QChar::ReplacementCharacter))) return FileEncoding::Utf8;
  const QString utf8Reading = QString::fromUtf8(bytes.data(), bytes.size());
  return RarePairs(bytes) > RareCharacters(utf8Reading) ? FileEncoding::Utf8 : FileEncoding::Cp932;
}

namespace {

// The line, from 1, on which the character at `index` stands: lines end
// at CR LF, a lone CR or a lone LF, as SplitFileText reads them.
int LineOf(const QString& text, qsizetype index) {
  int line = 1;
  for (qsizetype i = 0; i < index; ++i) {
    if (text[i] == u'\r') {
      ++line;
      if (i + 1 < index && text[i + 1] == u'\n') ++i;
    } else if (text[i] == u'\n') {
      ++line;
    }
  }
  return line;
}

QByteArray Converted(QByteArrayView bytes, QStringConverter::Encoding from, FileEncoding encoding) {
  QStringDecoder decoder(from, QStringConverter::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  const MissingCharacter missing = FirstCharacterOutsideCp932(text);
  if (missing.at >= 0) throw EUnmappableText(text.mid(missing.at, missing.length), LineOf(text, missing.at), encoding);
  const AnsiString ansi = ToAnsi(text);
  return QByteArray(ansi.data(), qsizetype(ansi.size()));
}

QString EncodingName(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf16LE:
    case FileEncoding::Utf16BE:
      return QStringLiteral("UTF-16");
    default:
      return QStringLiteral("UTF-8");
  }
}

QString Refusal(const QString& character, int line, FileEncoding encoding) {
  if (character == QChar(QChar::ReplacementCharacter))
    return QStringLiteral("%1 行目: %2 として読めないバイトがあります。").arg(line).arg(EncodingName(encoding));
  return QStringLiteral("%1 行目: 「%2」はこのプログラムでは使えない文字です（シフトJIS にありません）。")
      .arg(line)
      .arg(character);
}

}  // namespace

QByteArray FileTextAsCp932(const QByteArray& bytes) {
  const QByteArrayView view(bytes);
  switch (DetectFileEncoding(view)) {
    case FileEncoding::Cp932:
      return bytes;
    case FileEncoding::Utf8:
      return Converted(view, QStringConverter::Utf8, FileEncoding::Utf8);
    case FileEncoding::Utf8Marked:
      return Converted(view.sliced(3), QStringConverter::Utf8, FileEncoding::Utf8Marked);
    case FileEncoding::Utf16LE:
      return Converted(view.sliced(2), QStringConverter::Utf16LE, FileEncoding::Utf16LE);
    case FileEncoding::Utf16BE:
      return Converted(view.sliced(2), QStringConverter::Utf16BE, FileEncoding::Utf16BE);
  }
  return bytes;
}

EUnmappableText::EUnmappableText(QString character, int line, FileEncoding encoding)
    : EPlatformError(Refusal(character, line, encoding)),
      character_(std::move(character)),
      line_(line),
      encoding_(encoding) {}

EUnmappableText::EUnmappableText(const EUnmappableText& unnamed, const QString& path)
    : EPlatformError(QStringLiteral("ファイル %1 の ").arg(ShownFileName(path)) +
                     Refusal(unnamed.character_, unnamed.line_, unnamed.encoding_)),
      character_(unnamed.character_),
      line_(unnamed.line_),
      encoding_(unnamed.encoding_) {}
