#pragma once
// The Japanese font of every control, window and report.
#include <QFont>
#include <QString>

// Noto Sans CJK JP on Linux; on Windows the first installed of Yu Gothic
// UI, Meiryo UI and MS UI Gothic (platform/FontChoice.h). Chosen once.
QString JapaneseFontFamily();

// The Japanese font at a pixel size, as the window's design gives sizes.
QFont PixelFont(int pixels, bool bold = false);

// The textbook typeface for what the child reads (the prompt and answer
// buttons, the readings and segment words of the practice sheets): UD
// デジタル 教科書体 N-R on Windows, Klee One on Debian, when installed;
// otherwise the UI font. Chosen once.
QString TextbookFontFamily();
QFont TextbookPixelFont(int pixels, bool bold = false);
