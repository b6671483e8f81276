#include "seven_segment_display.h"

#include "seven_segment_geometry.h"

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
    return QColor(segmentColor_.red() / 3, segmentColor_.green() / 3, segmentColor_.blue() / 3);
}

int SevenSegmentDisplay::cellCount() const {
    return static_cast<int>(row_.cells.size()) + (row_.sign == Sign::None ? 0 : 1);
}

QSize SevenSegmentDisplay::sizeHint() const {
    const int cells = std::max(cellCount(), 1);
    return QSize(10 + cells * 12 + (cells - 1) * 6, 35);
}

QSize SevenSegmentDisplay::minimumSizeHint() const {
    const int cells = std::max(cellCount(), 1);
    return QSize(10 + cells * 4 + (cells - 1) * 6, 18);
}

void SevenSegmentDisplay::showRow(const segments::Row& row) {
    if (row == row_) return;
    const bool resized = row.cells.size() != row_.cells.size() ||
                         (row.sign == Sign::None) != (row_.sign == Sign::None);
    row_ = row;
    if (resized) updateGeometry();
    update();
}

void SevenSegmentDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QList<QRectF> rects = segments::cellRects(size(), cellCount());
    const int first = row_.sign == Sign::None ? 0 : 1;
    if (first == 1) paintSign(painter, rects.front());
    for (int i = 0; i < row_.cells.size(); ++i)
        paintCell(painter, row_.cells[i], rects[first + i]);

    const int mark = row_.decimalMarkBefore;
    if (mark > 0 && mark < row_.cells.size()) {
        painter.setBrush(segmentColor_);
        painter.drawPolygon(segments::decimalMark(rects[first + mark - 1], rects[first + mark],
                                                  row_.decimalMark == u','));
    }
}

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
    if (cell.kind == CellKind::OverflowUp || cell.kind == CellKind::OverflowDown) {
        painter.setBrush(segmentColor_);
        painter.drawPolygon(segments::overflowTriangle(rect, cell.kind == CellKind::OverflowUp));
        return;
    }
    unsigned lit = 0;
    if (cell.kind == CellKind::Digit)
        lit = segments::segmentMask(cell.digit);
    else if (cell.kind == CellKind::Dash)
        lit = 1u << segments::SegG;
    const QColor unlit = unlitColor();
    for (int s = 0; s < segments::kSegmentCount; ++s) {
        painter.setBrush((lit >> s) & 1u ? segmentColor_ : unlit);
        painter.drawPolygon(segments::segmentPolygon(static_cast<segments::Segment>(s), rect));
    }
}
