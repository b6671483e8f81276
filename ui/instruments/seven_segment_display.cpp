/*
 * Paints a segments::Row as a strip of cells. showRow stores a new row and repaints only when it
 * differs, and it asks for a new layout only when the cell count changes. paintEvent lays out one
 * rectangle per cell, with the sign cell first. It then draws each cell, either directly or as an
 * image keyed by shape, rectangle and colours, and draws the decimal mark last.
 */
#include "seven_segment_display.h"

#include "seven_segment_geometry.h"
#include "seven_segment_glyphs.h"

#include <QPainter>

#include <algorithm>

using segments::CellKind;
using segments::Sign;

SevenSegmentDisplay::SevenSegmentDisplay(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SevenSegmentDisplay::setSegmentColor(const QColor& color) {
    if (color == segmentColor_) return;
    segmentColor_ = color;
    update();
}

void SevenSegmentDisplay::setBackgroundColor(const QColor& color) {
    if (color == backgroundColor_) return;
    backgroundColor_ = color;
    update();
}

QColor SevenSegmentDisplay::unlitColor() const {
    // Integer thirds with full alpha: white (255, 255, 255) dims to (85, 85, 85).
    return QColor(segmentColor_.red() / 3, segmentColor_.green() / 3, segmentColor_.blue() / 3);
}

int SevenSegmentDisplay::cellCount() const {
    // The sign cell counts only when the row has one, so a formatReal row of 4 digits gives 5.
    return static_cast<int>(row_.cells.size()) + (row_.sign == Sign::None ? 0 : 1);
}

QSize SevenSegmentDisplay::sizeHint() const {
    const int cells = std::max(cellCount(), 1);
    // 12 pixels per cell, 6 between cells and 10 of margin: 5 cells give 10 + 60 + 24 = 94 by 35.
    return QSize(10 + cells * 12 + (cells - 1) * 6, 35);
}

QSize SevenSegmentDisplay::minimumSizeHint() const {
    const int cells = std::max(cellCount(), 1);
    return QSize(10 + cells * 4 + (cells - 1) * 6, 18);
}

void SevenSegmentDisplay::showRow(const segments::Row& row) {
    if (row == row_) return;
    // The size hints depend only on the cell count, so the layout is asked to recompute only when
    // the digit cells or the presence of the sign cell change.
    const bool resized = row.cells.size() != row_.cells.size() ||
                         (row.sign == Sign::None) != (row_.sign == Sign::None);
    row_ = row;
    if (resized) updateGeometry();
    update();
}

namespace {

// A cell's shape for the glyph cache: the lit segments of a digit, blank or
// dash cell, or one of the other kinds.
constexpr unsigned kOverflowUpShape = 0x100;
constexpr unsigned kOverflowDownShape = 0x101;
// The sign shapes run from 0x201 (Plus) to 0x203 (Dark); Sign::None never gets here because the
// sign cell is painted only when the row has one.
constexpr unsigned kSignShape = 0x200; // plus the Sign value

unsigned litSegments(const segments::Cell& cell) {
    if (cell.kind == CellKind::Digit) return segments::segmentMask(cell.digit);
    if (cell.kind == CellKind::Dash) return 1u << segments::SegG;
    if (cell.kind == CellKind::Exponent)
        return 1u << segments::SegA | 1u << segments::SegD | 1u << segments::SegE |
               1u << segments::SegF | 1u << segments::SegG;
    // Blank cells light nothing, so paintCell draws all of their segments unlit.
    return 0;
}

// Overflow kinds need codes of their own because litSegments gives them 0, the same as a blank.
unsigned cellShape(const segments::Cell& cell) {
    if (cell.kind == CellKind::OverflowUp) return kOverflowUpShape;
    if (cell.kind == CellKind::OverflowDown) return kOverflowDownShape;
    return litSegments(cell);
}

} // namespace

void SevenSegmentDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QList<QRectF> rects = segments::cellRects(size(), cellCount());
    // Index of the first digit rectangle: 1 when rects[0] holds the sign cell.
    const int first = row_.sign == Sign::None ? 0 : 1;
    // Glyphs are blitted only where a blit gives the very pixels painting would.
    const bool blit = backgroundColor_.alpha() == 255 && devicePixelRatio() == 1;
    // Draws a cell straight onto the widget or as an image fetched by key. The key holds the
    // rectangle and both colours, so resizing or recolouring asks for other images.
    const auto show = [&](unsigned shape, const QRectF& cellRect, auto&& paintIt) {
        if (!blit) {
            paintIt(painter);
            return;
        }
        const segments::GlyphKey key{shape, cellRect, segmentColor_.rgba(),
                                     backgroundColor_.rgba()};
        painter.drawImage(segments::glyphPixels(cellRect).topLeft(), segments::glyph(key, paintIt));
    };
    if (first == 1) {
        show(kSignShape + unsigned(row_.sign), rects.front(),
             [&](QPainter& p) { paintSign(p, rects.front()); });
    }
    for (int i = 0; i < row_.cells.size(); ++i) {
        const segments::Cell& cell = row_.cells[i];
        const QRectF& cellRect = rects[first + i];
        show(cellShape(cell), cellRect, [&](QPainter& p) { paintCell(p, cell, cellRect); });
    }

    const int mark = row_.decimalMarkBefore;
    // The mark needs a cell on each side, so -1 and 0 draw nothing. It is drawn after the cells
    // and never cached. With 4 digits and 2 decimals it falls between rects[2] and rects[3].
    if (mark > 0 && mark < row_.cells.size()) {
        painter.setBrush(segmentColor_);
        painter.drawPolygon(segments::decimalMark(rects[first + mark - 1], rects[first + mark],
                                                  row_.decimalMark == u','));
    }
}

// Plus lights the upright strokes and the bar, Minus only the bar, and Dark nothing; unlit parts
// keep the dim colour.
void SevenSegmentDisplay::paintSign(QPainter& painter, const QRectF& cell) const {
    const QColor unlit = unlitColor();
    const QColor upright = row_.sign == Sign::Plus ? segmentColor_ : unlit;
    const QColor bar = row_.sign == Sign::Dark ? unlit : segmentColor_;
    painter.setBrush(upright);
    painter.drawPolygon(segments::signUpperStroke(cell));
    painter.drawPolygon(segments::signLowerStroke(cell));
    painter.setBrush(bar);
    painter.drawPolygon(segments::signBar(cell));
}

void SevenSegmentDisplay::paintCell(QPainter& painter, const segments::Cell& cell,
                                    const QRectF& rect) const {
    // Overflow cells show only their triangle, with no dim segments behind it.
    if (cell.kind == CellKind::OverflowUp || cell.kind == CellKind::OverflowDown) {
        painter.setBrush(segmentColor_);
        painter.drawPolygon(segments::overflowTriangle(rect, cell.kind == CellKind::OverflowUp));
        return;
    }
    const unsigned lit = litSegments(cell);
    const QBrush litBrush(segmentColor_);
    const QBrush unlitBrush(unlitColor());
    for (int s = 0; s < segments::kSegmentCount; ++s) {
        painter.setBrush((lit >> s) & 1u ? litBrush : unlitBrush);
        painter.drawPolygon(segments::segmentPolygon(static_cast<segments::Segment>(s), rect));
    }
}
