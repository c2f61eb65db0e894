#include "platform/StringList.h"

#include "platform/Errors.h"
#include "platform/FileEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#include <fcntl.h>
#endif

const AnsiString& TStringList::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
  return items_[size_t(index)];
}

void TStringList::LoadFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EFOpenError(path);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw EFOpenError(path);
  try {
    items_ = SplitFileText(bytes);
  } catch (const EUnmappableText& refused) {
    throw EUnmappableText(refused, path);
  }
}

namespace {

// Forces the written bytes onto the disk. A file system that cannot sync
// this kind of file (EINVAL) has nothing to report; any other failure means
// the bytes may never reach the disk.
bool SyncToDisk(QSaveFile& file) {
#ifdef Q_OS_WIN
  // The C runtime's file number of Qt's handle; _commit is FlushFileBuffers
  // on that handle, which returns once the bytes are on the disk.
  return ::_commit(file.handle()) == 0;
#else
  int result;
  do result = ::fsync(file.handle());
  while (result != 0 && errno == EINTR);
  return result == 0 || errno == EINVAL;
#endif
}

// Forces the rename itself onto the disk: until the folder is synced a
// power cut can bring back the folder as it was before, without the new
// file. Where a folder cannot be opened or synced, the file is written all
// the same; only this last guarantee is missing.
void SyncFolderOf(const QString& path) {
#ifdef Q_OS_UNIX
  const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  int result;
  do result = ::fsync(folder);
  while (result != 0 && errno == EINTR);
  ::close(folder);
#else
  Q_UNUSED(path);
#endif
}

}  // namespace

void TStringList::SaveToFile(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(path);
  const QByteArray bytes = JoinFileText(items_);
  // Qt holds up to 16 KB in its own buffer, and commit() renames the
  // temporary file over the target even when its last flush failed (a full
  // disk): so flush and sync here and check both, and commit only a file
  // that is wholly on the disk. Otherwise the temporary file is dropped and
  // the earlier file stays as it was.
  const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                       file.error() == QFileDevice::NoError && SyncToDisk(file);
  if (!written) {
    file.cancelWriting();
    throw EFCreateError(path);
  }
  if (!file.commit()) throw EFCreateError(path);
  SyncFolderOf(path);
}

AnsiString TStringList::CommaText() const { return ToCommaText(items_); }

void TStringList::SetCommaText(const AnsiString& line) { items_ = SplitCommaText(line); }

std::vector<AnsiString> SplitFileText(const QByteArray& raw) {
  const QByteArray bytes = FileTextAsCp932(raw);

  // CR and LF never occur as the second byte of a CP932 character, so the
  // bytes can be split as they stand.
  std::vector<AnsiString> lines;
  const char* p = bytes.constData();
  const char* end = p + bytes.size();
  // Room for every line at once: growing a vector of thousands of lines
  // step by step moved them all again at each step.
  lines.reserve(size_t(std::count(p, end, '\n') + 1));
  while (p < end) {
    const char* start = p;
    while (p < end && *p != '\r' && *p != '\n') ++p;
    lines.emplace_back(start, size_t(p - start));
    if (p < end && *p == '\r') {
      ++p;
      if (p < end && *p == '\n') ++p;
    } else if (p < end) {
      ++p;  // a lone LF
    }
  }
  return lines;
}

QByteArray JoinFileText(const std::vector<AnsiString>& lines) {
  QByteArray bytes;
  for (const AnsiString& line : lines) {
    bytes.append(line.data(), qsizetype(line.size()));
    bytes.append("\r\n", 2);
  }
  return bytes;
}

namespace {
inline bool IsBlank(unsigned char c) { return c >= 1 && c <= 32; }
}  // namespace

AnsiString ToCommaText(const std::vector<AnsiString>& items) {
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  AnsiString out;
  for (size_t n = 0; n < items.size(); ++n) {
    const AnsiString& item = items[n];
    bool quote = false;
    for (unsigned char c : item) {
      if (c == 0) break;
      if (c <= 32 || c == '"' || c == ',') { quote = true; break; }
    }
    if (n > 0) out += ',';
    if (!quote) {
      out += item;
      continue;
    }
    out += '"';
    for (char c : item) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::vector<AnsiString> SplitCommaText(const AnsiString& line) {
  // A NUL byte ends the line, as it ends a C string.
  const AnsiString text = line.substr(0, line.find('\0'));
  std::vector<AnsiString> fields;
  const size_t n = text.size();
  auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  size_t p = 0;
  while (p < n && IsBlank(at(p))) ++p;
  while (p < n) {
    AnsiString field;
    if (at(p) == '"') {
      ++p;
      while (p < n) {
        if (at(p) == '"') {
          if (p + 1 < n && at(p + 1) == '"') {
            field += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        field += text[p++];
      }
    } else {
      const size_t start = p;
      while (p < n && at(p) > 32 && at(p) != ',') ++p;
      field = text.substr(start, p - start);
    }
    fields.push_back(field);
    while (p < n && IsBlank(at(p))) ++p;
    if (p < n && at(p) == ',') {
      if (p + 1 == n) fields.emplace_back();
      do ++p;
      while (p < n && IsBlank(at(p)));
    }
  }
  return fields;
}
