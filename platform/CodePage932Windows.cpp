// Code page 932 through Windows' own table (MultiByteToWideChar and
// WideCharToMultiByte), whatever the user's code page.
#include "platform/CodePage932.h"

#include <windows.h>

namespace cp932 {
namespace {
constexpr UINT kCodePage = 932;

// Windows gives the bytes 80, A0 and FD-FF characters of its own (U+0080,
// U+F8F0-U+F8F3); the program reads those bytes as invalid, so these
// characters have no code here.
bool IsWindowsOnlyCharacter(QChar c) {
  return c.unicode() == 0x80 || (c.unicode() >= 0xF8F0 && c.unicode() <= 0xF8F3);
}
}  // namespace

std::optional<QString> Decode(QByteArrayView bytes) {
  if (bytes.isEmpty()) return QString();
  const int inLength = int(bytes.size());
  const int length = ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), inLength, nullptr, 0);
  if (length <= 0) return std::nullopt;
  QString text(length, Qt::Uninitialized);
  ::MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), inLength,
                        reinterpret_cast<wchar_t*>(text.data()), length);
  for (QChar c : text)
    if (IsWindowsOnlyCharacter(c)) return std::nullopt;
  return text;
}

std::optional<std::string> Encode(QStringView text) {
  if (text.isEmpty()) return std::string();
  for (QChar c : text)
    if (IsWindowsOnlyCharacter(c)) return std::nullopt;
  const auto* in = reinterpret_cast<const wchar_t*>(text.utf16());
  const int inLength = int(text.size());
  BOOL usedDefault = FALSE;
  const int length =
      ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, in, inLength, nullptr, 0, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string bytes(size_t(length), '\0');
  ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, in, inLength, bytes.data(), length, nullptr, &usedDefault);
  if (usedDefault) return std::nullopt;
  return bytes;
}

}  // namespace cp932
