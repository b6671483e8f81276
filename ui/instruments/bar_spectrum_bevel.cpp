/*
 * Draws a frame edge as rings, one pixel wide each, stepping inward. The colours of each ring
 * depend on the style, the ring's index and the total width.
 */
#include "bar_spectrum_bevel.h"

#include "bevel.h"

namespace bars {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

// Ring 0 is the outermost.
BevelRing ringColours(Bevel style, int ring, int width) {
    // A one-pixel edge uses only the brighter pair of tones.
    if (width == 1)
        return style == Bevel::Raised ? BevelRing{kHighlight, kShadow}
                                      : BevelRing{kShadow, kHighlight};
    // Ring 0 takes the outer pair, and every deeper ring, at any index, takes the inner pair.
    const bool outer = ring == 0;
    if (style == Bevel::Raised)
        return outer ? BevelRing{kLight, kDarkShadow} : BevelRing{kHighlight, kShadow};
    return outer ? BevelRing{kShadow, kHighlight} : BevelRing{kDarkShadow, kLight};
}

} // namespace

void drawBevel(QPainter& painter, const QRect& outer, Bevel style, int width) {
    // Width 0 also draws nothing, since the loop does not run.
    if (style == Bevel::None) return;
    QRect r = outer;
    for (int ring = 0; ring < width; ++ring, r.adjust(1, 1, -1, -1))
        drawBevelRings(painter, r, {ringColours(style, ring, width)});
}

} // namespace bars
