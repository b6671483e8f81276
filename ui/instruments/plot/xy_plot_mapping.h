#pragma once

// Data coordinates to pixels and back for the data area of a plot.
//
// The ends of each range fall on the centres of the outermost pixel rows and
// columns, so a point at the minimum or maximum is drawn inside the area, and
// the column a point lands in is the one XYPlotColumnReduction puts it in.

#include <QPointF>
#include <QRect>

#include <algorithm>

struct XYPlotMapping {
    QRect area;
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;

    XYPlotMapping() = default;
    XYPlotMapping(QRect area, double xMin, double xMax, double yMin, double yMax)
        : area(area), xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax) {
        sx_ = (std::max(area.width(), 2) - 1) / (xMax - xMin);
        sy_ = (std::max(area.height(), 2) - 1) / (yMax - yMin);
    }

    double toPixelX(double x) const { return clampPixel(area.left() + 0.5 + (x - xMin) * sx_); }
    double toPixelY(double y) const { return clampPixel(area.top() + 0.5 + (yMax - y) * sy_); }
    QPointF toPixel(const QPointF& p) const { return {toPixelX(p.x()), toPixelY(p.y())}; }

    double toDataX(double px) const { return xMin + (px - area.left() - 0.5) / sx_; }
    double toDataY(double py) const { return yMax - (py - area.top() - 0.5) / sy_; }
    QPointF toData(const QPointF& p) const { return {toDataX(p.x()), toDataY(p.y())}; }

private:
    // Far-away points still give the right direction for lines that enter the
    // area, while the painter never sees coordinates it cannot rasterise.
    static double clampPixel(double v) { return std::clamp(v, -1.0e5, 1.0e5); }

    double sx_ = 1.0, sy_ = 1.0;
};
