// Which Japanese font the controls get, from what a PC has installed.
#include "platform/FontChoice.h"

#include <gtest/gtest.h>

namespace {

// One table row: `name` becomes the test's name, `installed` is the family list a PC reports, and
// `chosen` is what ChooseFont must return for it.
struct FontCase {
  const char* name;
  QStringList installed;
  const char* chosen;
};

// gtest prints a failing parameter through PrintTo, so a failure shows the row's name rather than
// the struct's raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

// Preference order decides, not list order: windows_10 lists Meiryo UI before Yu Gothic UI, yet Yu
// Gothic UI wins. A lowercase match returns the canonical spelling. No match, or an empty list,
// still yields Yu Gothic UI.
const FontCase kWindowsCases[] = {
    {"windows_10", {"Arial", "Meiryo UI", "MS UI Gothic", "Yu Gothic UI", "Yu Gothic"}, "Yu Gothic UI"},
    {"windows_7", {"Arial", "MS UI Gothic", "Meiryo UI", "Meiryo"}, "Meiryo UI"},
    {"windows_xp", {"Tahoma", "MS UI Gothic", "MS Gothic"}, "MS UI Gothic"},
    {"names_differ_in_case", {"meiryo ui"}, "Meiryo UI"},
    {"only_noto_as_under_wine", {"DejaVu Sans", "Noto Sans CJK JP"}, "Noto Sans CJK JP"},
    {"no_japanese_font", {"Arial", "Tahoma"}, "Yu Gothic UI"},
    {"nothing_listed", {}, "Yu Gothic UI"},
};

class WindowsFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(WindowsFont, IsTheBestInstalledJapaneseUiFont) {
  EXPECT_EQ(ChooseFont(WindowsJapaneseFonts(), GetParam().installed), QString::fromUtf8(GetParam().chosen));
}

// Instances are named after their rows, so names must stay unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, WindowsFont, ::testing::ValuesIn(kWindowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The textbook typeface for what the child reads, by system and installed
// families; the UI font wherever the system's textbook face is missing.
struct TextbookCase {
  // Same row shape as FontCase, plus the system whose textbook face is looked for.
  const char* name;
  FontSystem system;
  QStringList installed;
  const char* chosen;
};

void PrintTo(const TextbookCase& c, std::ostream* os) { *os << c.name; }

// Passed in as the fallback font and expected whenever no textbook face qualifies.
const char* const kUi = "Yu Gothic UI";

// On Windows only the N-R weight counts, under its Japanese or English name, and it comes back
// spelt as installed. On Debian only Klee One counts. Any other system always gets the fallback.
const TextbookCase kTextbookCases[] = {
    {"windows_japanese_names", FontSystem::Windows,
     {"Yu Gothic UI", "UD デジタル 教科書体 NK-R", "UD デジタル 教科書体 N-R", "UD デジタル 教科書体 NP-R"},
     "UD デジタル 教科書体 N-R"},
    {"windows_english_names", FontSystem::Windows, {"UD Digi Kyokasho NK-R", "UD Digi Kyokasho N-R"}, "UD Digi Kyokasho N-R"},
    {"windows_spelt_in_other_case", FontSystem::Windows, {"ud digi kyokasho n-r"}, "ud digi kyokasho n-r"},
    {"windows_only_other_weights", FontSystem::Windows, {"UD デジタル 教科書体 N-B", "UD デジタル 教科書体 NK-R"}, kUi},
    {"windows_klee_does_not_count", FontSystem::Windows, {"Klee One"}, kUi},
    {"wine_has_none", FontSystem::Windows, {"Noto Sans CJK JP", "Tahoma"}, kUi},
    {"debian_with_fonts_klee", FontSystem::Debian, {"Noto Sans CJK JP", "Klee One", "クレー One"}, "Klee One"},
    {"debian_without_fonts_klee", FontSystem::Debian, {"Noto Sans CJK JP", "DejaVu Sans"}, kUi},
    {"debian_windows_face_does_not_count", FontSystem::Debian, {"UD デジタル 教科書体 N-R"}, kUi},
    {"other_system", FontSystem::Other, {"Klee One", "UD デジタル 教科書体 N-R"}, kUi},
    {"nothing_listed", FontSystem::Debian, {}, kUi},
};

class TextbookFont : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(TextbookFont, IsTheSystemsTextbookFaceOrTheUiFont) {
  const TextbookCase& c = GetParam();
  EXPECT_EQ(ChooseTextbookFont(c.system, c.installed, QString::fromUtf8(kUi)), QString::fromUtf8(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(Table, TextbookFont, ::testing::ValuesIn(kTextbookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
