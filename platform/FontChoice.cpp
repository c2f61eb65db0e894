#include "platform/FontChoice.h"

QString ChooseFont(const QStringList& preferred, const QStringList& installed) {
  for (const QString& family : preferred)
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  return preferred.isEmpty() ? QString() : preferred.first();
}
