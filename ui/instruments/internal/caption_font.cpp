/*
 * Builds a caption font: the panel family at the given pixel size.
 */
#include "caption_font.h"

#include "panel_font.h"

QFont captionFont(int pixelSize) {
    QFont font(panelFontFamily());
    font.setPixelSize(pixelSize);
    return font;
}
