/*
 * Builds the Japanese messages of the platform's errors. A file error names the file through
 * ShownFileName, or leads with a refused name's own sentence.
 */
#include "platform/Errors.h"

#include "platform/Folders.h"

const char* EPlatformError::what() const noexcept {
  // Converted anew on each call into a mutable member, so the pointer lasts until the next call or
  // the error's end.
  utf8_ = message_.toUtf8();
  return utf8_.constData();
}

EFOpenError::EFOpenError(const QString& path)
    : EPlatformError(QStringLiteral("ファイル %1 を開けません。").arg(ShownFileName(path))) {}

EFOpenError::EFOpenError(const RefusedFileName& refused)
    : EPlatformError(refused.why + QStringLiteral("\nファイルを開けません。")) {}

EFCreateError::EFCreateError(const QString& path)
    : EPlatformError(QStringLiteral("ファイル %1 を作成できません。").arg(ShownFileName(path))) {}

EFCreateError::EFCreateError(const RefusedFileName& refused)
    : EPlatformError(refused.why + QStringLiteral("\nファイルを作成できません。")) {}

EListError::EListError(int index)
    : EPlatformError(QStringLiteral("リストのインデックスが範囲を超えています (%1)。").arg(index)) {}

EConvertError::EConvertError(const QString& text)
    : EPlatformError(QStringLiteral("'%1' は整数ではありません。").arg(text)) {}
