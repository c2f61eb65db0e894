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
// CP932 -> Unicode. Invalid bytes become U+FFFD.
QString FromAnsi(const AnsiString& text);
// A UTF-8 literal from the source code as CP932 bytes: Ansi("画数").
AnsiString Ansi(const char* utf8);
// Character count of lesson text: every character is taken as two bytes.
inline int CharCount(const AnsiString& text) { return int(text.size()) / 2; }
