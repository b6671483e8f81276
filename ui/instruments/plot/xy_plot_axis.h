#pragma once

// One axis of an XY plot: its title, its span and the range it shows.
//
// The axis follows the data (tracking) until the operator zooms, pans or edits
// the range; from then on it shows that manual range while it keeps tracking
// the data in the background, so resuming lands where tracking would be.
//
// Tracking rules, applied to every finite value the channel receives:
// - The axis starts at [0, span].
// - The very first value of an X axis moves the range only when it lies
//   outside it: the minimum becomes that value and the width is kept, the
//   same slide as below. The very first value of a Y axis is ignored.
// - Every later value v: above the maximum, the maximum becomes v; below the
//   minimum, the whole range slides down so the minimum is v and the current
//   width is kept. Ranges therefore never get narrower.
// - Clearing the points leaves the range and the "first value seen" state alone.
// NaN and infinities are not tracked: they would make the range unusable.

#include <QString>

#include <cmath>
#include <functional>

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
    double min() const { return tracking_ ? trackedMin_ : viewMin_; }
    double max() const { return tracking_ ? trackedMax_ : viewMax_; }

    // Shows [min, max] and stops following the data. Refused (false) unless
    // both ends are finite and min < max with a usable width.
    bool setRange(double min, double max);
    bool isTracking() const { return tracking_; }
    void resumeTracking();

    // The range tracking has reached, shown or not.
    double trackedMin() const { return trackedMin_; }
    double trackedMax() const { return trackedMax_; }

    // Called for every value the channel receives; cheap and inline because a
    // tick feeds it some 15,000 values.
    void track(double v) {
        if (!std::isfinite(v)) return;
        if (!seenValue_) {
            seenValue_ = true;
            if (kind_ == Kind::X && (v < trackedMin_ || v > trackedMax_)) slideTo(v);
            return;
        }
        if (v > trackedMax_) trackedMax_ = v;
        if (v < trackedMin_) slideTo(v);
    }
    bool hasSeenValue() const { return seenValue_; }

    // Called after every change that alters the look (not after track(): the
    // channel that delivered the value already asks for a repaint).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    static bool isUsableRange(double min, double max);

private:
    void slideTo(double v) {
        const double width = trackedMax_ - trackedMin_;
        trackedMin_ = v;
        trackedMax_ = v + width;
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
    std::function<void()> changed_;
};
