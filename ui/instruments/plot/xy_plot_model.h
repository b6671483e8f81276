#pragma once

// What an XY plot shows, apart from how it is drawn: its axes (ranges and
// how they follow the data), its channels (the points), the title, the fonts
// and the frozen copy of the points the display keeps while paused.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

// The uncertainty of one point's Y, in data units: a vertical bar from low to
// high, with short caps, drawn in the channel's colour (the 95 % confidence
// interval of a measured error rate, say). Both ends NaN: no bar.
//
// An end that has no pixel, low <= 0 on a logarithmic axis (or NaN), makes
// the point an upper bound: a cap at high with an arrow pointing down, and
// nothing below. A measured rate of zero (no error seen) is given as it is,
// y = 0 with [0, high]: the logarithmic axis then shows the bound alone, since
// y = 0 has no place on it either, while a linear axis shows the point at 0
// and its bar, and the CSV keeps the 0. y = NaN also gives the bound alone.
struct XYPlotInterval {
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = std::numeric_limits<double>::quiet_NaN();

    bool isEmpty() const { return std::isnan(low) && std::isnan(high); }
};

// One axis of an XY plot: its title, its span and the range it shows.
//
// The axis follows the data (tracking) until the operator zooms, pans or edits
// the range; from then on it shows that manual range while it keeps tracking
// the data in the background, so resuming lands where tracking would be.
//
// Tracking rules, applied to every finite value the channel receives. On the
// Y axis the ends of a point's interval are values too, right after the
// point's y, and an upper bound (low not above 0) adds high / 10, room for
// its arrow: a bar or a bound outside the range would hide what was
// measured, most of all a zero rate, which shows only as its bound.
// - The axis starts at [0, span].
// - The very first value of an X axis moves the range only when it lies
//   outside it: the minimum becomes that value and the width is kept, the
//   same slide as below. The very first value of a Y axis is ignored.
// - Every later value v: above the maximum, the maximum becomes v; below the
//   minimum, the whole range slides down so the minimum is v and the current
//   width is kept. Ranges therefore never get narrower.
// - Clearing the points leaves the range and the "first value seen" state alone.
// NaN and infinities are not tracked: they would make the range unusable.

class XYPlotAxis {
public:
    enum class Kind { X, Y };

    explicit XYPlotAxis(Kind kind, double span = 100.0);

    Kind kind() const { return kind_; }

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    bool isTitleVisible() const { return titleVisible_; }
    void setTitleVisible(bool visible);

    // The width the axis starts with. Setting it before any data resets the
    // range to [min, min + span]; once data arrived only later slides use the
    // current width, so a new span then only widens the range.
    double span() const { return span_; }
    void setSpan(double span);

    // The range shown.
    double min() const { return tracking_ ? (logarithmic_ ? logMin() : trackedMin_) : viewMin_; }
    double max() const { return tracking_ ? (logarithmic_ ? logMax() : trackedMax_) : viewMax_; }

    // Logarithmic scale: while tracking, the range covers the whole decades
    // around the positive values seen (from span / 1000 to span before any);
    // zero and negative values are neither tracked nor drawn. Switching the
    // scale resumes tracking.
    bool isLogarithmic() const { return logarithmic_; }
    void setLogarithmic(bool logarithmic);

    // Shows [min, max] and stops following the data. Refused (false) unless
    // accepts(min, max).
    bool setRange(double min, double max);
    // Both ends finite, min < max with a usable width, and min > 0 on a
    // logarithmic scale.
    bool accepts(double min, double max) const {
        return isUsableRange(min, max) && (!logarithmic_ || min > 0.0);
    }
    bool isTracking() const { return tracking_; }
    void resumeTracking();

    // The range tracking has reached, shown or not.
    double trackedMin() const { return trackedMin_; }
    double trackedMax() const { return trackedMax_; }

    // Called for every value the channel receives.
    void track(double v) {
        Extent extent = this->extent();
        extend(extent, v, kind_ == Kind::X);
        setExtent(extent);
    }
    // track() for coordinate(p) of each point in turn. A tick feeds some
    // 15,000 values; the loop keeps the extent in locals (BM_FullTick).
    template <typename Coordinate>
    void trackEach(std::span<const QPointF> points, Coordinate coordinate) {
        Extent extent = this->extent();
        const bool slideOnFirst = kind_ == Kind::X;
        for (const QPointF& p : points)
            extend(extent, coordinate(p), slideOnFirst);
        setExtent(extent);
    }
    // trackEach() for the Y of points with their intervals: y, low, high,
    // point by point, as AddXY would give them.
    void trackEachWithIntervals(std::span<const QPointF> points,
                                std::span<const XYPlotInterval> intervals) {
        Extent extent = this->extent();
        const bool slideOnFirst = kind_ == Kind::X;
        for (std::size_t i = 0; i < points.size(); ++i) {
            extend(extent, points[i].y(), slideOnFirst);
            if (i < intervals.size()) {
                const XYPlotInterval& interval = intervals[i];
                extend(extent, interval.low, slideOnFirst);
                extend(extent, interval.high, slideOnFirst);
                // An upper bound's arrow points down from high: a decade
                // below keeps it on a logarithmic axis, where the bound may
                // be the lowest value. On a linear one a given low (0 or
                // below) already brought the range down past it.
                if (!(interval.low > 0.0) && interval.high > 0.0)
                    extend(extent, interval.high / 10.0, slideOnFirst);
            }
        }
        setExtent(extent);
    }
    bool hasSeenValue() const { return seenValue_; }

    // Called after every change that alters the look (not after track(): the
    // channel that delivered the value already asks for a repaint).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    static bool isUsableRange(double min, double max);

private:
    double logMin() const;
    double logMax() const;
    // What tracking has seen so far.
    struct Extent {
        double min, max, lowestPositive, highestPositive;
        bool seen;
    };
    Extent extent() const {
        return {trackedMin_, trackedMax_, lowestPositive_, highestPositive_, seenValue_};
    }
    void setExtent(const Extent& e) {
        trackedMin_ = e.min;
        trackedMax_ = e.max;
        lowestPositive_ = e.lowestPositive;
        highestPositive_ = e.highestPositive;
        seenValue_ = e.seen;
    }
    // The range grows up to a larger value and slides down, keeping its
    // width, to a smaller one; the X axis also slides to its first value.
    static void extend(Extent& e, double v, bool slideOnFirst) {
        if (!std::isfinite(v)) return;
        if (v > 0.0) {
            if (v < e.lowestPositive) e.lowestPositive = v;
            if (v > e.highestPositive) e.highestPositive = v;
        }
        if (!e.seen) {
            e.seen = true;
            if (slideOnFirst && (v < e.min || v > e.max)) slideTo(e, v);
            return;
        }
        if (v > e.max) e.max = v;
        if (v < e.min) slideTo(e, v);
    }
    static void slideTo(Extent& e, double v) {
        const double width = e.max - e.min;
        e.min = v;
        e.max = v + width;
    }
    void notify() const {
        if (changed_) changed_();
    }

    Kind kind_;
    QString title_;
    bool titleVisible_ = true;
    double span_;
    double trackedMin_ = 0.0;
    double trackedMax_;
    double viewMin_ = 0.0;
    double viewMax_;
    bool tracking_ = true;
    bool seenValue_ = false;
    bool logarithmic_ = false;
    double lowestPositive_ = HUGE_VAL;
    double highestPositive_ = 0.0;
    std::function<void()> changed_;
};

// One trace of an XY plot: the points in the order they were appended, the
// name the legend shows and the colour of the line.
//
// Points may carry intervals (XYPlotInterval), given with them to AddXY,
// appendPoints or setPoints. A channel has intervals from the first point
// given one until it is cleared: points given without then get an empty
// interval (no bar), and points that came before the first interval too.
// setPoints without intervals therefore makes a plain channel again, drawn
// exactly as one that never had any.
//
// Points come one at a time (AddXY) or a whole segment or curve at once
// (appendPoints, setPoints); a batch gives the same points and the same axis
// ranges as its points through AddXY one by one, but the plot hears of it
// once. Appending only stores the points and tells the plot, which tracks its
// axes and asks for one coalesced repaint. Reducing the points to what the
// pixels can show happens later, once per paint.

class XYPlotChannel {
public:
    // Told about every change; the plot implements it.
    class Observer {
    public:
        virtual void channelPointAdded(double x, double y) = 0;
        // `intervals` is empty, or one per point.
        virtual void channelPointsAppended(std::span<const QPointF> points,
                                           std::span<const XYPlotInterval> intervals) = 0;
        virtual void channelCleared() = 0;
        virtual void channelAppearanceChanged() = 0; // name, colour, intervals or not

    protected:
        ~Observer() = default;
    };

    explicit XYPlotChannel(const QString& name = {}, QColor colour = Qt::red)
        : name_(name), colour_(colour) {}

    void AddXY(double x, double y) {
        if (!points_.empty() && !(x >= points_.back().x())) sortedByX_ = false;
        points_.emplace_back(x, y);
        if (!intervals_.empty()) intervals_.emplace_back();
        if (observer_) observer_->channelPointAdded(x, y);
    }
    void AddXY(double x, double y, XYPlotInterval interval) {
        const QPointF point(x, y);
        appendPoints({&point, 1}, {&interval, 1});
    }
    // Appends a segment. Intervals, when given, go one per point: missing
    // ones are empty, extra ones ignored.
    void appendPoints(std::span<const QPointF> points,
                      std::span<const XYPlotInterval> intervals = {});
    // Replaces every point with a curve: a clear and an append in one.
    void setPoints(std::span<const QPointF> points, std::span<const XYPlotInterval> intervals = {});
    // Removes the points and their intervals; the axes keep their ranges.
    void Clear();
    int count() const { return int(points_.size()); }

    const std::vector<QPointF>& points() const { return points_; }
    // Empty for a channel without intervals, else one per point.
    const std::vector<XYPlotInterval>& intervals() const { return intervals_; }
    bool hasIntervals() const { return !intervals_.empty(); }
    // True while every X so far was at least the one before it (lets the
    // cursor search by bisection).
    bool isSortedByX() const { return sortedByX_; }
    // Changes on every clear, so a cached reduction knows to start over.
    std::uint64_t generation() const { return generation_; }

    const QString& name() const { return name_; }
    void setName(const QString& name);
    QColor colour() const { return colour_; }
    void setColour(QColor colour);
    // Each point drawn as a small square, so that a sparse measured curve
    // shows where it was measured; the line joining them can be left out.
    bool markersVisible() const { return markersVisible_; }
    void setMarkersVisible(bool visible);
    bool lineVisible() const { return lineVisible_; }
    void setLineVisible(bool visible);

    void setObserver(Observer* observer) { observer_ = observer; }

private:
    void store(std::span<const QPointF> points, std::span<const XYPlotInterval> intervals);
    void notifyAppended(std::size_t count);
    void clearStorage();

    std::vector<QPointF> points_;
    std::vector<XYPlotInterval> intervals_;
    bool sortedByX_ = true;
    std::uint64_t generation_ = 0;
    QString name_;
    QColor colour_;
    bool markersVisible_ = false;
    bool lineVisible_ = true;
    Observer* observer_ = nullptr;
};

// The plot's content: title, fonts, the two axes and the channels, and the
// frozen copy of the points the display keeps while it is paused.

struct XYPlotFonts {
    QFont title;
    QFont axisTitle;
    QFont label;

    XYPlotFonts();
};

class XYPlotModel {
public:
    XYPlotModel();

    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    const XYPlotFonts& fonts() const { return fonts_; }
    void setFonts(const XYPlotFonts& fonts);

    XYPlotAxis& xAxis() { return xAxis_; }
    XYPlotAxis& yAxis() { return yAxis_; }
    const XYPlotAxis& xAxis() const { return xAxis_; }
    const XYPlotAxis& yAxis() const { return yAxis_; }

    int channelCount() const { return int(channels_.size()); }
    XYPlotChannel& channel(int index) { return *channels_.at(std::size_t(index)); }
    const XYPlotChannel& channel(int index) const { return *channels_.at(std::size_t(index)); }
    XYPlotChannel& addChannel(const QString& name, QColor colour);
    // Channels `first` and after go; the ones before keep their indices.
    void removeChannelsFrom(int first);

    // The points on display: the live ones, or the copy taken by freeze().
    const std::vector<QPointF>& shownPoints(int channel) const;
    const std::vector<XYPlotInterval>& shownIntervals(int channel) const;
    bool shownSortedByX(int channel) const;
    // Changes whenever the shown point set is replaced rather than extended.
    std::uint64_t shownKey(int channel) const;

    void freeze();
    void unfreeze();
    bool isFrozen() const { return frozen_; }

    // Bumped by every change of the look other than the ranges (titles,
    // fonts, names); the cached static layer compares it.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

private:
    struct Frozen {
        std::vector<QPointF> points;
        std::vector<XYPlotInterval> intervals;
        bool sortedByX = true;
    };

    QString title_;
    XYPlotFonts fonts_;
    XYPlotAxis xAxis_{XYPlotAxis::Kind::X, 100.0};
    XYPlotAxis yAxis_{XYPlotAxis::Kind::Y, 1.0};
    std::vector<std::unique_ptr<XYPlotChannel>> channels_;
    std::vector<Frozen> frozenCopies_;
    bool frozen_ = false;
    std::uint64_t epoch_ = 0;
    std::uint64_t revision_ = 0;
};
