#pragma once

// The on-screen form of a reduced trace: per pixel column one 1-pixel-wide
// rectangle from the run's highest to its lowest row, plus the joins between
// consecutive runs that those rectangles do not already show.
//
// A dense trace lights most of each column's height. Drawn as a polyline, the
// rasteriser visits every lit pixel of every vertical stroke one at a time,
// twice where the trace goes down and up again; a rectangle fill costs a
// fraction of that, so the paint follows the number of pixels lit rather than
// the number of points. A join from one column to the neighbouring one that
// moves by at most a row lights only pixels the two rectangles hold, and is
// left out; the others (steps, gaps, a trace going back in X) stay lines.
//
// A point's pixel is the one its mapped position falls in, the pixel the
// 1-pixel aliased line through it lights.

#include "xy_plot_column_reduction.h"
#include "xy_plot_mapping.h"

#include <QLineF>
#include <QRect>
#include <QVector>

struct XYPlotTraceSpans {
    QVector<QRect> spans;
    QVector<QLineF> joins;

    void clear() {
        spans.clear();
        joins.clear();
    }
};

void appendTraceSpans(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                      XYPlotTraceSpans& out);
