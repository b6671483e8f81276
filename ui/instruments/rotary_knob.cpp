/*
 * Holds a knob position clamped to [min_, max_] and changes it from drags around the knob centre,
 * wheel notches and keys. All three go through turnByOperator, which also restarts a single-shot
 * timer that keeps the value shown for 1.5 s. setPosition is the one place the position changes;
 * it repaints, notifies accessibility and emits positionChanged only when the clamped value
 * differs. Angles are in degrees, counter-clockwise from the right with y pointing up, and the arc
 * runs clockwise from kArcStartDegrees through kArcSpanDegrees.
 */
#include "rotary_knob.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

#include "caption_font.h"
#include "display_scale.h"

namespace {

constexpr int kWheelNotch = 120;     // angleDelta units of one wheel notch
constexpr int kValueLingerMs = 1500; // the value stays this long after a step

// Brings an angle difference into (-180, 180] so that crossing the ±180 seam does not jump. For
// example, from 170 to -170 the difference 340 becomes -20, which is 20 degrees counter-clockwise.
double wrappedDegrees(double degrees) {
    while (degrees > 180.0)
        degrees -= 360.0;
    while (degrees <= -180.0)
        degrees += 360.0;
    return degrees;
}

} // namespace

RotaryKnob::RotaryKnob(QWidget* parent)
    : QWidget(parent), valueShownAfterTurn_(new QTimer(this)), labelFont_(captionFont(11)) {
    setFocusPolicy(Qt::StrongFocus);
    valueShownAfterTurn_->setSingleShot(true);
    valueShownAfterTurn_->setInterval(kValueLingerMs);
    // When the timer ends, a repaint lets the value disappear once showsValue turns false.
    connect(valueShownAfterTurn_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

double RotaryKnob::clamped(double position) const {
    return qMax(min_, qMin(max_, position));
}

void RotaryKnob::setPosition(double position) {
    const double next = clamped(position);
    // Compares after clamping, so a request beyond a bound while already at that bound changes
    // nothing and emits nothing.
    if (next == position_) return;
    position_ = next;
    update();
    notifyAccessibleValueChanged(this, position_);
    notifyAccessibleDescriptionChanged(this);
    emit positionChanged(position_);
}

void RotaryKnob::turnByOperator(double position) {
    setPosition(position);
    // start() restarts a running timer, so turning continuously keeps the value shown until 1.5 s
    // after the last step.
    valueShownAfterTurn_->start();
    update();
}

void RotaryKnob::setUnit(const QString& unit) {
    unit_ = unit;
    update();
    notifyAccessibleDescriptionChanged(this);
}

QString RotaryKnob::valueText() const {
    // A locale given to the knob or to its window wins over the application's.
    QLocale numbers;
    // Walks up the parents to the first widget given its own locale; without one, the default
    // QLocale is used.
    for (const QWidget* w = this; w != nullptr; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetLocale)) {
            numbers = w->locale();
            break;
        }
    }
    // Without group separators, 12345.6 with one decimal reads "12345.6" rather than "12,345.6".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString value = numbers.toString(position_, 'f', valueDecimals_);
    return unit_.isEmpty() ? value : value + QLatin1Char(' ') + unit_;
}

bool RotaryKnob::showsValue() const {
    return hovered_ || isHeld() || valueShownAfterTurn_->isActive();
}

void RotaryKnob::setPositionMin(double min) {
    min_ = min;
    update();
    // Re-clamps the current position to the new bound, emitting positionChanged if the position
    // moved.
    setPosition(position_);
}

void RotaryKnob::setPositionMax(double max) {
    max_ = max;
    update();
    setPosition(position_);
}

void RotaryKnob::setValueDecimals(int decimals) {
    // Decimals are kept within 0 to 6; for example, 9 becomes 6.
    valueDecimals_ = qBound(0, decimals, 6);
    update();
    notifyAccessibleDescriptionChanged(this);
}

void RotaryKnob::setLabelDecimals(int decimals) {
    labelDecimals_ = qBound(0, decimals, 6);
    update();
}

void RotaryKnob::setKnobRadius(int radius) {
    // The radius is never below 4; it also sets how far from the centre a press still grabs the
    // knob.
    knobRadius_ = qMax(4, radius);
    updateGeometry();
    update();
}

double RotaryKnob::angleForPosition(double position) const {
    const double range = max_ - min_;
    // A position halfway along the range gives kArcStartDegrees minus half of kArcSpanDegrees. An
    // empty or inverted range puts every position at the start of the arc.
    const double fraction = range > 0.0 ? (clamped(position) - min_) / range : 0.0;
    return kArcStartDegrees - fraction * kArcSpanDegrees;
}

double RotaryKnob::pointerAngle(QPointF point) const {
    const QPointF c = knobCenter();
    return qRadiansToDegrees(std::atan2(c.y() - point.y(), point.x() - c.x()));
}

void RotaryKnob::setQuantity(const QString& quantity) {
    quantity_ = quantity;
    notifyAccessibleDescriptionChanged(this);
}

QString RotaryKnob::accessibleText() const {
    return quantity_.isEmpty() ? valueText() : quantity_ + QStringLiteral(" : ") + valueText();
}

void RotaryKnob::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPointF offset = event->position() - knobCenter();
    // The radius is scaled by the display scale so that it matches the drawn knob; presses outside
    // it are ignored.
    if (std::hypot(offset.x(), offset.y()) > knobRadius_ * displayScale(this)) return;
    dragging_ = true;
    lastAngle_ = pointerAngle(event->position());
    update();
}

void RotaryKnob::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Right on the centre the angle is meaningless; wait for the pointer to leave it.
    const QPointF offset = event->position() - knobCenter();
    if (std::hypot(offset.x(), offset.y()) < 1.0) return;
    const double angle = pointerAngle(event->position());
    const double clockwise = wrappedDegrees(lastAngle_ - angle);
    lastAngle_ = angle;
    // Incremental on purpose: after a clamp, turning back moves off the end at once.
    turnByOperator(position_ + clockwise / kArcSpanDegrees * (max_ - min_));
}

void RotaryKnob::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        update();
    }
}

void RotaryKnob::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // High-resolution wheels send fractions of a notch; keep them until they add up.
    // Summed in 64 bits: a delta near the int limits on top of a kept fraction
    // must not overflow.
    const long long total =
        static_cast<long long>(wheelRemainder_) + (delta.y() != 0 ? delta.y() : delta.x());
    // Division truncates toward zero. From a remainder of 0, a delta of 60 gives no notch and
    // keeps 60, and a further 60 makes one notch with nothing left over; a delta of -180 gives -1
    // notch and keeps -60.
    const long long notches = total / kWheelNotch;
    wheelRemainder_ = static_cast<int>(total - notches * kWheelNotch);
    if (notches != 0) turnByOperator(position_ + static_cast<double>(notches) * wheelStep_);
    event->accept();
}

void RotaryKnob::keyPressEvent(QKeyEvent* event) {
    double next = position_;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        next -= arrowStep_;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        next += arrowStep_;
        break;
    case Qt::Key_PageUp:
        next += pageStep_;
        break;
    case Qt::Key_PageDown:
        next -= pageStep_;
        break;
    case Qt::Key_Home:
        next = min_;
        break;
    case Qt::Key_End:
        next = max_;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Each key that moved the knob is recorded as held until its release.
    heldKeys_.insert(event->key());
    turnByOperator(next);
}

void RotaryKnob::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases are ignored, so a key stays held during repeat. A release of a key that
    // was never recorded goes to the base class.
    if (event->isAutoRepeat() || !heldKeys_.remove(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    update();
}

void RotaryKnob::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void RotaryKnob::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

void RotaryKnob::focusOutEvent(QFocusEvent* event) {
    // Releases that happen elsewhere never reach us; do not stay lit.
    heldKeys_.clear();
    QWidget::focusOutEvent(event);
    update();
}
