#pragma once

// Where the cells, segments and marks of a seven-segment row sit, in pixels.
// The cells stretch to fill the widget, so the stroke width follows the cell
// size rather than a fixed logical grid: the strokes stay even however the
// cells are stretched.

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

namespace segments {

inline constexpr double kMargin = 5.0;  // around the row
inline constexpr double kSpacing = 6.0; // between neighbouring cells

//   A
// F   B
//   G
// E   C
//   D
enum Segment { SegA, SegB, SegC, SegD, SegE, SegF, SegG, kSegmentCount };

// Bit s set when segment s is lit for the digit 0..9.
unsigned segmentMask(int digit);

QList<QRectF> cellRects(QSizeF widgetSize, int cellCount);

double strokeWidth(const QRectF& cell);

QPolygonF segmentPolygon(Segment segment, const QRectF& cell);

// The sign cell: a bar (the minus, lit for either sign) and the two halves of
// the upright stroke that turn it into a plus.
QPolygonF signBar(const QRectF& cell);
QPolygonF signUpperStroke(const QRectF& cell);
QPolygonF signLowerStroke(const QRectF& cell);

QPolygonF overflowTriangle(const QRectF& cell, bool pointingUp);

// The narrow mark in the gap between two cells, sitting on the baseline; a
// comma adds a tail below it.
QPolygonF decimalMark(const QRectF& before, const QRectF& after, bool comma);

} // namespace segments
