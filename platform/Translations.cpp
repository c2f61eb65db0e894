/*
 * Finds Qt's translation folder and installs Qt's Japanese base translations, with the application
 * as the translator's parent.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslations(QCoreApplication& app, const QString& folder) {
  // The window is Japanese whatever the machine's locale.
  auto* translator = new QTranslator(&app);
  // On a failed load or install the translator is deleted, so nothing is left attached to the
  // application.
  if (!translator->load(QStringLiteral("qtbase_ja"), folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}
