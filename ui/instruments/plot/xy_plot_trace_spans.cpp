#include "xy_plot_trace_spans.h"

#include <cmath>
#include <cstdlib>

namespace {

// The mapping clamps to +-1e5, so the floor always fits an int.
QPoint pixelOf(const QPointF& p) {
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

} // namespace

void appendTraceSpans(const std::vector<XYPlotColumnRun>& runs, const XYPlotMapping& map,
                      XYPlotTraceSpans& out) {
    QPointF previousEnd;
    QPoint previousEndPixel;
    bool first = true;
    for (const XYPlotColumnRun& run : runs) {
        const QPointF start = map.toPixel(run.first);
        const QPoint startPixel = pixelOf(start);
        if (!first && (std::abs(startPixel.x() - previousEndPixel.x()) > 1 ||
                       std::abs(startPixel.y() - previousEndPixel.y()) > 1))
            out.joins.append(QLineF(previousEnd, start));
        first = false;

        // Rows grow downwards: the highest value has the smallest row.
        const int top = pixelOf(map.toPixel(run.high)).y();
        const int bottom = pixelOf(map.toPixel(run.low)).y();
        out.spans.append(QRect(startPixel.x(), top, 1, bottom - top + 1));

        previousEnd = map.toPixel(run.last);
        previousEndPixel = pixelOf(previousEnd);
    }
}
