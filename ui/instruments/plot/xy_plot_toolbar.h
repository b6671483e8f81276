#pragma once

// The plot's own toolbar: resume, pause, axes mode, zoom in, zoom out, zoom
// box, cursor, edit, copy, save and print. It only offers the actions; the
// plot connects them. The three mouse modes exclude one another and can all
// be off; pause stays pressed while the display is frozen. Each button takes
// the keyboard focus by Tab (shown by a yellow frame), is pressed by Space or
// Enter, and is named for screen readers by its French tooltip. On a scaled
// panel (display_scale.h) its buttons, icons and spacing follow the scale.

#include <QToolBar>

class QAction;
class QActionGroup;

class XYPlotToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit XYPlotToolBar(QWidget* parent = nullptr);

    QAction* resume() const { return resume_; }
    QAction* pause() const { return pause_; }
    QAction* axesMode() const { return axesMode_; }
    QAction* zoomIn() const { return zoomIn_; }
    QAction* zoomOut() const { return zoomOut_; }
    QAction* zoomBox() const { return zoomBox_; }
    QAction* cursor() const { return cursor_; }
    QAction* edit() const { return edit_; }
    QAction* copy() const { return copy_; }
    QAction* save() const { return save_; }
    QAction* print() const { return print_; }

    static constexpr int kDesignedIconSide = 16;

    // Sizes the buttons and redraws the icons for a panel shown at `scale`.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal scale_ = 1.0;
    QAction* resume_;
    QAction* pause_;
    QAction* axesMode_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* zoomBox_;
    QAction* cursor_;
    QAction* edit_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QActionGroup* modes_;
};
