#pragma once
// The string list: the one way text files are read and written, and the
// comma text in which one line holds a list of strings.
#include "platform/Ansi.h"

#include <QByteArray>
#include <QString>
#include <vector>

class TStringList {
 public:
  int Count() const { return int(items_.size()); }
  // Item i; an index outside 0..Count()-1 raises EListError.
  const AnsiString& operator[](int index) const;
  void Add(const AnsiString& item) { items_.push_back(item); }
  void Clear() { items_.clear(); }
  const std::vector<AnsiString>& Items() const { return items_; }

  // Reads the whole file (EFOpenError when it cannot be read; a file in
  // Unicode holding a character CP932 lacks raises EUnmappableText naming
  // the file, platform/FileEncoding.h).
  void LoadFromFile(const QString& path);
  // Writes the whole file through a temporary file renamed over the target
  // once every byte is written, flushed and synced, so a failed write (a
  // full disk, a failed sync or rename) leaves any earlier file intact and
  // no temporary file behind, and raises EFCreateError. The folder is
  // synced after the rename, so that a written file survives a power cut.
  void SaveToFile(const QString& path) const;

  AnsiString CommaText() const;
  void SetCommaText(const AnsiString& line);

 private:
  std::vector<AnsiString> items_;
};

// File bytes -> lines. A UTF-8 or UTF-16 byte-order mark selects that
// encoding, and a file that is plainly UTF-8 without one is read as UTF-8
// (converted to CP932; EUnmappableText for a character CP932 lacks);
// anything else is CP932 as it stands (platform/FileEncoding.h).
// Lines end at CR LF, lone LF or lone CR; a final line end adds no line.
std::vector<AnsiString> SplitFileText(const QByteArray& bytes);
// Lines -> file bytes: CP932, no byte-order mark, CR LF after every line.
QByteArray JoinFileText(const std::vector<AnsiString>& lines);

// Comma text of a list: items joined by commas; an item holding a comma, a
// double quote or a character at or below the space is quoted with inner
// quotes doubled; one empty item is "", an empty list an empty line.
AnsiString ToCommaText(const std::vector<AnsiString>& items);
// The fields of a comma-text line (see the reader's rules in the .cpp).
std::vector<AnsiString> SplitCommaText(const AnsiString& line);
