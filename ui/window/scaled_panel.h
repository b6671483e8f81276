#pragma once

// A window's client area that scales as a whole. Once built at its designed
// size, it remembers where each control sits; when the area is resized it
// lays every control out again at one factor, min(width / designed width,
// height / designed height), centred with even margins, and scales the font
// and the instruments' own pixel sizes (display_scale.h) by the same factor.
// The controls repaint at their new size, so everything stays sharp.
//
// Children of plain QFrame panels are laid out as well; any other widget
// arranges its own insides when it is resized.

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

class ScaledPanel : public QWidget {
    Q_OBJECT

public:
    explicit ScaledPanel(QSize designed, QWidget* parent = nullptr);

    QSize designedSize() const { return designed_; }
    qreal scale() const { return scale_; }
    // Where the designed area starts: the left and top margins.
    QPoint origin() const { return origin_; }

    // Takes the controls' present geometry and the font as the design; call
    // once the panel is built, at its designed size.
    void captureDesign();

    // The factor at which the design fits `area`.
    qreal scaleToFit(QSize area) const;

    QSize sizeHint() const override { return designed_; }
    QSize minimumSizeHint() const override { return designed_ / 4; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry; // designed, in its parent
        bool onPanel;   // a direct child: placed after the margin
    };
    void capture(QWidget* parent, bool onPanel);
    void applyScale();
    QRect scaled(const QRect& designed) const;

    QSize designed_;
    QFont designedFont_;
    std::vector<Placed> placed_;
    qreal scale_ = 1.0;
    QPoint origin_;
};
