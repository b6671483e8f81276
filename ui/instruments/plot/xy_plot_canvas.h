#pragma once

// The drawing surface of a plot, below its toolbar, and what the mouse does
// on it. It paints through the renderer and, in cursor mode, the data cursor.
// Repaints are asked for with requestRepaint(), which calls update() only
// once until the next paint however many points arrive in between.
//
// The mouse, by toolbar mode:
// - Axes: dragging pans both axes with the pointer; the wheel zooms both
//   axes about the point under the pointer.
// - Zoom box: dragging draws a rubber band; releasing zooms to it.
// - Cursor: the data cursor follows the pointer.
// Without a mode the mouse leaves the plot alone.
//
// The canvas takes the keyboard focus by Tab or a click (a dotted frame round
// the data area shows it). In cursor mode the Left and Right keys move the
// data cursor by a pixel column, ten with Shift; Home and End go to the ends.

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

class QRubberBand;
class XYPlotModel;
class XYPlotNavigator;
class XYPlotRenderer;

enum class XYPlotMouseMode { None, Axes, ZoomBox, Cursor };

class XYPlotCanvas : public QWidget {
    Q_OBJECT

public:
    XYPlotCanvas(const XYPlotModel& model, XYPlotRenderer& renderer, XYPlotNavigator& navigator,
                 QWidget* parent = nullptr);

    void requestRepaint() {
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    }

    XYPlotMouseMode mouseMode() const { return mode_; }
    void setMouseMode(XYPlotMouseMode mode);
    // Per notch of the wheel, away from the user zooms in.
    static constexpr double kWheelZoomPerNotch = 0.8;

    // Where the data cursor follows the pointer; nullopt hides it.
    void setCursorPosition(std::optional<QPoint> position);
    std::optional<QPointF> cursorPoint() const; // the data point under the cursor

    // The point nearest in X: bisection when the points are sorted by X, a
    // scan otherwise. NaN points are never chosen.
    static std::optional<QPointF> nearestInX(const std::vector<QPointF>& points, bool sortedByX,
                                             double x);

    QSize sizeHint() const override { return {400, 250}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

signals:
    // The operator changed the view by hand.
    void viewChangedByHand();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const XYPlotModel& model_;
    XYPlotRenderer& renderer_;
    XYPlotNavigator& navigator_;
    std::optional<QPoint> cursorPosition_;
    bool repaintPending_ = false;
    XYPlotMouseMode mode_ = XYPlotMouseMode::None;
    bool dragging_ = false;
    QPoint pressedAt_;
    QPointF lastPointer_;
    QRubberBand* band_;
};
