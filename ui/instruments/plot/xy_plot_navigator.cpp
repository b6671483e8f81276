#include "xy_plot_navigator.h"

#include "xy_plot_model.h"

#include <cmath>

XYPlotView XYPlotNavigator::current() const {
    return {x_.min(), x_.max(), y_.min(), y_.max()};
}

bool XYPlotNavigator::show(const XYPlotView& view) {
    if (!x_.accepts(view.xMin, view.xMax) || !y_.accepts(view.yMin, view.yMax))
        return false;
    x_.setRange(view.xMin, view.xMax);
    y_.setRange(view.yMin, view.yMax);
    return true;
}

bool XYPlotNavigator::push(const XYPlotView& next) {
    const XYPlotView before = current();
    if (!show(next)) return false;
    history_.push_back(before);
    return true;
}

// Zooms and pans work on the scale the axis shows: the values, or their
// decades on a logarithmic axis, so that a log view stays positive.
double XYPlotNavigator::toScale(const XYPlotAxis& axis, double v) {
    return axis.isLogarithmic() ? std::log10(v) : v;
}

double XYPlotNavigator::fromScale(const XYPlotAxis& axis, double s) {
    return axis.isLogarithmic() ? std::pow(10.0, s) : s;
}

XYPlotView XYPlotNavigator::fromScale(double x0, double x1, double y0, double y1) const {
    return {fromScale(x_, x0), fromScale(x_, x1), fromScale(y_, y0), fromScale(y_, y1)};
}

void XYPlotNavigator::scaleAbout(double cx, double cy, double factor) {
    const XYPlotView v = current();
    const double x0 = toScale(x_, v.xMin), x1 = toScale(x_, v.xMax);
    const double y0 = toScale(y_, v.yMin), y1 = toScale(y_, v.yMax);
    show(fromScale(cx + (x0 - cx) * factor, cx + (x1 - cx) * factor, cy + (y0 - cy) * factor,
                   cy + (y1 - cy) * factor));
}

void XYPlotNavigator::zoomIn() {
    const XYPlotView v = current();
    const double x0 = toScale(x_, v.xMin), x1 = toScale(x_, v.xMax);
    const double y0 = toScale(y_, v.yMin), y1 = toScale(y_, v.yMax);
    const double cx = (x0 + x1) / 2, hx = (x1 - x0) / (2 * kZoomFactor);
    const double cy = (y0 + y1) / 2, hy = (y1 - y0) / (2 * kZoomFactor);
    push(fromScale(cx - hx, cx + hx, cy - hy, cy + hy));
}

void XYPlotNavigator::zoomOut() {
    if (!history_.empty()) {
        const XYPlotView back = history_.back();
        history_.pop_back();
        show(back);
        return;
    }
    const XYPlotView v = current();
    scaleAbout((toScale(x_, v.xMin) + toScale(x_, v.xMax)) / 2,
               (toScale(y_, v.yMin) + toScale(y_, v.yMax)) / 2, kZoomFactor);
}

bool XYPlotNavigator::zoomTo(const QRectF& box) {
    const QRectF r = box.normalized();
    return push({r.left(), r.right(), r.top(), r.bottom()});
}

bool XYPlotNavigator::applyRanges(const XYPlotView& view) {
    return push(view);
}

void XYPlotNavigator::panBy(const QPointF& from, const QPointF& to) {
    const XYPlotView v = current();
    const double dx = toScale(x_, from.x()) - toScale(x_, to.x());
    const double dy = toScale(y_, from.y()) - toScale(y_, to.y());
    show(fromScale(toScale(x_, v.xMin) + dx, toScale(x_, v.xMax) + dx, toScale(y_, v.yMin) + dy,
                   toScale(y_, v.yMax) + dy));
}

void XYPlotNavigator::zoomAbout(const QPointF& p, double factor) {
    scaleAbout(toScale(x_, p.x()), toScale(y_, p.y()), factor);
}

void XYPlotNavigator::resume() {
    history_.clear();
    x_.resumeTracking();
    y_.resumeTracking();
}
