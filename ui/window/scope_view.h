#pragma once

// The look the receiver window's displays share with the panel's plots: a
// title, a black data area with a green grid, axis labels in the panel font.
// A display says what its axes span and paints its data into the area.

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "instrument_accessible.h"

class QPainter;

class ScopeView : public QWidget, public AccessibleInstrument {
    Q_OBJECT

public:
    struct Axis {
        double min = 0.0;
        double max = 1.0;
        QList<double> ticks;
        QString title;
    };

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // The black area inside the frame; with square axes one unit is as long
    // across as up, and the area is centred in the room there is.
    QRectF dataArea() const;
    QPointF toPixel(double x, double y) const;

protected:
    explicit ScopeView(QWidget* parent, bool squareAxes);

    void setAxes(const Axis& x, const Axis& y);
    const Axis& xAxis() const { return x_; }
    const Axis& yAxis() const { return y_; }

    void paintEvent(QPaintEvent* event) override;
    virtual void paintData(QPainter& painter) = 0;
    // Text for a tick label; plain numbers by default.
    virtual QString tickLabel(const Axis& axis, double value) const;

private:
    void paintGrid(QPainter& painter) const;

    QString title_;
    Axis x_;
    Axis y_;
    bool squareAxes_;
};
