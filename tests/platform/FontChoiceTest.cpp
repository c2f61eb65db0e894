// Which Japanese font the controls get, from what a PC has installed.
#include "platform/FontChoice.h"

#include <gtest/gtest.h>

namespace {

struct FontCase {
  const char* name;
  QStringList installed;
  const char* chosen;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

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

INSTANTIATE_TEST_SUITE_P(Table, WindowsFont, ::testing::ValuesIn(kWindowsCases),
                         [](const auto& info) { return std::string(info.param.name); });


}  // namespace
