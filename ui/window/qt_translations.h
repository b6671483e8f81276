#pragma once

#include <QLocale>

class QTranslator;

// Loads Qt's own catalogue (qtbase: file, print and message dialogs, standard
// buttons) for the locale from Qt's translations folder; French, the panel's
// language, when the locale has none. False when neither is installed.
bool loadQtTranslation(QTranslator& translator, const QLocale& locale);

// Installs that catalogue for the system locale into the running application.
// The panel keeps its left-to-right layout whatever the catalogue's language.
void installQtTranslations(const QLocale& locale = QLocale::system());
