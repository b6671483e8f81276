#pragma once

// Lowest and highest point of any stretch of a trace, in a handful of steps.
//
// When the time trace's X range grows, every pixel column moves and the
// reduction has to start over. With the trace sorted by X, each column is a
// stretch of consecutive points, found by bisection; this index then gives
// the stretch's extremes without visiting its points, so the cost follows
// the number of columns rather than the number of points.
//
// Blocks of 8 points keep the index of their lowest and highest point, blocks
// of 8 blocks the same, and so on up; a stretch is covered by at most 14
// entries per level. Built as points arrive, in complete blocks only. Ties go
// to the earlier point, as in a plain left-to-right scan.

#include <QPointF>

#include <cstddef>
#include <vector>

class XYPlotExtrema {
public:
    struct Extremes {
        std::size_t low;
        std::size_t high;
    };

    void reset();
    // Indexes the points appended since the last call; starts over when
    // there are fewer points than last time.
    void extend(const std::vector<QPointF>& points);
    std::size_t indexedCount() const { return indexed_; }
    // False once any indexed point has a NaN or infinite coordinate.
    bool allFinite() const { return allFinite_; }

    // Extremes of points[from, to), from < to <= indexedCount().
    Extremes query(const std::vector<QPointF>& points, std::size_t from, std::size_t to) const;

private:
    static constexpr std::size_t kFan = 8;

    // The Y values ride along so a query never reaches back into the points.
    struct Node {
        double lowY, highY;
        std::size_t low, high;

        void take(const Node& other) {
            if (other.lowY < lowY || (other.lowY == lowY && other.low < low))
                lowY = other.lowY, low = other.low;
            if (other.highY > highY || (other.highY == highY && other.high < high))
                highY = other.highY, high = other.high;
        }
    };
    static Node pointNode(const std::vector<QPointF>& points, std::size_t i) {
        return {points[i].y(), points[i].y(), i, i};
    }

    std::vector<std::vector<Node>> levels_; // levels_[0]: blocks of kFan points
    std::size_t indexed_ = 0;
    bool allFinite_ = true;
};
