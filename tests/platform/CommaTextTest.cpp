// Comma text both ways, as one table.
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace {

struct CommaCase {
  const char* name;
  const char* line;                     // UTF-8 source text
  std::vector<const char*> fields;      // what reading gives
  const char* written;                  // what writing those fields gives; null: same as line
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.name; }

// Converts each UTF-8 literal with Ansi, so the expected fields are in the same AnsiString form
// that SplitCommaText returns.
std::vector<AnsiString> ToAnsiList(const std::vector<const char*>& utf8) {
  std::vector<AnsiString> out;
  for (const char* s : utf8) out.push_back(Ansi(s));
  return out;
}

// The cases with a written text show where reading loses the line's exact form: blanks, text after
// a closing quote and an unclosed quote are normalised, so writing gives a different line that
// reads back the same.
const CommaCase kCases[] = {
    {"plain", "a,b,c", {"a", "b", "c"}, nullptr},
    {"kanji", "にんべん,き", {"にんべん", "き"}, nullptr},
    {"quoted comma", "\"a,b\",c", {"a,b", "c"}, nullptr},
    {"doubled quote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, nullptr},
    {"blank between words splits", "a b", {"a", "b"}, "a,b"},
    {"blanks around fields dropped", "  a ,  b  ", {"a", "b"}, "a,b"},
    {"trailing comma adds an empty field", "a,", {"a", ""}, nullptr},
    {"comma then blank adds nothing", "a, ", {"a"}, "a"},
    {"two commas enclose an empty field", "a,,b", {"a", "", "b"}, nullptr},
    {"empty line has no fields", "", {}, nullptr},
    {"blank line has no fields", "   ", {}, ""},
    {"one empty item", "\"\"", {""}, nullptr},
    {"quoted blank", "\"a b\"", {"a b"}, nullptr},
    {"text after a closing quote is a new field", "\"a\"b", {"a", "b"}, "a,b"},
    {"unclosed quote runs to the end", "\"a,b", {"a,b"}, "\"a,b\""},
    {"tab is a blank", "a\tb", {"a", "b"}, "a,b"},
    {"numbers", "2,5,9", {"2", "5", "9"}, nullptr},
};

class CommaText : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaText, ReadsAndWrites) {
  const CommaCase& c = GetParam();
  const std::vector<AnsiString> expected = ToAnsiList(c.fields);
  EXPECT_EQ(SplitCommaText(Ansi(c.line)), expected);
  EXPECT_EQ(ToCommaText(expected), Ansi(c.written ? c.written : c.line));
  // What is written reads back to the same list.
  EXPECT_EQ(SplitCommaText(ToCommaText(expected)), expected);
}

// gtest test names may hold only letters, digits and underscores, so each other character of the
// case name becomes '_'; for example, "quoted comma" becomes quoted_comma.
INSTANTIATE_TEST_SUITE_P(Table, CommaText, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // The cast keeps isalnum from receiving a negative char, which is
                           // undefined.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A control character forces quotes. An empty field among others is written bare, unlike a list of
// one empty field, which the table shows written as a pair of quotes.
TEST(CommaTextWrite, QuotesControlCharactersAndSpaces) {
  EXPECT_EQ(ToCommaText({"a\x01", "b"}), "\"a\x01\",b");
  EXPECT_EQ(ToCommaText({"", "b"}), ",b");
  EXPECT_EQ(ToCommaText({}), "");
}

}  // namespace
