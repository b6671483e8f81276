/*
 * Turns mouse input on the canvas into plot navigation by filtering the canvas's events. In Axes
 * mode a left drag pans and the wheel zooms about the pointer; in ZoomBox mode a dragged rubber
 * band zooms to the box; in Cursor mode every move reports the pointer to the canvas. Pixels
 * become data coordinates through the renderer's current mapping, the navigator changes the
 * ranges, and every change made by hand emits viewChangedByHand.
 */
#include "xy_plot_mouse_handler.h"

#include "xy_plot_canvas.h"
#include "xy_plot_navigator.h"
#include "xy_plot_renderer.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

XYPlotMouseHandler::XYPlotMouseHandler(XYPlotCanvas& canvas, XYPlotNavigator& navigator,
                                       const XYPlotRenderer& renderer)
    : QObject(&canvas), canvas_(canvas), navigator_(navigator), renderer_(renderer),
      band_(new QRubberBand(QRubberBand::Rectangle, &canvas)) {
    canvas.installEventFilter(this);
}

void XYPlotMouseHandler::setMode(Mode mode) {
    mode_ = mode;
    // Switching mode abandons a drag in progress, so a release arriving afterwards does nothing.
    dragging_ = false;
    band_->hide();
    // Mouse tracking delivers moves without a pressed button, which only the cursor needs.
    canvas_.setMouseTracking(mode == Mode::Cursor);
    canvas_.setCursorPosition(std::nullopt);
    switch (mode) {
    case Mode::Axes:
        canvas_.setCursor(Qt::OpenHandCursor);
        break;
    case Mode::ZoomBox:
    case Mode::Cursor:
        canvas_.setCursor(Qt::CrossCursor);
        break;
    case Mode::None:
        canvas_.unsetCursor();
        break;
    }
}

bool XYPlotMouseHandler::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::Leave:
        if (mode_ == Mode::Cursor) canvas_.setCursorPosition(std::nullopt);
        break;
    default:
        break;
    }
    // Mouse events still reach the canvas; only a wheel that zoomed is consumed.
    return false;
}

void XYPlotMouseHandler::press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !renderer_.hasUsableRanges()) return;
    // A drag starts only inside the data area and only while the ranges are usable.
    if (!renderer_.layout().data.contains(event->position().toPoint())) return;
    pressedAt_ = event->position().toPoint();
    lastPointer_ = event->position();
    if (mode_ == Mode::Axes) {
        dragging_ = true;
        canvas_.setCursor(Qt::ClosedHandCursor);
    } else if (mode_ == Mode::ZoomBox) {
        dragging_ = true;
        // A zero-size band anchored at the press point, grown by move().
        band_->setGeometry(QRect(pressedAt_, QSize()));
        band_->show();
    }
}

void XYPlotMouseHandler::move(QMouseEvent* event) {
    if (mode_ == Mode::Cursor) {
        canvas_.setCursorPosition(event->position().toPoint());
        return;
    }
    if (!dragging_) return;
    if (mode_ == Mode::Axes) {
        const XYPlotMapping map = renderer_.mapping();
        // The data under the pointer follows it: dragging right makes to.x larger than from.x, so
        // the range shifts left by that data distance. Updating lastPointer_ keeps each step
        // incremental.
        const QPointF from = map.toData(lastPointer_), to = map.toData(event->position());
        navigator_.panBy(from.x() - to.x(), from.y() - to.y());
        lastPointer_ = event->position();
        emit viewChangedByHand();
    } else if (mode_ == Mode::ZoomBox) {
        band_->setGeometry(QRect(pressedAt_, event->position().toPoint()).normalized());
    }
}

void XYPlotMouseHandler::release(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    if (mode_ == Mode::Axes) {
        canvas_.setCursor(Qt::OpenHandCursor);
        return;
    }
    band_->hide();
    const QRect box = QRect(pressedAt_, event->position().toPoint()).normalized();
    // A click or a slip of the hand is not a zoom.
    if (box.width() < 4 || box.height() < 4) return;
    const XYPlotMapping map = renderer_.mapping();
    // Clipping to the data area makes a box dragged past the edge zoom only to what is visible;
    // the top-left pixel maps to the low X and high Y corner.
    const QRect inside = box.intersected(map.area);
    if (navigator_.zoomTo(QRectF(map.toData(QPointF(inside.topLeft())),
                                 map.toData(QPointF(inside.bottomRight())))))
        emit viewChangedByHand();
}

bool XYPlotMouseHandler::wheel(QWheelEvent* event) {
    if (mode_ != Mode::Axes || !renderer_.hasUsableRanges()) return false;
    // One standard notch reports 120: two notches forward zoom by kWheelZoomPerNotch squared, one
    // backward by its inverse, and finer wheels give fractional powers.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely horizontal wheel event is left to scroll whatever holds the plot.
    if (notches == 0.0) return false;
    const QPointF at = renderer_.mapping().toData(event->position());
    navigator_.zoomAbout(at, std::pow(kWheelZoomPerNotch, notches));
    event->accept();
    emit viewChangedByHand();
    return true; // the wheel zoomed; it must not also scroll whatever holds the plot
}
