/*
 * Implements the axis, channel and model members declared in the header. Each axis setter acts
 * only when the value really changes, then calls the change handler; on a logarithmic axis, the
 * tracked range is rounded out to whole decades around the positive values seen. A channel stores
 * the points it is given. Once any interval arrives, it keeps exactly one interval per point,
 * notes whether X never decreased, and tells its observer about appends, clears and changes of
 * look. The model owns the channels and, while frozen, hands out copies taken at freeze time; an
 * epoch mixed into shownKey tells caches when the shown set was replaced.
 */
#include "xy_plot_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

// trackedMin_ and viewMin_ default to 0, so both the tracked and the manual range start as [0,
// span].
XYPlotAxis::XYPlotAxis(Kind kind, double span)
    : kind_(kind), span_(span), trackedMax_(span), viewMax_(span) {}

void XYPlotAxis::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    notify();
}

void XYPlotAxis::setTitleVisible(bool visible) {
    if (visible == titleVisible_) return;
    titleVisible_ = visible;
    notify();
}

void XYPlotAxis::setSpan(double span) {
    // !(span > 0.0) also refuses NaN, so zero, negative, NaN and infinite spans leave the axis
    // untouched.
    if (!(span > 0.0) || !std::isfinite(span)) return;
    span_ = span;
    // Before any value the range becomes [min, min + span]; afterwards only a wider span moves the
    // maximum: tracked [5, 8] with span 10 becomes [5, 15], with span 2 it stays [5, 8].
    if (!seenValue_ || trackedMax_ - trackedMin_ < span) trackedMax_ = trackedMin_ + span;
    notify();
}

bool XYPlotAxis::isUsableRange(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) return false;
    const double width = max - min;
    // Below this width neighbouring pixels map to the same double and the
    // labels can no longer tell ticks apart.
    const double magnitude = std::max(std::abs(min), std::abs(max));
    // Checking width for finiteness catches finite ends whose difference overflows, such as -1e308
    // and 1e308. Example: [1e6, 1e6 + 1e-7] has width 1e-7, below 1e6 * 1e-12 = 1e-6, and is
    // refused. The last test keeps ranges around zero away from denormal widths.
    return std::isfinite(width) && width > magnitude * 1e-12 &&
           width > std::numeric_limits<double>::min() * 1e6;
}

void XYPlotAxis::setLogarithmic(bool logarithmic) {
    if (logarithmic == logarithmic_) return;
    logarithmic_ = logarithmic;
    tracking_ = true; // a manual range of one scale means little on the other
    notify();
}

double XYPlotAxis::logMin() const {
    // highestPositive_ stays 0 until a positive value is tracked, so until then the range is [span
    // / 1000, span].
    if (!(highestPositive_ > 0.0)) return span_ / 1000.0;
    // Rounds the lowest positive value down to its decade: 0.034 has log10 of about -1.47, floor
    // -2, giving 0.01.
    return std::pow(10.0, std::floor(std::log10(lowestPositive_)));
}

double XYPlotAxis::logMax() const {
    if (!(highestPositive_ > 0.0)) return span_;
    const double max = std::pow(10.0, std::ceil(std::log10(highestPositive_)));
    // When the positive values all equal one power of ten, say 100, floor and ceil agree and max
    // would equal min; the range then becomes [100, 1000].
    return max > logMin() ? max : logMin() * 10.0;
}

bool XYPlotAxis::setRange(double min, double max) {
    if (!accepts(min, max)) return false;
    viewMin_ = min;
    viewMax_ = max;
    tracking_ = false;
    notify();
    return true;
}

void XYPlotAxis::resumeTracking() {
    if (tracking_) return;
    tracking_ = true;
    notify();
}

void XYPlotChannel::appendPoints(std::span<const QPointF> points,
                                 std::span<const XYPlotInterval> intervals) {
    // An empty batch neither stores nor notifies, even in setPoints' counterpart.
    if (points.empty()) return;
    const bool had = hasIntervals();
    store(points, intervals);
    notifyAppended(points.size());
    // Only the change from plain to having intervals alters the legend; further appends to a
    // channel that already has intervals stay silent here.
    if (!had && hasIntervals() && observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setPoints(std::span<const QPointF> points,
                              std::span<const XYPlotInterval> intervals) {
    // The legend marks a channel with intervals: it changes only when the
    // new curve has them and the old one had not, or the other way round.
    const bool had = hasIntervals();
    clearStorage();
    // The observer hears the clear before the new points, the same sequence as Clear followed by
    // appendPoints.
    if (observer_) observer_->channelCleared();
    store(points, intervals);
    if (!points.empty()) notifyAppended(points.size());
    if (had != hasIntervals() && observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::Clear() {
    const bool had = hasIntervals();
    clearStorage();
    if (observer_) observer_->channelCleared();
    if (had && observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::store(std::span<const QPointF> points,
                          std::span<const XYPlotInterval> intervals) {
    // Starting from the last stored point lets the sortedness check cover the join between
    // batches; a NaN x also clears sortedByX_, since !(NaN >= x) is true.
    const QPointF* previous = points_.empty() ? nullptr : &points_.back();
    for (const QPointF& p : points) {
        if (previous && !(p.x() >= previous->x())) sortedByX_ = false;
        previous = &p;
    }
    points_.insert(points_.end(), points.begin(), points.end());
    // Intervals beyond the number of points are dropped.
    if (intervals.size() > points.size()) intervals = intervals.first(points.size());
    // Skipped when neither side has intervals, so a plain channel keeps intervals_ empty.
    if (!intervals.empty() || !intervals_.empty()) {
        // One interval per point, empty where none was given.
        intervals_.resize(points_.size() - points.size());
        intervals_.insert(intervals_.end(), intervals.begin(), intervals.end());
        intervals_.resize(points_.size());
    }
}

void XYPlotChannel::notifyAppended(std::size_t count) {
    if (!observer_) return;
    // The observer gets views of the stored points, the last count of them, not the caller's span.
    const std::span<const QPointF> points = std::span(points_).last(count);
    if (intervals_.empty())
        observer_->channelPointsAppended(points, {});
    else
        observer_->channelPointsAppended(points, std::span(intervals_).last(count));
}

void XYPlotChannel::clearStorage() {
    // The storage is kept: the time trace refills it to the same size.
    points_.clear();
    intervals_.clear();
    sortedByX_ = true;
    // The new generation makes a cached reduction of this channel start over.
    ++generation_;
}

void XYPlotChannel::setName(const QString& name) {
    name_ = name;
    if (observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setMarkersVisible(bool visible) {
    markersVisible_ = visible;
    if (observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setLineVisible(bool visible) {
    lineVisible_ = visible;
    if (observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setColour(QColor colour) {
    colour_ = colour;
    if (observer_) observer_->channelAppearanceChanged();
}

namespace {

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

XYPlotFonts::XYPlotFonts()
    : title(pixelFont(QStringLiteral("Arial"), 19, true)),
      axisTitle(pixelFont(QStringLiteral("Arial"), 13, true)),
      label(pixelFont(QStringLiteral("Tahoma"), 11, false)) {}

XYPlotModel::XYPlotModel() = default;

void XYPlotModel::setTitle(const QString& title) {
    title_ = title;
    touch();
}

void XYPlotModel::setFonts(const XYPlotFonts& fonts) {
    fonts_ = fonts;
    touch();
}

XYPlotChannel& XYPlotModel::addChannel(const QString& name, QColor colour) {
    channels_.push_back(std::make_unique<XYPlotChannel>(name, colour));
    // A channel added while frozen gets an empty copy, so shownPoints stays indexable and shows
    // nothing until unfreeze.
    if (frozen_) frozenCopies_.push_back({});
    touch();
    return *channels_.back();
}

void XYPlotModel::removeChannelsFrom(int first) {
    const auto keep = std::size_t(std::clamp(first, 0, channelCount()));
    channels_.resize(keep);
    if (frozen_) frozenCopies_.resize(keep);
    // A channel added later at a freed index starts its generations again:
    // a new epoch keeps its shown key from matching the removed one's.
    ++epoch_;
    touch();
}

const std::vector<QPointF>& XYPlotModel::shownPoints(int channel) const {
    return frozen_ ? frozenCopies_.at(std::size_t(channel)).points
                   : this->channel(channel).points();
}

const std::vector<XYPlotInterval>& XYPlotModel::shownIntervals(int channel) const {
    return frozen_ ? frozenCopies_.at(std::size_t(channel)).intervals
                   : this->channel(channel).intervals();
}

bool XYPlotModel::shownSortedByX(int channel) const {
    return frozen_ ? frozenCopies_.at(std::size_t(channel)).sortedByX
                   : this->channel(channel).isSortedByX();
}

std::uint64_t XYPlotModel::shownKey(int channel) const {
    // Generations only grow, so mixing in the epoch keeps keys distinct
    // across freezing and thawing.
    return (epoch_ << 40) ^ (frozen_ ? 0 : this->channel(channel).generation());
}

void XYPlotModel::freeze() {
    if (frozen_) return;
    frozenCopies_.clear();
    for (const auto& channel : channels_)
        frozenCopies_.push_back({channel->points(), channel->intervals(), channel->isSortedByX()});
    frozen_ = true;
    ++epoch_;
}

void XYPlotModel::unfreeze() {
    if (!frozen_) return;
    frozenCopies_.clear();
    // clear destroys the copies; shrink_to_fit also gives back the outer array.
    frozenCopies_.shrink_to_fit();
    frozen_ = false;
    ++epoch_;
}
