#pragma once

// Turns a reduced trace into the vertices of one polyline: a run of a single
// point gives one vertex, a longer run its first point, its two extremes and
// its last point, without repeating a vertex.
//
// The extremes come in the order they arrived, which is what a file or a
// printer should get; the screen draws spans instead (XYPlotTraceSpans).

#include "xy_plot_column_reduction.h"
#include "xy_plot_mapping.h"

#include <QPolygonF>

void appendTraceVertices(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                         QPolygonF& vertices);
