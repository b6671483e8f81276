#pragma once

// What the mouse does on the plot's canvas, by toolbar mode:
// - Axes: dragging pans both axes with the pointer; the wheel zooms both
//   axes about the point under the pointer.
// - Zoom box: dragging draws a rubber band; releasing zooms to it.
// - Cursor: the data cursor follows the pointer.
// Without a mode the mouse leaves the plot alone.

#include <QObject>
#include <QPoint>
#include <QPointF>

class QMouseEvent;
class QRubberBand;
class QWheelEvent;
class XYPlotCanvas;
class XYPlotNavigator;
class XYPlotRenderer;

class XYPlotMouseHandler : public QObject {
    Q_OBJECT

public:
    enum class Mode { None, Axes, ZoomBox, Cursor };

    XYPlotMouseHandler(XYPlotCanvas& canvas, XYPlotNavigator& navigator,
                       const XYPlotRenderer& renderer);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Per notch of the wheel, away from the user zooms in.
    static constexpr double kWheelZoomPerNotch = 0.8;

signals:
    // The operator changed the view by hand.
    void viewChangedByHand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    bool wheel(QWheelEvent* event);

    XYPlotCanvas& canvas_;
    XYPlotNavigator& navigator_;
    const XYPlotRenderer& renderer_;
    Mode mode_ = Mode::None;
    bool dragging_ = false;
    QPoint pressedAt_;
    QPointF lastPointer_;
    QRubberBand* band_ = nullptr;
};
