// Code page 932 through Qt's ICU-backed "windows-31j" converter (Linux).
#include "platform/CodePage932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp932 {
namespace {
constexpr const char* kCodePage = "windows-31j";

// ICU's table swaps three control codes against Windows' (1A -> U+001C,
// 1C -> U+007F, 7F -> U+001A) and marks some invalid input with U+001A;
// text holding any of them goes the character-by-character way, where the
// control codes map to themselves.
bool HoldsSwappedControl(QStringView text) {
  for (QChar c : text)
    if (c == QChar(0x1A) || c == QChar(0x1C) || c == QChar(0x7F)) return true;
  return false;
}
}  // namespace

std::optional<QString> Decode(QByteArrayView bytes) {
  if (bytes.isEmpty()) return QString();
  // One decoder serves every call (start-up converts over a thousand
  // kanji): opening the code page costs more than decoding a short text.
  // Qt's decoder reports errors only on its first use, so the shared one
  // is trusted only for a result that shows no sign of an error (U+FFFD,
  // or U+001A, which is also what a valid 7F becomes).
  thread_local QStringDecoder shared(kCodePage, QStringConverter::Flag::Stateless);
  shared.resetState();
  QString whole = shared.decode(bytes);
  if (!whole.isEmpty() && !whole.contains(QChar(QChar::ReplacementCharacter)) && !HoldsSwappedControl(whole))
    return whole;
  shared = QStringDecoder(kCodePage, QStringConverter::Flag::Stateless);
  // A fresh decoder, whose error report holds.
  QStringDecoder fresh(kCodePage, QStringConverter::Flag::Stateless);
  QString text = fresh.decode(bytes);
  if (fresh.hasError() || text.isEmpty() || text.contains(QChar(QChar::ReplacementCharacter)) ||
      HoldsSwappedControl(text))
    return std::nullopt;
  return text;
}

std::optional<std::string> Encode(QStringView text) {
  // Qt marks an unmappable character with FC FC and sets the error.
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError() || (bytes.isEmpty() && !text.isEmpty()) || HoldsSwappedControl(text))
    return std::nullopt;
  return std::string(bytes.constData(), size_t(bytes.size()));
}

}  // namespace cp932
