// Whole-file text: any bytes give lines or the refusal of a character CP932
// lacks; the lines, written as a file and read again, are the same lines
// whenever the written file reads as CP932.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<AnsiString> lines;
  try {
    lines = SplitFileText(FuzzBytes(data, size));
  } catch (const EUnmappableText& refused) {
    FUZZ_CHECK(refused.Line() >= 1 && !refused.Character().isEmpty());
    return 0;
  }
  for (const AnsiString& line : lines)
    FUZZ_CHECK(line.find_first_of("\r\n") == AnsiString::npos);
  const QByteArray written = JoinFileText(lines);
  if (ReadsBackAsCp932(written)) FUZZ_CHECK(SplitFileText(written) == lines);
  return 0;
}
