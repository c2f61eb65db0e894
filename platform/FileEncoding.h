#pragma once
// Which encoding a text file is read in, and its text as the CP932 bytes
// the program works with. Every reader of a text file comes here (through
// SplitFileText in platform/StringList.h); files are always written in
// CP932.
#include "platform/Errors.h"

#include <QByteArray>
#include <QByteArrayView>

enum class FileEncoding {
  Cp932,       // as it stands
  Utf8,        // UTF-8 without a byte-order mark (Notepad's default)
  Utf8Marked,  // EF BB BF
  Utf16LE,     // FF FE
  Utf16BE,     // FE FF
};

// The encoding of a whole file. A byte-order mark names it. A file without
// one is CP932 unless it is plainly UTF-8: see DetectFileEncoding in the
// .cpp for the rule and why it holds.
FileEncoding DetectFileEncoding(QByteArrayView bytes);

// The file's text in CP932: a CP932 file as it stands, any other converted
// (without its byte-order mark). A converted file that holds a character
// CP932 lacks is refused whole with EUnmappableText, rather than read with
// a '?' in its place: a kanji, a reading or a name that is not what the
// file says must not reach a lesson or a results file.
QByteArray FileTextAsCp932(const QByteArray& bytes);

// The refusal: the character, the line it stands on (from 1) and, once the
// reader has added it, the file.
class EUnmappableText : public EPlatformError {
 public:
  EUnmappableText(QString character, int line, FileEncoding encoding);
  // The same refusal naming the file.
  EUnmappableText(const EUnmappableText& unnamed, const QString& path);
  const QString& Character() const { return character_; }
  int Line() const { return line_; }

 private:
  QString character_;
  int line_;
  FileEncoding encoding_;
};
