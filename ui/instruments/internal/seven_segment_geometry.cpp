/*
 * Computes seven-segment shapes in pixels, inside cells spread across the widget. frameOf turns a
 * cell into the centre lines that every segment, sign stroke and overflow triangle runs along,
 * with a stroke width scaled to the cell. Small helpers build pointed strokes on those lines.
 * segmentMask picks the segments lit for a digit, and decimalMark sits in the gap between two
 * cells.
 */
#include "seven_segment_geometry.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace segments {

namespace {

// The frame the segment centre lines run along, inside the cell.
struct Frame {
    // Centre lines of the frame, half the stroke width, and the gap that shortens each segment at
    // both ends so neighbouring segments stay apart.
    double left, right, top, bottom, middle, half, gap;
};

Frame frameOf(const QRectF& cell) {
    const double t = strokeWidth(cell);
    const double half = t / 2.0;
    const double top = cell.top() + half;
    const double bottom = cell.bottom() - half;
    // The middle bar on whole pixels too.
    const double middle = std::floor((top + bottom) / 2.0 - half) + half;
    return {cell.left() + half, cell.right() - half, top, bottom, middle, half, t * 0.15};
}

// A stroke with pointed ends, the classic segment shape.
QPolygonF horizontal(double x0, double x1, double y, double h) {
    // A hexagon centred on y, h above and below, narrowing to points at x0 and x1.
    return QPolygonF(
        {{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
}

QPolygonF vertical(double x, double y0, double y1, double h) {
    return QPolygonF(
        {{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
}

} // namespace

unsigned segmentMask(int digit) {
    // Bits A..G from the least significant.
    static constexpr std::array<unsigned, 10> masks = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                       0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Anything outside 0..9 lights no segment.
    return digit >= 0 && digit <= 9 ? masks[static_cast<size_t>(digit)] : 0u;
}

QList<QRectF> cellRects(QSizeF widgetSize, int cellCount) {
    QList<QRectF> rects;
    if (cellCount <= 0) return rects;
    // Whole-pixel cells of one width keep the thin strokes of small readouts
    // sharp and every digit alike; the odd pixels left over go to the margins.
    const double room = widgetSize.width() - 2 * kMargin - (cellCount - 1) * kSpacing;
    // A width of 102 with three cells leaves room 80, so the cells are 26 wide; the 2 spare pixels
    // put the first cell at 6 and the others at 38 and 70.
    const double width = std::max(1.0, std::floor(room / cellCount));
    const double left = kMargin + std::max(0.0, std::floor((room - width * cellCount) / 2.0));
    // The height ignores the cell count: it is the widget height less both margins, floored, and
    // at least 1.
    const double height = std::max(1.0, std::floor(widgetSize.height() - 2 * kMargin));
    for (int i = 0; i < cellCount; ++i)
        rects.append(QRectF(left + i * (width + kSpacing), kMargin, width, height));
    return rects;
}

double strokeWidth(const QRectF& cell) {
    // The lesser of 20% of the width and 11% of the height, rounded, and at least 1: a 26 x 30
    // cell gives min(5.2, 3.3), so 3.
    return std::max(1.0, std::round(std::min(cell.width() * 0.2, cell.height() * 0.11)));
}

QPolygonF segmentPolygon(Segment segment, const QRectF& cell) {
    const Frame f = frameOf(cell);
    switch (segment) {
    case SegA:
        return horizontal(f.left + f.gap, f.right - f.gap, f.top, f.half);
    case SegB:
        return vertical(f.right, f.top + f.gap, f.middle - f.gap, f.half);
    case SegC:
        return vertical(f.right, f.middle + f.gap, f.bottom - f.gap, f.half);
    case SegD:
        return horizontal(f.left + f.gap, f.right - f.gap, f.bottom, f.half);
    case SegE:
        return vertical(f.left, f.middle + f.gap, f.bottom - f.gap, f.half);
    case SegF:
        return vertical(f.left, f.top + f.gap, f.middle - f.gap, f.half);
    case SegG:
        return horizontal(f.left + f.gap, f.right - f.gap, f.middle, f.half);
    case kSegmentCount:
        break;
    }
    return {};
}

QPolygonF signBar(const QRectF& cell) {
    return segmentPolygon(SegG, cell);
}

// The upright is as long as the bar, so the plus looks square in a tall cell.
static double uprightHalfLength(const Frame& f) {
    // Half the bar width, unless the space between the middle and top lines is shorter.
    return std::min((f.right - f.left) / 2.0, f.middle - f.top);
}

QPolygonF signUpperStroke(const QRectF& cell) {
    const Frame f = frameOf(cell);
    const double x = (f.left + f.right) / 2.0;
    return vertical(x, f.middle - uprightHalfLength(f), f.middle - f.gap, f.half);
}

QPolygonF signLowerStroke(const QRectF& cell) {
    const Frame f = frameOf(cell);
    const double x = (f.left + f.right) / 2.0;
    return vertical(x, f.middle + f.gap, f.middle + uprightHalfLength(f), f.half);
}

QPolygonF overflowTriangle(const QRectF& cell, bool pointingUp) {
    const Frame f = frameOf(cell);
    const double width = f.right - f.left;
    // The height is capped at 1.2 times the width, so a tall cell still gets a compact triangle
    // centred on the middle line.
    const double height = std::min(f.bottom - f.top, width * 1.2);
    const double top = f.middle - height / 2.0;
    const double bottom = f.middle + height / 2.0;
    const double centre = (f.left + f.right) / 2.0;
    if (pointingUp) return QPolygonF({{centre, top}, {f.right, bottom}, {f.left, bottom}});
    return QPolygonF({{f.left, top}, {f.right, top}, {centre, bottom}});
}

QPolygonF decimalMark(const QRectF& before, const QRectF& after, bool comma) {
    const double gap = after.left() - before.right();
    // The side is the smaller of 1.2 strokes and 60% of the gap, and at least 1; cells from
    // cellRects sit 6 pixels apart, so 3-pixel strokes give 3.6.
    const double side = std::max(1.0, std::min(strokeWidth(after) * 1.2, gap * 0.6));
    const double centre = (before.right() + after.left()) / 2.0;
    const double base = after.bottom();
    const double left = centre - side / 2.0;
    const double right = centre + side / 2.0;
    if (!comma) return QPolygonF(QRectF(left, base - side, side, side));
    // The comma's tail runs from the square's bottom corners down and to the left, reaching 1.2
    // sides below the baseline.
    return QPolygonF({{left, base - side},
                      {right, base - side},
                      {right, base},
                      {left - side * 0.3, base + side * 1.2},
                      {left, base}});
}

} // namespace segments
