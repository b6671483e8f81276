#pragma once

// The data cursor: the point of a trace nearest in X to the pointer, shown
// as a crosshair through that point with a small label of its coordinates.

#include "xy_plot_mapping.h"

#include <QFont>
#include <QPointF>

#include <optional>
#include <vector>

class QPainter;

struct XYPlotCursor {
    // Bisection when the points are sorted by X, a scan otherwise. NaN points
    // are never chosen.
    static std::optional<QPointF> nearestInX(const std::vector<QPointF>& points, bool sortedByX,
                                             double x);

    static QString label(const QPointF& point);

    static void draw(QPainter& painter, const XYPlotMapping& map, const QPointF& point,
                     const QFont& font);
};
