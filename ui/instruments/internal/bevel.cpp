/*
 * Draws each ring as four one-pixel strips, shrinking the rectangle one pixel per side before the
 * next ring.
 */
#include "bevel.h"

#include <QPainter>

void drawBevelRings(QPainter& painter, QRect outer, std::initializer_list<BevelRing> rings) {
    QRect r = outer;
    for (const BevelRing& ring : rings) {
        if (r.width() <= 1 || r.height() <= 1) return;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ring.topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ring.topLeft);
        // Drawn last, these strips claim three corners in the bottom-right colour.
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ring.bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ring.bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}
