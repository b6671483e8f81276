#pragma once

// Turns a reduced trace into the vertices of one polyline: a run of a single
// point gives one vertex, a longer run its first point, its extremes in the
// order they came, and its last point, without repeating a vertex.

#include "xy_plot_column_reduction.h"
#include "xy_plot_mapping.h"

#include <QPolygonF>

void appendTraceVertices(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                         QPolygonF& vertices);
