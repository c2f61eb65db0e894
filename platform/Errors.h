#pragma once
// The error types that handlers let fly. Each carries a Japanese message
// naming what failed; the guard (platform/Guard.h) shows it to the teacher.
#include <QString>
#include <exception>

class EPlatformError : public std::exception {
 public:
  explicit EPlatformError(QString message) : message_(std::move(message)) {}
  const QString& Message() const { return message_; }
  const char* what() const noexcept override;

 private:
  QString message_;
  mutable QByteArray utf8_;
};

// A file name refused before any file access: which piece and why, as a
// sentence (platform/Folders.h).
struct RefusedFileName {
  QString why;
};

// A file that could not be opened or read. The message names the file as
// the teacher knows it (ShownFileName in platform/Folders.h).
class EFOpenError : public EPlatformError {
 public:
  explicit EFOpenError(const QString& path);
  explicit EFOpenError(const RefusedFileName& refused);
};

// A file that could not be created or written.
class EFCreateError : public EPlatformError {
 public:
  explicit EFCreateError(const QString& path);
  explicit EFCreateError(const RefusedFileName& refused);
};

// A list index out of range (a line that a file does not have, say).
class EListError : public EPlatformError {
 public:
  explicit EListError(int index);
};

// A text that is not a whole number.
class EConvertError : public EPlatformError {
 public:
  explicit EConvertError(const QString& text);
};

// A file that holds more than the program has room for.
class ECapacityError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};
