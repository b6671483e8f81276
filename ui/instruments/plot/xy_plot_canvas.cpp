#include "xy_plot_canvas.h"

#include "xy_plot_cursor.h"
#include "xy_plot_renderer.h"
#include "xy_plot_scene.h"

#include <QPainter>

XYPlotCanvas::XYPlotCanvas(const XYPlotScene& scene, XYPlotRenderer& renderer, QWidget* parent)
    : QWidget(parent), scene_(scene), renderer_(renderer) {
    // Everything is painted, every pixel, on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void XYPlotCanvas::setCursorPosition(std::optional<QPoint> position) {
    if (position == cursorPosition_) return;
    cursorPosition_ = position;
    update();
}

std::optional<QPointF> XYPlotCanvas::cursorPoint() const {
    if (!cursorPosition_ || scene_.channelCount() == 0 || !renderer_.hasUsableRanges())
        return std::nullopt;
    const XYPlotMapping map = renderer_.mapping();
    if (!map.area.contains(*cursorPosition_)) return std::nullopt;
    const std::optional<QPointF> nearest = XYPlotCursor::nearestInX(
        scene_.shownPoints(0), scene_.shownSortedByX(0), map.toDataX(cursorPosition_->x()));
    // A point outside the shown ranges would put the crosshair off the area.
    if (!nearest || !QRectF(map.area).contains(map.toPixel(*nearest))) return std::nullopt;
    return nearest;
}

void XYPlotCanvas::paintEvent(QPaintEvent*) {
    repaintPending_ = false;
    QPainter painter(this);
    renderer_.paint(painter, size(), devicePixelRatioF());
    if (const std::optional<QPointF> point = cursorPoint())
        XYPlotCursor::draw(painter, renderer_.mapping(), *point, scene_.fonts().label);
}
