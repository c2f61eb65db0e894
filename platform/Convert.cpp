/*
 * Reads and writes the whole numbers of lesson text. StrToInt skips blanks and tabs, takes one
 * sign and sums the digits in a long long. It gives up past INT_MAX + 1, so the sum cannot
 * overflow, yet "-2147483648" still converts.
 */
#include "platform/Convert.h"

#include "platform/Errors.h"

#include <climits>

int StrToInt(const AnsiString& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty, blank-only or sign-only text throws.
  if (i == text.size()) throw EConvertError(FromAnsi(text));
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw EConvertError(FromAnsi(text));
    value = value * 10 + (c - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) throw EConvertError(FromAnsi(text));
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) throw EConvertError(FromAnsi(text));
  return static_cast<int>(value);
}

AnsiString IntToStr(int value) { return std::to_string(value); }
