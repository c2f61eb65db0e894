#include "platform/Ansi.h"

#include "platform/CodePage932.h"

namespace {
// The shape of CP932 text (not its table): a lead byte starts a two-byte
// character whose second byte lies in 40-7E or 80-FC; every other byte is
// a character of its own.
bool IsLeadByte(unsigned char b) { return IsCp932LeadByte(b); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
// Bytes that stand for no character on their own.
bool IsInvalidSingleByte(unsigned char b) { return b == 0x80 || b == 0xA0 || b >= 0xFD; }

// Every lead byte is followed by a trail byte and no byte is invalid alone.
bool HasSoundShape(const AnsiString& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(b)) {
      if (i + 1 >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) return false;
      ++i;
    } else if (IsInvalidSingleByte(b)) {
      return false;
    }
  }
  return true;
}

QByteArrayView Bytes(const AnsiString& text, size_t from, size_t length) {
  return QByteArrayView(text.data() + from, qsizetype(length));
}

// The code of a text only where it reads back as that text: no one-way
// mappings (a table may give a private-use character the code of another,
// or drop a character).
std::optional<AnsiString> Encode(QStringView text) {
  auto bytes = cp932::Encode(text);
  if (!bytes) return std::nullopt;
  const auto back = cp932::Decode(QByteArrayView(bytes->data(), qsizetype(bytes->size())));
  if (!back || *back != text) return std::nullopt;
  return bytes;
}

// 2 for a surrogate pair at i, else 1.
qsizetype CodePointLength(const QString& text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}
}  // namespace

MissingCharacter FirstCharacterOutsideCp932(const QString& text) {
  if (Encode(text)) return {};
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = CodePointLength(text, i);
    if (text[i].unicode() >= 0x80) {
      const auto piece = Encode(QStringView(text).mid(i, length));
      if (!piece || piece->empty()) return {i, length};
    }
    i += length;
  }
  return {};
}

AnsiString ToAnsi(const QString& text) {
  if (auto whole = Encode(text)) return *whole;
  // Some character has no code: encode one code point at a time, so that
  // each such character (a surrogate pair included) becomes a single '?'.
  AnsiString out;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = CodePointLength(text, i);
    if (text[i].unicode() < 0x80) {
      out += char(text[i].unicode());  // ASCII is its own code
    } else if (auto piece = Encode(QStringView(text).mid(i, length)); piece && !piece->empty()) {
      out += *piece;
    } else {
      out += '?';
    }
    i += length;
  }
  return out;
}

QString FromAnsi(const AnsiString& text) {
  if (HasSoundShape(text))
    if (auto whole = cp932::Decode(Bytes(text, 0, text.size()))) return *whole;
  // Invalid input, or text the table does not take whole: one character at
  // a time, so that each invalid character shows as one U+FFFD. A lead
  // byte whose next byte cannot follow it is invalid alone, and that next
  // byte is read on its own.
  QString out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const bool pair = IsLeadByte(b) && i + 1 < text.size() && IsTrailByte(static_cast<unsigned char>(text[i + 1]));
    const size_t length = pair ? 2 : 1;
    if (b < 0x80) {
      out += QChar(b);  // ASCII, the control codes included, is itself
    } else if (IsInvalidSingleByte(b) || (IsLeadByte(b) && !pair)) {
      out += QChar(QChar::ReplacementCharacter);
    } else if (auto piece = cp932::Decode(Bytes(text, i, length)); piece && !piece->isEmpty()) {
      out += *piece;
    } else {
      out += QChar(QChar::ReplacementCharacter);
    }
    i += length;
  }
  return out;
}

AnsiString Ansi(const char* utf8) { return ToAnsi(QString::fromUtf8(utf8)); }

bool IsCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
