/*
 * Appends each run's mapped points to one polyline, dropping any point whose pixel position equals
 * the previous vertex.
 */
#include "xy_plot_trace.h"

namespace {

void addVertex(QPolygonF& vertices, const QPointF& p) {
    // Only the last vertex is compared, so duplicates that are not adjacent stay.
    if (vertices.isEmpty() || vertices.constLast() != p) vertices.append(p);
}

} // namespace

void appendTraceVertices(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                         QPolygonF& vertices) {
    for (const XYPlotColumnRun& run : runs) {
        addVertex(vertices, map.toPixel(run.first));
        if (run.count == 1) continue;
        addVertex(vertices, map.toPixel(run.lowBeforeHigh ? run.low : run.high));
        addVertex(vertices, map.toPixel(run.lowBeforeHigh ? run.high : run.low));
        addVertex(vertices, map.toPixel(run.last));
    }
}
