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
}  // namespace

QString FromAnsi(const AnsiString& text) {
  // A decoder of its own for every call: the code page's decoder, reused,
  // keeps an error or a pending lead byte of an earlier text through
  // resetState() and then misreads the next one.
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  const QString whole = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
  if (!decoder.hasError()) return whole;
  // Qt drops a lead byte at the very end without a trace and turns some
  // invalid bytes into U+001A (which is also what a valid 7F becomes):
  // redo the text one character at a time so that each invalid character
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
