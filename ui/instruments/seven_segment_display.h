#pragma once

// The painting shared by the seven-segment readouts: a black strip of cells
// stretched to fill the widget, each cell a digit, a blank, a dash or an
// overflow triangle, with an optional sign cell in front and a narrow decimal
// mark between two cells. The readouts decide what the row holds; this class
// only repaints when the row actually changes.

#include "instrument_accessible.h"
#include "seven_segment_format.h"

#include <QColor>
#include <QWidget>

class QPainter;

class SevenSegmentDisplay : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(QColor segmentColor READ segmentColor WRITE setSegmentColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    QColor segmentColor() const { return segmentColor_; }
    void setSegmentColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);

    // Unlit segments keep a third of the segment colour, so the idle digits stay legible.
    QColor unlitColor() const;

    // What the readout shows, cell by cell.
    const segments::Row& row() const { return row_; }

    QString accessibleText() const override { return row_.text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit SevenSegmentDisplay(QWidget* parent);

    void showRow(const segments::Row& row);
    void paintEvent(QPaintEvent* event) override;

private:
    int cellCount() const;
    void paintSign(QPainter& painter, const QRectF& cell) const;
    void paintCell(QPainter& painter, const segments::Cell& cell, const QRectF& rect) const;

    segments::Row row_;
    QColor segmentColor_ = Qt::white;
    QColor backgroundColor_ = Qt::black;
};
