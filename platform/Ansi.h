#pragma once
// Lesson text is held as code page 932 bytes, so byte length, two-byte
// cutting and byte-for-byte comparison behave as the lesson rules expect.
// Conversion to and from Qt's Unicode text happens only at the edges:
// controls, file names and file encodings.
#include <QString>
#include <string>

using AnsiString = std::string;

// Unicode -> CP932. A character that CP932 cannot hold becomes '?'.
AnsiString ToAnsi(const QString& text);
// Where the text holds a character that CP932 cannot hold (a surrogate
// pair counts as one): the index of the first, and its length 1 or 2;
// -1 when CP932 holds every character.
struct MissingCharacter {
  qsizetype at = -1;
  qsizetype length = 0;
};
MissingCharacter FirstCharacterOutsideCp932(const QString& text);
// CP932 -> Unicode. Each invalid character becomes one U+FFFD: a pair
// with no character, a byte that starts none (80, A0, FD-FF), a lead byte
// whose next byte cannot follow it (that byte is then read on its own) and
// a lead byte at the very end. Bytes 00-7F are the characters U+0000-
// U+007F, the control codes included, as in Windows' own table. The same
// on Linux and on Windows (platform/CodePage932.h).
QString FromAnsi(const AnsiString& text);
// A UTF-8 literal from the source code as CP932 bytes: Ansi("画数").
AnsiString Ansi(const char* utf8);

// A byte that starts a two-byte character of code page 932 (81-9F, E0-FC).
bool IsCp932LeadByte(unsigned char b);
// Character count of lesson text: every character is taken as two bytes.
inline int CharCount(const AnsiString& text) { return int(text.size()) / 2; }
