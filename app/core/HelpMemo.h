#pragma once
// The fifteen lines of the help memo, as UTF-8 source text.
constexpr int kHelpMemoLines = 15;
extern const char* const kHelpMemo[kHelpMemoLines];
