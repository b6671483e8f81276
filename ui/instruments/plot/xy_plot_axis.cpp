/*
 * Implements the axis setters: each stores its value and calls notify() so the change handler
 * runs; the title setters and resumeTracking() return early when nothing changes, while setSpan()
 * notifies on every accepted span.
 */
#include "xy_plot_axis.h"

#include <algorithm>
#include <limits>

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
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(span > 0.0) || !std::isfinite(span)) return;
    span_ = span;
    if (!seenValue_ || trackedMax_ - trackedMin_ < span) trackedMax_ = trackedMin_ + span;
    notify();
}

bool XYPlotAxis::isUsableRange(double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max)) return false;
    const double width = max - min;
    // Below this width neighbouring pixels map to the same double and the
    // labels can no longer tell ticks apart.
    const double magnitude = std::max(std::abs(min), std::abs(max));
    // For example, [1e6, 1e6 + 1e-7] is refused because its width 1e-7 is below 1e6 × 1e-12 =
    // 1e-6.
    return std::isfinite(width) && width > magnitude * 1e-12 &&
           width > std::numeric_limits<double>::min() * 1e6;
}

bool XYPlotAxis::setRange(double min, double max) {
    if (!isUsableRange(min, max)) return false;
    viewMin_ = min;
    viewMax_ = max;
    // Only min() and max() switch to the view range; track() keeps moving the tracked range.
    tracking_ = false;
    notify();
    return true;
}

void XYPlotAxis::resumeTracking() {
    if (tracking_) return;
    tracking_ = true;
    notify();
}
