#include "xy_plot_column_reduction.h"

#include <algorithm>
#include <cmath>

void XYPlotColumnReduction::setMapping(double xMin, double xMax, int columns) {
    columns = std::max(1, columns);
    if (valid_ && xMin == xMin_ && xMax == xMax_ && columns == columns_) return;
    xMin_ = xMin;
    xMax_ = xMax;
    columns_ = columns;
    scale_ = xMax > xMin ? (columns - 1) / (xMax - xMin) : 0.0;
    valid_ = false;
}

void XYPlotColumnReduction::sync(const std::vector<QPointF>& points, std::uint64_t key,
                                 bool sortedByX) {
    // A new point set is folded in one pass, which is all it needs while the
    // columns stay (the spectrum, refilled every tick). The extrema index is
    // built once the columns move (the growing time trace) and then kept up
    // with the appends, so the next move only indexes what is new.
    if (key != key_ || points.size() < folded_) {
        key_ = key;
        extrema_.reset();
        runs_.clear();
        folded_ = 0;
    }
    if (!valid_) {
        runs_.clear();
        folded_ = 0;
        valid_ = true;
        if (sortedByX) {
            extrema_.extend(points);
            if (extrema_.allFinite()) {
                rebuildFromExtrema(points);
                return;
            }
        }
    } else if (sortedByX && extrema_.indexedCount() > 0) {
        extrema_.extend(points);
    }
    fold(points);
}

void XYPlotColumnReduction::rebuildFromExtrema(const std::vector<QPointF>& points) {
    const std::size_t n = points.size();
    const auto inColumn = [this](int column) {
        return [this, column](const QPointF& p) { return columnOf(p.x()) <= column; };
    };
    for (std::size_t i = 0; i < n;) {
        const int column = columnOf(points[i].x());
        // Gallop, then bisect, to the first point of the next column.
        std::size_t known = i + 1, probe = i + 1, step = 1;
        while (probe < n && columnOf(points[probe].x()) <= column) {
            known = probe + 1;
            probe = known + step;
            step *= 2;
        }
        const auto begin = points.begin();
        const std::size_t end = std::size_t(
            std::partition_point(begin + qsizetype(known), begin + qsizetype(std::min(probe, n)),
                                 inColumn(column)) -
            begin);
        const XYPlotExtrema::Extremes e = extrema_.query(points, i, end);
        runs_.push_back({column, int(end - i), points[i], points[e.low], points[e.high],
                         points[end - 1], e.low <= e.high});
        i = end;
    }
    folded_ = n;
}

void XYPlotColumnReduction::fold(const std::vector<QPointF>& points) {
    // The hot loop while points arrive and the columns stay: the current run
    // stays in hand.
    XYPlotColumnRun* run = runs_.empty() ? nullptr : &runs_.back();
    const QPointF* const end = points.data() + points.size();
    for (const QPointF* p = points.data() + folded_; p != end; ++p) {
        const double x = p->x(), y = p->y();
        if (!((x - x) + (y - y) == 0.0)) // NaN or infinite in either
            continue;
        const int column = columnOf(x);
        if (run && run->column == column) {
            ++run->count;
            run->last = *p;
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
    folded_ = points.size();
}
