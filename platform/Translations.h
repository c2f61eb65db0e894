#pragma once
// Qt's own texts (the buttons of message boxes, the whole file dialog) in
// Japanese, like the rest of the window.
#include <QString>

class QCoreApplication;

// Where this Qt keeps its translations.
QString QtTranslationsFolder();

// Installs Qt's Japanese translations from `folder`. False, with nothing
// installed, when they are not there: Qt's English texts then stay.
bool InstallQtTranslations(QCoreApplication& app, const QString& folder = QtTranslationsFolder());
