#pragma once
// What the fuzz targets share: the input read as the lines of a file, the
// way every loader gets its text, and a check whose failure is a finding.
#include "platform/Errors.h"
#include "platform/StringList.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline TStringList FuzzLines(const QByteArray& bytes) {
  TStringList lines;
  for (const AnsiString& line : SplitFileText(bytes)) lines.Add(line);
  return lines;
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
