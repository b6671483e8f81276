#include "xy_plot_channel.h"

void XYPlotChannel::clear() {
    // The storage is kept: the time trace refills it to the same size.
    points_.clear();
    sortedByX_ = true;
    ++generation_;
    if (observer_) observer_->channelCleared();
}

void XYPlotChannel::appendPoints(std::span<const QPointF> points) {
    for (const QPointF& point : points)
        addXY(point.x(), point.y());
}

void XYPlotChannel::setPoints(std::span<const QPointF> points) {
    clear();
    appendPoints(points);
}

void XYPlotChannel::setName(const QString& name) {
    name_ = name;
    if (observer_) observer_->channelAppearanceChanged();
}

void XYPlotChannel::setColour(QColor colour) {
    colour_ = colour;
    if (observer_) observer_->channelAppearanceChanged();
}
