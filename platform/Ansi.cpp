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

QString FromAnsi(const AnsiString& text) {
  // One decoder serves every call (start-up converts over a thousand
  // kanji): opening the code page costs more than decoding a short text.
  thread_local QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  decoder.resetState();
  return decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

AnsiString Ansi(const char* utf8) { return ToAnsi(QString::fromUtf8(utf8)); }
