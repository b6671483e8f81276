#pragma once

// The operator's view changes: zoom in and out, zoom to a box, pan, wheel
// zoom about the pointer, and ranges typed into the edit dialog. Any of them
// makes both axes show a manual range, which stops them following the data
// until resume().
//
// History: zoom in, zoom box and the edit dialog remember the view they
// replace. Zoom out goes back one step while there is history and only then
// widens the view by the zoom factor about its centre. Panning and the wheel
// adjust the current step without adding one. Resume forgets the history.
// On a logarithmic axis all of them work on decades.

#include <QPointF>
#include <QRectF>

#include <vector>

class XYPlotAxis;

struct XYPlotView {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    bool operator==(const XYPlotView&) const = default;
};

class XYPlotNavigator {
public:
    XYPlotNavigator(XYPlotAxis& x, XYPlotAxis& y) : x_(x), y_(y) {}

    static constexpr double kZoomFactor = 2.0;

    XYPlotView current() const;
    bool show(const XYPlotView& view); // no history; false if the view is unusable

    void zoomIn();
    void zoomOut();
    bool zoomTo(const QRectF& dataBox); // any corners; refused when degenerate
    bool applyRanges(const XYPlotView& view);
    void panBy(const QPointF& from, const QPointF& to); // the data under the pointer moves along
    void zoomAbout(const QPointF& dataPoint, double factor); // factor < 1 zooms in

    void resume();
    int historyDepth() const { return int(history_.size()); }

private:
    bool push(const XYPlotView& next);
    // (cx, cy) on the axes' scales (see toScale).
    void scaleAbout(double cx, double cy, double factor);
    static double toScale(const XYPlotAxis& axis, double v);
    static double fromScale(const XYPlotAxis& axis, double s);
    XYPlotView fromScale(double x0, double x1, double y0, double y1) const;

    XYPlotAxis& x_;
    XYPlotAxis& y_;
    std::vector<XYPlotView> history_;
};
