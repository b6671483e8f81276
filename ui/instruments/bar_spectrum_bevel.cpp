#include "bar_spectrum_bevel.h"

#include <QPainter>

namespace bars {

namespace {

const QColor kHighlight(255, 255, 255);
const QColor kLight(227, 227, 227);
const QColor kShadow(160, 160, 160);
const QColor kDarkShadow(105, 105, 105);

struct Ring {
    QColor topLeft, bottomRight;
};

// Ring 0 is the outermost.
Ring ringColours(Bevel style, int ring, int width) {
    if (width == 1)
        return style == Bevel::Raised ? Ring{kHighlight, kShadow} : Ring{kShadow, kHighlight};
    const bool outer = ring == 0;
    if (style == Bevel::Raised)
        return outer ? Ring{kLight, kDarkShadow} : Ring{kHighlight, kShadow};
    return outer ? Ring{kShadow, kHighlight} : Ring{kDarkShadow, kLight};
}

} // namespace

void drawBevel(QPainter& painter, const QRect& outer, Bevel style, int width) {
    if (style == Bevel::None) return;
    QRect r = outer;
    for (int ring = 0; ring < width && r.width() > 1 && r.height() > 1; ++ring) {
        const Ring colours = ringColours(style, ring, width);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colours.topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colours.topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colours.bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colours.bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace bars
