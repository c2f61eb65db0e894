#pragma once
// The code page 932 table, as the system provides it: Qt's ICU-backed
// "windows-31j" converter on Linux, Windows' own code page 932 on Windows.
// Only the table: the rules for invalid input (which byte is a character of
// its own, what becomes U+FFFD or '?') are stated once, in Ansi.cpp, so the
// program behaves the same on both systems.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

namespace cp932 {

// Decodes bytes of sound shape (every lead byte followed by a second byte,
// no byte that stands for nothing on its own). Nothing when the table has
// no character for a pair in it, or for one of the control codes that a
// table maps elsewhere than to themselves; the caller then decodes the text
// character by character.
std::optional<QString> Decode(QByteArrayView bytes);

// Encodes; nothing when a character has no code of its own in the table
// (no best-fit substitutes), or is one of the characters some tables give
// to the bytes that the program reads as invalid. (Ansi.cpp also takes a
// code only where it decodes back to the same text.)
std::optional<std::string> Encode(QStringView text);

}  // namespace cp932
