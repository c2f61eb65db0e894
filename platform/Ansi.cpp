#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "windows-31j";
}

AnsiString ToAnsi(const QString& text) {
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) return AnsiString(bytes.constData(), size_t(bytes.size()));
  // Qt marks an unmappable character with FC FC; redo it one code point at
  // a time so that each such character becomes a single '?'.
  AnsiString out;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    QStringEncoder one(kCodePage, QStringConverter::Flag::Stateless);
    const QByteArray piece = one.encode(text.mid(i, length));
    if (one.hasError() || piece.isEmpty())
      out += '?';
    else
      out.append(piece.constData(), size_t(piece.size()));
    i += length;
  }
  return out;
}

namespace {
// The shape of CP932 text (not its table): a lead byte starts a two-byte
// character whose second byte lies in 40-7E or 80-FC; every other byte is
// a character of its own.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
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
}  // namespace

QString FromAnsi(const AnsiString& text) {
  // One decoder serves every call (start-up converts over a thousand
  // kanji): opening the code page costs more than decoding a short text.
  // Qt's decoder reports errors only on its first use, so the shared one
  // is trusted only for text of sound shape whose result shows no sign of
  // an error (U+FFFD, or U+001A, which is also what a valid 7F becomes).
  thread_local QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  if (HasSoundShape(text)) {
    decoder.resetState();
    const QString whole = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!whole.contains(QChar(QChar::ReplacementCharacter)) && !whole.contains(QChar(0x1A))) return whole;
    decoder = QStringDecoder(kCodePage, QStringConverter::Flag::Stateless);
  }
  // Qt drops a lead byte at the very end without a trace and turns some
  // invalid bytes into U+001A: decode one character at a time, each with a
  // fresh decoder whose error report holds, so that each invalid character
  // shows as one U+FFFD.
  QString out;
  for (size_t i = 0; i < text.size();) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
                      IsTrailByte(static_cast<unsigned char>(text[i + 1]));
    const size_t length = pair ? 2 : 1;
    QStringDecoder one(kCodePage, QStringConverter::Flag::Stateless);
    const QString piece = one.decode(QByteArrayView(text.data() + i, qsizetype(length)));
    if (one.hasError() || piece.isEmpty())
      out += QChar(QChar::ReplacementCharacter);
    else
      out += piece;
    i += length;
  }
  return out;
}

AnsiString Ansi(const char* utf8) { return ToAnsi(QString::fromUtf8(utf8)); }
