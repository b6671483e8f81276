/*
 * Indexes a trace's Y values in blocks so the lowest and highest point of any index range is found
 * without scanning it. extend adds complete blocks level by level as the points vector grows.
 * query combines loose points at a range's ends with whole blocks from the levels, reading the
 * same points vector that was indexed.
 */
#include "xy_plot_extrema.h"

#include <cmath>

void XYPlotExtrema::reset() {
    levels_.clear();
    indexed_ = 0;
    allFinite_ = true;
}

void XYPlotExtrema::extend(const std::vector<QPointF>& points) {
    if (points.size() < indexed_) // a shorter trace is a new one
        reset();
    for (std::size_t i = indexed_; i < points.size(); ++i)
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y())) allFinite_ = false;
    indexed_ = points.size();

    // Complete blocks, level by level, each from the level below.
    for (std::size_t level = 0;; ++level) {
        const std::size_t below = level == 0 ? indexed_ : levels_[level - 1].size();
        if (below < kFan) break;
        if (levels_.size() <= level) levels_.emplace_back();
        std::vector<Node>& nodes = levels_[level];
        // Only complete blocks are stored. With 70 points, level 0 holds 8 blocks over points 0–63
        // and level 1 one block over those, while points 64–69 wait for a later call.
        while ((nodes.size() + 1) * kFan <= below) {
            const std::size_t first = nodes.size() * kFan;
            Node block = level == 0 ? pointNode(points, first) : levels_[level - 1][first];
            for (std::size_t j = first + 1; j < first + kFan; ++j)
                block.take(level == 0 ? pointNode(points, j) : levels_[level - 1][j]);
            nodes.push_back(block);
        }
    }
}

XYPlotExtrema::Extremes XYPlotExtrema::query(const std::vector<QPointF>& points, std::size_t from,
                                             std::size_t to) const {
    // Seeding with point from means taking it again below changes nothing, since ties keep the
    // lower index.
    Node best = pointNode(points, from);
    std::size_t a = from, b = to;
    // Loose points at both ends, then whole blocks from ever higher levels.
    for (; a < b && a % kFan != 0; ++a)
        best.take(pointNode(points, a));
    while (a < b && b % kFan != 0)
        best.take(pointNode(points, --b));
    a /= kFan;
    b /= kFan;
    for (std::size_t level = 0; a < b && level < levels_.size(); ++level) {
        const std::vector<Node>& nodes = levels_[level];
        const bool top = level + 1 == levels_.size();
        // The top level has no parent blocks, so it takes every remaining node without waiting for
        // alignment.
        for (; a < b && (top || a % kFan != 0); ++a)
            best.take(nodes[a]);
        while (a < b && b % kFan != 0)
            best.take(nodes[--b]);
        a /= kFan;
        b /= kFan;
    }
    return {best.low, best.high};
}
