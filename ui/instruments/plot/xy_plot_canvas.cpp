/*
 * Turns mouse, wheel and key input into navigator calls and cursor positions, and paints each
 * frame through the renderer, adding the crosshair when a cursor point exists. The renderer's
 * mapping converts pixels to data for panning, box zoom, wheel zoom and the cursor search, and
 * hasUsableRanges() gates most of them. Changes made by hand are announced through
 * viewChangedByHand().
 */
#include "xy_plot_canvas.h"

#include "xy_plot_model.h"
#include "xy_plot_navigator.h"
#include "xy_plot_renderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

XYPlotCanvas::XYPlotCanvas(const XYPlotModel& model, XYPlotRenderer& renderer,
                           XYPlotNavigator& navigator, QWidget* parent)
    : QWidget(parent), model_(model), renderer_(renderer), navigator_(navigator),
      band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    // Everything is painted, every pixel, on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // StrongFocus lets both Tab and a click give focus, which the cursor keys and the dotted focus
    // frame need.
    setFocusPolicy(Qt::StrongFocus);
}

void XYPlotCanvas::setCursorPosition(std::optional<QPoint> position) {
    if (position == cursorPosition_) return;
    cursorPosition_ = position;
    update();
}

std::optional<QPointF> XYPlotCanvas::cursorPoint() const {
    // Only channel 0 is searched, using the model's shown points for it.
    if (!cursorPosition_ || model_.channelCount() == 0 || !renderer_.hasUsableRanges())
        return std::nullopt;
    const XYPlotMapping map = renderer_.mapping();
    if (!map.area.contains(*cursorPosition_)) return std::nullopt;
    const std::optional<QPointF> nearest = nearestInX(
        model_.shownPoints(0), model_.shownSortedByX(0), map.toDataX(cursorPosition_->x()));
    // A point outside the shown ranges would put the crosshair off the area.
    if (!nearest || !QRectF(map.area).contains(map.toPixel(*nearest))) return std::nullopt;
    return nearest;
}

void XYPlotCanvas::paintEvent(QPaintEvent*) {
    // This is cleared first, so a requestRepaint() that arrives during or after this paint
    // schedules the next one.
    repaintPending_ = false;
    QPainter painter(this);
    renderer_.paint(painter, size(), devicePixelRatioF());
    if (const std::optional<QPointF> point = cursorPoint())
        renderer_.paintCursor(painter, *point);
    if (hasFocus()) {
        QPen dotted(QColor(255, 210, 74), 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(renderer_.layout().data).adjusted(-2.5, -2.5, 2.5, 2.5));
    }
}

void XYPlotCanvas::setMouseMode(XYPlotMouseMode mode) {
    mode_ = mode;
    dragging_ = false;
    band_->hide();
    // Mouse tracking is on only in cursor mode, so moves without a button pressed reach
    // mouseMoveEvent() only there.
    setMouseTracking(mode == XYPlotMouseMode::Cursor);
    setCursorPosition(std::nullopt);
    switch (mode) {
    case XYPlotMouseMode::Axes:
        setCursor(Qt::OpenHandCursor);
        break;
    case XYPlotMouseMode::ZoomBox:
    case XYPlotMouseMode::Cursor:
        setCursor(Qt::CrossCursor);
        break;
    case XYPlotMouseMode::None:
        unsetCursor();
        break;
    }
}

void XYPlotCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !renderer_.hasUsableRanges()) return;
    // Drags start only inside the data area; elsewhere dragging_ stays false, and later moves and
    // releases are ignored.
    if (!renderer_.layout().data.contains(event->position().toPoint())) return;
    pressedAt_ = event->position().toPoint();
    lastPointer_ = event->position();
    if (mode_ == XYPlotMouseMode::Axes) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    } else if (mode_ == XYPlotMouseMode::ZoomBox) {
        dragging_ = true;
        band_->setGeometry(QRect(pressedAt_, QSize()));
        band_->show();
    }
}

void XYPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (mode_ == XYPlotMouseMode::Cursor) {
        setCursorPosition(event->position().toPoint());
        return;
    }
    if (!dragging_) return;
    if (mode_ == XYPlotMouseMode::Axes) {
        const XYPlotMapping map = renderer_.mapping();
        const QPointF from = map.toData(lastPointer_), to = map.toData(event->position());
        // The pan is the data distance between the previous and current pointer, reversed so the
        // data follows the pointer: dragging right makes to.x() exceed from.x(), which gives a
        // negative X pan.
        navigator_.panBy(from.x() - to.x(), from.y() - to.y());
        // This is stored after each step, so every move pans by its own increment rather than by
        // the distance from the press.
        lastPointer_ = event->position();
        emit viewChangedByHand();
    } else if (mode_ == XYPlotMouseMode::ZoomBox) {
        band_->setGeometry(QRect(pressedAt_, event->position().toPoint()).normalized());
    }
}

void XYPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    if (mode_ == XYPlotMouseMode::Axes) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    band_->hide();
    const QRect box = QRect(pressedAt_, event->position().toPoint()).normalized();
    // A click or a slip of the hand is not a zoom.
    if (box.width() < 4 || box.height() < 4) return;
    const XYPlotMapping map = renderer_.mapping();
    // The box is clipped to the data area, so a box dragged past an edge zooms only to the part
    // inside it.
    const QRect inside = box.intersected(map.area);
    if (navigator_.zoomTo(QRectF(map.toData(QPointF(inside.topLeft())),
                                 map.toData(QPointF(inside.bottomRight())))))
        emit viewChangedByHand();
}

void XYPlotCanvas::wheelEvent(QWheelEvent* event) {
    // Left unhandled, the wheel scrolls whatever holds the plot.
    event->ignore();
    if (mode_ != XYPlotMouseMode::Axes || !renderer_.hasUsableRanges()) return;
    // One wheel notch reports 120: a delta of 240 gives a factor of 0.8^2 = 0.64, and -240 gives
    // 0.8^-2 ≈ 1.56.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0) return;
    const QPointF at = renderer_.mapping().toData(event->position());
    navigator_.zoomAbout(at, std::pow(kWheelZoomPerNotch, notches));
    event->accept();
    emit viewChangedByHand();
}

void XYPlotCanvas::keyPressEvent(QKeyEvent* event) {
    const QRect area = renderer_.layout().data;
    if (mode_ != XYPlotMouseMode::Cursor || area.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    // With no cursor yet, the first Left or Right places it at the area centre without stepping,
    // because the step is zeroed.
    const QPoint from = cursorPosition_.value_or(area.center());
    int x = from.x();
    switch (event->key()) {
    case Qt::Key_Left:
        x -= cursorPosition_ ? step : 0;
        break;
    case Qt::Key_Right:
        x += cursorPosition_ ? step : 0;
        break;
    case Qt::Key_Home:
        x = area.left();
        break;
    case Qt::Key_End:
        x = area.right();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // X is clamped to the area's columns; Y is pinned to the centre because cursorPoint() uses
    // only the X.
    setCursorPosition(QPoint(std::clamp(x, area.left(), area.right()), area.center().y()));
    event->accept();
}

void XYPlotCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void XYPlotCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void XYPlotCanvas::leaveEvent(QEvent*) {
    // Leaving the widget hides the cursor, so no stale crosshair stays on the plot.
    if (mode_ == XYPlotMouseMode::Cursor) setCursorPosition(std::nullopt);
}

std::optional<QPointF> XYPlotCanvas::nearestInX(const std::vector<QPointF>& points, bool sortedByX,
                                                double x) {
    if (!std::isfinite(x)) return std::nullopt;
    std::optional<QPointF> best;
    double bestDistance = 0.0;
    const auto consider = [&](const QPointF& p) {
        const double distance = std::abs(p.x() - x);
        if (isFinite(p) && (!best || distance < bestDistance)) {
            best = p;
            bestDistance = distance;
        }
    };
    if (sortedByX) {
        // lower_bound finds the first point whose x is not below the target. For x values 0, 1, 2,
        // 3 and a target of 1.4, it lands on 2; then 2 and 3 are weighed going forward and 1 and 0
        // going backward, and 1 wins at distance 0.4.
        const auto after = std::lower_bound(points.begin(), points.end(), x,
                                            [](const QPointF& p, double v) { return p.x() < v; });
        // Look a few points to each side, past any non-finite Y values.
        for (auto it = after; it != points.end() && it - after < 8; ++it)
            consider(*it);
        for (auto it = after; it != points.begin() && after - it < 8;)
            consider(*--it);
        if (best) return best;
    }
    // This is reached when the points are unsorted or the window held no finite point; the full
    // scan then returns nullopt only if no point is finite.
    for (const QPointF& p : points)
        consider(p);
    return best;
}
