/*
 * Stores each batch or appearance change on the channel, then forwards it to the observer, if one
 * is set, once the stored state is updated.
 */
#include "xy_plot_channel.h"

void XYPlotChannel::appendPoints(std::span<const QPointF> points) {
    if (points.empty()) return;
    // The batch's first point is compared with the last stored one, so an order break across
    // batches also clears sortedByX_; the negated test treats a NaN X as out of order.
    const QPointF* previous = points_.empty() ? nullptr : &points_.back();
    for (const QPointF& p : points) {
        if (previous && !(p.x() >= previous->x())) sortedByX_ = false;
        previous = &p;
    }
    points_.insert(points_.end(), points.begin(), points.end());
    if (observer_) observer_->channelPointsAppended(points);
}

void XYPlotChannel::setPoints(std::span<const QPointF> points) {
    clear();
    appendPoints(points);
}

void XYPlotChannel::clear() {
    // The storage is kept: the time trace refills it to the same size.
    points_.clear();
    sortedByX_ = true;
    ++generation_;
    if (observer_) observer_->channelCleared();
}

void XYPlotChannel::setName(const QString& name) {
    name_ = name;
    if (observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setColour(QColor colour) {
    colour_ = colour;
    if (observer_) observer_->channelAppearanceChanged();
}
