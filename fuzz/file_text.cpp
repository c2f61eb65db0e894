// Whole-file text: the lines read from any bytes, written as a file and read
// again, are the same lines.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<AnsiString> lines = SplitFileText(FuzzBytes(data, size));
  for (const AnsiString& line : lines)
    FUZZ_CHECK(line.find_first_of("\r\n") == AnsiString::npos);
  FUZZ_CHECK(SplitFileText(JoinFileText(lines)) == lines);
  return 0;
}
