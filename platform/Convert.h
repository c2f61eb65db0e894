#pragma once
#include "platform/Ansi.h"

// Whole numbers as the lesson files hold them: leading blanks, an optional
// sign and decimal digits, within 32 bits. Anything else: EConvertError.
int StrToInt(const AnsiString& text);
AnsiString IntToStr(int value);
