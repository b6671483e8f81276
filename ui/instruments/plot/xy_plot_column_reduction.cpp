#include "xy_plot_column_reduction.h"

#include <algorithm>
#include <cmath>

void XYPlotColumnReduction::setMapping(double xMin, double xMax, int columns) {
    columns = std::max(1, columns);
    if (valid_ && xMin == xMin_ && xMax == xMax_ && columns == columns_)
        return;
    xMin_ = xMin;
    xMax_ = xMax;
    columns_ = columns;
    scale_ = xMax > xMin ? (columns - 1) / (xMax - xMin) : 0.0;
    valid_ = false;
}

void XYPlotColumnReduction::sync(const std::vector<QPointF>& points, std::uint64_t key) {
    if (!valid_ || key != key_ || points.size() < folded_) {
        runs_.clear();
        folded_ = 0;
        key_ = key;
        valid_ = true;
    }
    for (; folded_ < points.size(); ++folded_)
        fold(points[folded_]);
}

void XYPlotColumnReduction::fold(const QPointF& p) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    const int column = columnOf(p.x());
    if (runs_.empty() || runs_.back().column != column) {
        runs_.push_back({column, 1, p, p, p, p, true});
        return;
    }
    XYPlotColumnRun& run = runs_.back();
    ++run.count;
    run.last = p;
    if (p.y() < run.low.y()) {
        run.low = p;
        run.lowBeforeHigh = false;
    } else if (p.y() > run.high.y()) {
        run.high = p;
        run.lowBeforeHigh = true;
    }
}
