#pragma once

// Where each part of a plot goes, and the arithmetic behind it: the ticks an
// axis labels and their texts, and the mapping from data to pixels.

#include <QLocale>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Where an axis puts its labelled ticks and how each label reads.
//
// Ticks fall on round numbers (1, 2 or 5 times a power of ten). A label shows
// its value with three significant digits ("51100", "0.123", "14000"), with
// trailing zeros dropped. Only when the operator zooms so deep that three
// digits would give neighbouring ticks the same text do labels get the extra
// digits that tell them apart.

//
// On a logarithmic axis the labelled ticks are the decades ("1e-5", "1e-4",
// ..., "1", "1e1"), every one of them or every second, third ... one when
// there are too many, and the minor ticks fall on 2..9 times each decade
// when every decade is labelled.
struct XYPlotTicks {
    double step = 0.0; // in decades on a logarithmic axis
    std::vector<double> values;
    std::vector<double> minor; // logarithmic axes only

    // At most about maxCount ticks inside [min, max]; none for an unusable range.
    static XYPlotTicks place(double min, double max, int maxCount);

    static XYPlotTicks placeLogarithmic(double min, double max, int maxCount);
    static QString decadeLabel(double value);

    // The text of the tick at value, for ticks step apart.
    static QString label(double value, double step, const QLocale& locale = QLocale());

    // The value rounded to `digits` significant digits, as a short text.
    static QString significant(double value, int digits, const QLocale& locale = QLocale());
};

// Data coordinates to pixels and back for the data area of a plot.
//
// The ends of each range fall on the centres of the outermost pixel rows and
// columns, so a point at the minimum or maximum is drawn inside the area, and
// the column a point lands in is the one XYPlotColumnReduction puts it in.

struct XYPlotMapping {
    QRect area;
    double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;

    XYPlotMapping() = default;
    // A logarithmic Y maps log10(y); a Y of zero or below then has no pixel
    // (NaN), and whoever draws skips it.
    XYPlotMapping(QRect area, double xMin, double xMax, double yMin, double yMax,
                  bool logarithmicY = false)
        : area(area), xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax), logY_(logarithmicY) {
        sx_ = (std::max(area.width(), 2) - 1) / (xMax - xMin);
        yTop_ = logY_ ? std::log10(yMax) : yMax;
        sy_ = (std::max(area.height(), 2) - 1) / (yTop_ - (logY_ ? std::log10(yMin) : yMin));
    }
    bool isLogarithmicY() const { return logY_; }

    double toPixelX(double x) const { return clampPixel(area.left() + 0.5 + (x - xMin) * sx_); }
    double toPixelY(double y) const {
        if (logY_) {
            if (!(y > 0.0)) return std::numeric_limits<double>::quiet_NaN();
            y = std::log10(y);
        }
        return clampPixel(area.top() + 0.5 + (yTop_ - y) * sy_);
    }
    QPointF toPixel(const QPointF& p) const { return {toPixelX(p.x()), toPixelY(p.y())}; }

    double toDataX(double px) const { return xMin + (px - area.left() - 0.5) / sx_; }
    double toDataY(double py) const {
        const double y = yTop_ - (py - area.top() - 0.5) / sy_;
        return logY_ ? std::pow(10.0, y) : y;
    }
    QPointF toData(const QPointF& p) const { return {toDataX(p.x()), toDataY(p.y())}; }

private:
    // Far-away points still give the right direction for lines that enter the
    // area, while the painter never sees coordinates it cannot rasterise.
    static double clampPixel(double v) { return std::clamp(v, -1.0e5, 1.0e5); }

    double sx_ = 1.0, sy_ = 1.0;
    double yTop_ = 1.0; // yMax, or its log10
    bool logY_ = false;
};

// Where each part of a plot goes for a given size: the title on top, the data
// area with the Y axis on its left and the X axis below it, the legend on the
// right, and the ticks each axis labels. The label widths take part in the
// layout, so the ticks are placed here too.

class XYPlotModel;

struct XYPlotLayout {
    QRect title;
    QRect data;
    QRect legend;
    // The legend lists the channels down the height of the data area, then
    // on in a further column, so that every kept curve keeps its line.
    int legendRows = 0;
    int legendColumnWidth = 0;
    QRect xAxisTitle; // empty when hidden
    QRect yAxisTitle; // empty when hidden; the text runs bottom to top
    XYPlotTicks xTicks, yTicks;
    QStringList xLabels, yLabels;

    static constexpr int kMargin = 6;
    static constexpr int kTickLength = 4;
    static constexpr int kLegendSample = 18;

    static XYPlotLayout compute(const XYPlotModel& model, QSize size);
};
