#pragma once

// Reduces a trace to what its pixel columns can show.
//
// Consecutive points that fall into the same pixel column form a run; a run
// keeps its first, lowest, highest and last point, which is all a 1-pixel line
// through those points can show in that column (at most four vertices a
// column, whatever the number of points). Runs follow the append order, so a
// trace that goes back in X still joins its points in order. Points left or
// right of the shown range collect in one run per side; their first and last
// points keep the lines that enter and leave the area exact.
//
// The reduction is brought up to date lazily: new points are folded into the
// last run or start new ones; a new X range, a new width or a cleared channel
// starts it over. NaN and infinite points are skipped, and on a logarithmic
// Y axis the points whose Y is zero or below.
//
// Two drawings come out of it. On screen, each run is a 1-pixel vertical span
// from its highest to its lowest row, plus a join to the next run wherever
// the two spans do not already touch (steps, gaps, a trace going back in X):
// the paint then costs per lit column rather than per point. Files and
// printers get a polyline through each run's first point, its extremes in the
// order they arrived and its last point.

#include "xy_plot_layout.h"

#include <QLine>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include <cstdint>
#include <vector>

struct XYPlotColumnRun {
    int column = 0; // -1: left of the range, columns: right of it
    int count = 0;
    QPointF first, low, high, last;
    bool lowBeforeHigh = true;

    bool operator==(const XYPlotColumnRun&) const = default;
};

class XYPlotColumnReduction {
public:
    // Columns 0..columns-1 cover [xMin, xMax]; column c holds the X values whose
    // pixel position 0.5 + (x - xMin) * (columns - 1) / (xMax - xMin) lies in [c, c + 1).
    void setMapping(double xMin, double xMax, int columns, bool positiveYOnly = false);

    // Folds in the points not yet seen. `key` identifies the point set: when it
    // differs from the last call, or the set got shorter, the reduction
    // restarts.
    void sync(const std::vector<QPointF>& points, std::uint64_t key);

    void invalidate() { valid_ = false; }
    const std::vector<XYPlotColumnRun>& runs() const { return runs_; }
    std::size_t foldedCount() const { return folded_; }

    int columnOf(double x) const {
        const double position = 0.5 + (x - xMin_) * scale_;
        if (!(position >= 0.0)) return -1;
        if (position >= columns_) return columns_;
        return int(position);
    }

    // The screen's drawing: vertical spans (a point's pixel is the one its
    // mapped position falls in) and the joins between them.
    void appendSpans(const XYPlotMapping& map, QVector<QLine>& spans,
                     QVector<QLineF>& joins) const;
    // The polyline for files and printers, without repeating a vertex.
    void appendVertices(const XYPlotMapping& map, QPolygonF& vertices) const;

private:
    void fold(const std::vector<QPointF>& points);

    double xMin_ = 0.0;
    double xMax_ = 1.0;
    double scale_ = 0.0;
    int columns_ = 1;
    bool positiveYOnly_ = false;
    std::uint64_t key_ = 0;
    std::size_t folded_ = 0;
    bool valid_ = false;
    std::vector<XYPlotColumnRun> runs_;
};
