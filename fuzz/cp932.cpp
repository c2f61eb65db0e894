// CP932 text both ways.
//  - Bytes: once decoded and encoded again, the bytes are canonical (some
//    characters have two codes, so the first pass may pick the other one);
//    canonical bytes survive a round trip unchanged.
//  - Unicode (the input as UTF-16): encoding gives one character for each
//    character, and those bytes decode and encode back to themselves.
#include "FuzzInput.h"

#include <QList>
#include <QString>

namespace {

qsizetype CodePoints(const QString& text) { return text.toUcs4().size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AnsiString bytes(reinterpret_cast<const char*>(data), size);
  const QString decoded = FromAnsi(bytes);
  // Nothing is dropped without a trace: an invalid byte shows as U+FFFD.
  FUZZ_CHECK(decoded.isEmpty() == bytes.empty());
  if (!decoded.contains(QChar(0xFFFD))) {
    const AnsiString canonical = ToAnsi(decoded);
    FUZZ_CHECK(FromAnsi(canonical) == decoded);
    FUZZ_CHECK(ToAnsi(FromAnsi(canonical)) == canonical);
  }

  const QString unicode = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
  const AnsiString encoded = ToAnsi(unicode);
  const QString back = FromAnsi(encoded);
  FUZZ_CHECK(!back.contains(QChar(0xFFFD)));
  FUZZ_CHECK(CodePoints(back) == CodePoints(unicode));
  FUZZ_CHECK(ToAnsi(back) == encoded);
  return 0;
}
