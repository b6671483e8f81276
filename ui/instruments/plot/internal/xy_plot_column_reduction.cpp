/*
 * Keeps one channel's points folded into per-column runs and turns those runs into screen spans or
 * an export polyline. setMapping stores the X range, width and Y filter, and marks the runs stale
 * only when one of them changes. sync then clears the runs when the key changed, the point set
 * shrank or the runs are stale. fold reads only the points past folded_, so an unchanged mapping
 * costs one pass over the new points. appendSpans and appendVertices only read the runs, mapping
 * each kept point through the given XYPlotMapping.
 */
#include "xy_plot_column_reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The mapping clamps to +-1e5, so the floor always fits an int.
QPoint pixelOf(const QPointF& p) {
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

// A vertex equal to the one before is dropped, so a run whose kept points coincide adds a single
// vertex.
void addVertex(QPolygonF& vertices, const QPointF& p) {
    if (vertices.isEmpty() || vertices.constLast() != p) vertices.append(p);
}

} // namespace

void XYPlotColumnReduction::setMapping(double xMin, double xMax, int columns,
                                       bool positiveYOnly) {
    // A width of zero or less is treated as one column.
    columns = std::max(1, columns);
    // Same mapping as last time: the runs stay valid and the next sync folds only the new points.
    if (valid_ && xMin == xMin_ && xMax == xMax_ && columns == columns_ &&
        positiveYOnly == positiveYOnly_)
        return;
    positiveYOnly_ = positiveYOnly;
    xMin_ = xMin;
    xMax_ = xMax;
    columns_ = columns;
    // xMin maps to position 0.5 and xMax to columns - 0.5. With [0, 10] over 11 columns the scale
    // is 1, so x = 3 gives 3.5, which is column 3. An empty or inverted range gives scale 0, which
    // puts every point at 0.5 in column 0.
    scale_ = xMax > xMin ? (columns - 1) / (xMax - xMin) : 0.0;
    valid_ = false;
}

void XYPlotColumnReduction::sync(const std::vector<QPointF>& points, std::uint64_t key) {
    // A shorter point set cannot extend the folded one, so it restarts as well.
    if (key != key_ || points.size() < folded_ || !valid_) {
        key_ = key;
        runs_.clear();
        folded_ = 0;
        valid_ = true;
    }
    fold(points);
}
void XYPlotColumnReduction::fold(const std::vector<QPointF>& points) {
    // The hot loop while points arrive and the columns stay: the current run
    // stays in hand.
    XYPlotColumnRun* run = runs_.empty() ? nullptr : &runs_.back();
    const QPointF* const end = points.data() + points.size();
    for (const QPointF* p = points.data() + folded_; p != end; ++p) {
        const double x = p->x(), y = p->y();
        // x - x is zero only for a finite x; NaN or infinity gives NaN, and NaN fails the
        // comparison.
        if (!((x - x) + (y - y) == 0.0)) // NaN or infinite in either
            continue;
        if (positiveYOnly_ && !(y > 0.0)) continue;
        const int column = columnOf(x);
        if (run && run->column == column) {
            ++run->count;
            run->last = *p;
            // Only a strictly lower or higher Y replaces an extreme, so ties keep the earlier
            // point. The newer extreme decides the order: a new low means high came first.
            if (y < run->low.y()) {
                run->low = *p;
                run->lowBeforeHigh = false;
            } else if (y > run->high.y()) {
                run->high = *p;
                run->lowBeforeHigh = true;
            }
        } else {
            run = &runs_.emplace_back(XYPlotColumnRun{column, 1, *p, *p, *p, *p, true});
        }
    }
    // The next fold starts after every point seen here, skipped ones included.
    folded_ = points.size();
}

void XYPlotColumnReduction::appendSpans(const XYPlotMapping& map, QVector<QLine>& spans,
                                        QVector<QLineF>& joins) const {
    QPointF previousEnd;
    QPoint previousEndPixel;
    bool first = true;
    for (const XYPlotColumnRun& run : runs_) {
        const QPointF start = map.toPixel(run.first);
        const QPoint startPixel = pixelOf(start);
        // A join to the neighbouring column that moves by at most a row
        // lights only pixels the two spans hold.
        if (!first && (std::abs(startPixel.x() - previousEndPixel.x()) > 1 ||
                       std::abs(startPixel.y() - previousEndPixel.y()) > 1))
            joins.append(QLineF(previousEnd, start));
        first = false;

        // Rows grow downwards: the highest value has the smallest row.
        const int top = pixelOf(map.toPixel(run.high)).y();
        const int bottom = pixelOf(map.toPixel(run.low)).y();
        spans.append(QLine(startPixel.x(), top, startPixel.x(), bottom));

        // Joins start from the last point's exact mapped position rather than its pixel, so a line
        // between columns follows the trace.
        previousEnd = map.toPixel(run.last);
        previousEndPixel = pixelOf(previousEnd);
    }
}

void XYPlotColumnReduction::appendVertices(const XYPlotMapping& map, QPolygonF& vertices) const {
    for (const XYPlotColumnRun& run : runs_) {
        addVertex(vertices, map.toPixel(run.first));
        // A lone point is fully shown by its first vertex.
        if (run.count == 1) continue;
        addVertex(vertices, map.toPixel(run.lowBeforeHigh ? run.low : run.high));
        addVertex(vertices, map.toPixel(run.lowBeforeHigh ? run.high : run.low));
        addVertex(vertices, map.toPixel(run.last));
    }
}
