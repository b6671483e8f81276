/*
 * Finds Qt's own qtbase catalogue for a locale, falls back to French, and installs whichever one
 * loads.
 */
#include "qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool loadQtTranslation(QTranslator& translator, const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString catalogue = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    // The French attempt runs only when the requested locale's catalogue fails to load.
    return translator.load(locale, catalogue, separator, folder) ||
           translator.load(QLocale(QLocale::French, QLocale::France), catalogue, separator, folder);
}

void installQtTranslations(const QLocale& locale) {
    // Set before the catalogue arrives: an Arabic or Hebrew catalogue would
    // otherwise mirror the instrument panel.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The translator is parented to the application so it lives as long as the application. It is
    // deleted at once if neither catalogue loaded.
    auto* translator = new QTranslator(qApp);
    if (loadQtTranslation(*translator, locale))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
