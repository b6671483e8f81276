#pragma once

// Bevelled edges in the classic two-tone style, for every instrument that has
// them: each ring is a one-pixel frame, its top and left edges in one colour
// and its bottom and right edges (corners included) in another.

#include <QColor>
#include <QRect>

#include <initializer_list>

class QPainter;

struct BevelRing {
    QColor topLeft;
    QColor bottomRight;
};

// Draws the rings inward from the edge of `outer`, the first outermost, until
// the rectangle left is too small.
void drawBevelRings(QPainter& painter, QRect outer, std::initializer_list<BevelRing> rings);
