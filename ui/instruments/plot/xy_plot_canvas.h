#pragma once

// The drawing surface of a plot, below its toolbar: blits the static layer,
// draws the traces and, in cursor mode, the data cursor. Repaints are asked
// for with requestRepaint(), which calls update() only once until the next
// paint however many points arrive in between.

#include <QPoint>
#include <QWidget>

#include <optional>

class XYPlotRenderer;
class XYPlotScene;

class XYPlotCanvas : public QWidget {
    Q_OBJECT

public:
    XYPlotCanvas(const XYPlotScene& scene, XYPlotRenderer& renderer, QWidget* parent = nullptr);

    void requestRepaint() {
        if (!repaintPending_) {
            repaintPending_ = true;
            update();
        }
    }

    // Where the data cursor follows the pointer; nullopt hides it.
    void setCursorPosition(std::optional<QPoint> position);
    std::optional<QPointF> cursorPoint() const; // the data point under the cursor

    QSize sizeHint() const override { return {400, 250}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const XYPlotScene& scene_;
    XYPlotRenderer& renderer_;
    std::optional<QPoint> cursorPosition_;
    bool repaintPending_ = false;
};
