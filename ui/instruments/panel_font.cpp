/*
 * Resolves the panel font family once from two font files, falling back to the system's general
 * font family when neither file yields a family.
 */
#include "panel_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

constexpr const char* kFontFolder = "/usr/share/wine/fonts/";

QString loadFamily() {
    QString family;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFolder) +
                                                         QString::fromLatin1(file));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The first file that yields a family names it; the later file is still registered.
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

} // namespace

QString panelFontFamily() {
    // Loaded on the first call only; later calls return the stored name.
    static const QString family = loadFamily();
    return family;
}

QFont panelFont() {
    QFont font(panelFontFamily());
    font.setPixelSize(13);
    return font;
}
