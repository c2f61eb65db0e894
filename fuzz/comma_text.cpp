// Comma text: what is read from a line and written again reads back the same,
// and writing it is stable. Also, any list of items (the input cut at NUL
// bytes, since no item can hold one) written as comma text reads back as
// that very list: segment words typed by the teacher take this way.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AnsiString line(reinterpret_cast<const char*>(data), size);

  const std::vector<AnsiString> fields = SplitCommaText(line);
  for (const AnsiString& field : fields) FUZZ_CHECK(field.find('\0') == AnsiString::npos);
  const AnsiString written = ToCommaText(fields);
  FUZZ_CHECK(SplitCommaText(written) == fields);
  FUZZ_CHECK(ToCommaText(SplitCommaText(written)) == written);

  std::vector<AnsiString> items;
  if (size > 0) {
    size_t start = 0;
    for (size_t nul; (nul = line.find('\0', start)) != AnsiString::npos; start = nul + 1)
      items.push_back(line.substr(start, nul - start));
    items.push_back(line.substr(start));
  }
  FUZZ_CHECK(SplitCommaText(ToCommaText(items)) == items);
  return 0;
}
