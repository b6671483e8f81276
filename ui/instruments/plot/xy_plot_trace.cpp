#include "xy_plot_trace.h"

namespace {

void addVertex(QPolygonF& vertices, const QPointF& p) {
    if (vertices.isEmpty() || vertices.constLast() != p) vertices.append(p);
}

} // namespace

void appendTraceVertices(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                         QPolygonF& vertices, bool shortest) {
    for (const XYPlotColumnRun& run : runs) {
        addVertex(vertices, map.toPixel(run.first));
        if (run.count == 1) continue;
        const bool lowFirst = shortest ? run.first.y() < run.last.y() : run.lowBeforeHigh;
        addVertex(vertices, map.toPixel(lowFirst ? run.low : run.high));
        addVertex(vertices, map.toPixel(lowFirst ? run.high : run.low));
        addVertex(vertices, map.toPixel(run.last));
    }
}
