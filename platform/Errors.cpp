#include "platform/Errors.h"

const char* EPlatformError::what() const noexcept {
  utf8_ = message_.toUtf8();
  return utf8_.constData();
}

EFOpenError::EFOpenError(const QString& path)
    : EPlatformError(QStringLiteral("ファイル %1 を開けません。").arg(path)) {}

EFCreateError::EFCreateError(const QString& path)
    : EPlatformError(QStringLiteral("ファイル %1 を作成できません。").arg(path)) {}

EListError::EListError(int index)
    : EPlatformError(QStringLiteral("リストのインデックスが範囲を超えています (%1)。").arg(index)) {}

EConvertError::EConvertError(const QString& text)
    : EPlatformError(QStringLiteral("'%1' は整数ではありません。").arg(text)) {}
