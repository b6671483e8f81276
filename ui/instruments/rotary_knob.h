#pragma once

// A rotary knob over a 270° scale: 225° (lower left) is PositionMin, the scale
// runs clockwise over the top to -45° (lower right), PositionMax. The operator
// turns it by dragging around its centre, with the keyboard and with the wheel.

#include <QFont>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "instrument_accessible.h"

class RotaryKnob : public QWidget, public AccessibleInstrument {
    Q_OBJECT
    Q_PROPERTY(double Position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(double PositionMin READ positionMin WRITE setPositionMin)
    Q_PROPERTY(double PositionMax READ positionMax WRITE setPositionMax)
    Q_PROPERTY(double KeyArrowStepSize READ keyArrowStepSize WRITE setKeyArrowStepSize)
    Q_PROPERTY(double KeyPageStepSize READ keyPageStepSize WRITE setKeyPageStepSize)
    Q_PROPERTY(double MouseWheelStepSize READ mouseWheelStepSize WRITE setMouseWheelStepSize)
    Q_PROPERTY(int KnobRadius READ knobRadius WRITE setKnobRadius)
    Q_PROPERTY(int labelDecimals READ labelDecimals WRITE setLabelDecimals)
    Q_PROPERTY(QString unit READ unit WRITE setUnit)
    Q_PROPERTY(int valueDecimals READ valueDecimals WRITE setValueDecimals)
    Q_PROPERTY(QString quantity READ quantity WRITE setQuantity)

public:
    static constexpr double kArcStartDegrees = 225.0; // where PositionMin sits
    static constexpr double kArcSpanDegrees = 270.0;  // swept clockwise to PositionMax

    explicit RotaryKnob(QWidget* parent = nullptr);

    double position() const { return position_; }
    void setPosition(double position); // clamped into PositionMin..PositionMax

    double positionMin() const { return min_; }
    void setPositionMin(double min);
    double positionMax() const { return max_; }
    void setPositionMax(double max);

    double keyArrowStepSize() const { return arrowStep_; }
    void setKeyArrowStepSize(double step) { arrowStep_ = step; }
    double keyPageStepSize() const { return pageStep_; }
    void setKeyPageStepSize(double step) { pageStep_ = step; }
    double mouseWheelStepSize() const { return wheelStep_; }
    void setMouseWheelStepSize(double step) { wheelStep_ = step; }

    int knobRadius() const { return knobRadius_; }
    void setKnobRadius(int radius);

    // Decimals of the scale labels, trailing zeros dropped; 0 (the default)
    // shows whole numbers, enough for any range wider than a few units.
    int labelDecimals() const { return labelDecimals_; }
    void setLabelDecimals(int decimals);
    // The text of the scale label at `value`.
    QString scaleLabel(double value) const;
    // Shown after the value ("896,0 µs"); empty for none.
    QString unit() const { return unit_; }
    void setUnit(const QString& unit);
    // Decimals of the value text: 1 by default ("896,0 µs"); a knob whose
    // steps are hundredths needs 2 ("0,05").
    int valueDecimals() const { return valueDecimals_; }
    void setValueDecimals(int decimals);
    // What the value measures, said before it to assistive technology
    // ("Es/N0 par porteuse : 20,0 dB") when the knob's name alone does not
    // tell; empty: the value alone.
    QString quantity() const { return quantity_; }
    void setQuantity(const QString& quantity);
    // The exact position with valueDecimals decimals and the unit, in the
    // locale set on the knob or its window, else the application's.
    QString valueText() const;
    // The value text shows under the knob while the pointer is over it, while
    // it is turned and for a moment after the operator's last step.
    bool showsValue() const;

    // Centre of the knob face in widget coordinates; drags turn around it.
    QPointF knobCenter() const;
    // Screen angle (degrees, counter-clockwise from 3 o'clock) that shows `position`.
    double angleForPosition(double position) const;
    // True while a drag or a step key is held: the indicator then turns aqua.
    bool isHeld() const { return dragging_ || !heldKeys_.isEmpty(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString accessibleText() const override;
    double accessibleValue() const override { return position_; }

signals:
    void positionChanged(double position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double clamped(double position) const;
    void turnByOperator(double position);
    double pointerAngle(QPointF point) const;
    int scaleOuterRadius() const;
    // The widget's size in designed pixels, and the knob's centre in them.
    QSizeF designedSize() const;
    QPointF faceCenter() const;
    void paintScale(QPainter& painter) const;
    void paintFace(QPainter& painter) const;
    void paintFocus(QPainter& painter) const;
    void paintValue(QPainter& painter) const;

    double position_ = 0.0;
    double min_ = 0.0;
    double max_ = 100.0;
    double arrowStep_ = 1.0;
    double pageStep_ = 10.0;
    double wheelStep_ = 1.0;
    int knobRadius_ = 25;
    int labelDecimals_ = 0;
    int valueDecimals_ = 1;

    bool dragging_ = false;
    double lastAngle_ = 0.0;
    int wheelRemainder_ = 0; // eighths of a degree not yet worth a step
    QSet<int> heldKeys_;
    QString unit_;
    QString quantity_;
    bool hovered_ = false;
    QTimer* valueShownAfterTurn_;
    QFont labelFont_;
};
