#pragma once
// What the fuzz targets share: the input read as the lines of a file, the
// way every loader gets its text, and a check whose failure is a finding.
#include "platform/Errors.h"
#include "platform/FileEncoding.h"
#include "platform/StringList.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file refused for a character CP932 lacks gives no lines, as a loader
// then reads none.
inline TStringList FuzzLines(const QByteArray& bytes) {
  TStringList lines;
  try {
    for (const AnsiString& line : SplitFileText(bytes)) lines.Add(line);
  } catch (const EUnmappableText&) {
    lines.Clear();
  }
  return lines;
}

// Bytes the program wrote read back as the same lines whenever they read
// as CP932: every file whose CP932 text is plausible. Text made almost
// wholly of second-level kanji that happens to be valid UTF-8 reads as
// UTF-8 instead (platform/FileEncoding.h).
inline bool ReadsBackAsCp932(const QByteArray& written) {
  return DetectFileEncoding(written) == FileEncoding::Cp932;
}

// A property that must hold for every input. Breaking it aborts, so the
// fuzzer keeps the input that broke it as a crash.
#define FUZZ_CHECK(condition)                                                                 \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
      std::abort();                                                                           \
    }                                                                                         \
  } while (0)
