/*
 * Returns Tahoma at a pixel size, or the application font when Tahoma is absent.
 */
#include "caption_font.h"

#include <QApplication>
#include <QFontDatabase>

QFont captionFont(int pixelSize) {
    static const QString family = QStringLiteral("Tahoma");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}
