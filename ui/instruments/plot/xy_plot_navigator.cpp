/*
 * Keeps both axes' ranges under the operator's control, along with a stack of earlier views. Every
 * change goes through show(), which refuses a view that either axis will not accept and otherwise
 * sets both ranges. push() also records the view it replaced, so zoom in, zoom box and applied
 * ranges can each be undone by one zoom out. Panning and wheel zoom call show() directly and leave
 * the history alone. resume() clears the history and lets both axes track again.
 */
#include "xy_plot_navigator.h"

#include "xy_plot_model.h"

XYPlotView XYPlotNavigator::current() const {
    return {x_.min(), x_.max(), y_.min(), y_.max()};
}

bool XYPlotNavigator::show(const XYPlotView& view) {
    // Both axes are checked before either is set, so a refused view leaves both ranges as they
    // were.
    if (!x_.accepts(view.xMin, view.xMax) || !y_.accepts(view.yMin, view.yMax))
        return false;
    x_.setRange(view.xMin, view.xMax);
    y_.setRange(view.yMin, view.yMax);
    return true;
}

bool XYPlotNavigator::push(const XYPlotView& next) {
    // The view is taken before show() changes the axes. When show() refuses, nothing is recorded.
    const XYPlotView before = current();
    if (!show(next)) return false;
    history_.push_back(before);
    return true;
}

void XYPlotNavigator::scaleAbout(double cx, double cy, double factor) {
    const XYPlotView v = current();
    // Each edge moves towards or away from (cx, cy) by the factor, so that point stays put. With x
    // from 0 to 10, cx 2 and factor 0.5, the new range is 1 to 6.
    show({cx + (v.xMin - cx) * factor, cx + (v.xMax - cx) * factor, cy + (v.yMin - cy) * factor,
          cy + (v.yMax - cy) * factor});
}

void XYPlotNavigator::zoomIn() {
    const XYPlotView v = current();
    // With x from 0 to 10, the centre is 5 and the half width is 10 / 4 = 2.5, so the new range is
    // 2.5 to 7.5.
    const double cx = (v.xMin + v.xMax) / 2, hx = (v.xMax - v.xMin) / (2 * kZoomFactor);
    const double cy = (v.yMin + v.yMax) / 2, hy = (v.yMax - v.yMin) / (2 * kZoomFactor);
    push({cx - hx, cx + hx, cy - hy, cy + hy});
}

void XYPlotNavigator::zoomOut() {
    if (!history_.empty()) {
        const XYPlotView back = history_.back();
        history_.pop_back();
        show(back);
        return;
    }
    const XYPlotView v = current();
    scaleAbout((v.xMin + v.xMax) / 2, (v.yMin + v.yMax) / 2, kZoomFactor);
}

bool XYPlotNavigator::zoomTo(const QRectF& box) {
    const QRectF r = box.normalized();
    return push({r.left(), r.right(), r.top(), r.bottom()});
}

bool XYPlotNavigator::applyRanges(const XYPlotView& view) {
    return push(view);
}

void XYPlotNavigator::panBy(double dx, double dy) {
    const XYPlotView v = current();
    show({v.xMin + dx, v.xMax + dx, v.yMin + dy, v.yMax + dy});
}

void XYPlotNavigator::zoomAbout(const QPointF& p, double factor) {
    scaleAbout(p.x(), p.y(), factor);
}

void XYPlotNavigator::resume() {
    history_.clear();
    x_.resumeTracking();
    y_.resumeTracking();
}
