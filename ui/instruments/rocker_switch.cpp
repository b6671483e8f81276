/*
 * Keeps the switch's position and sends both a left-button release over the widget and an
 * unmodified Space press through click(). click() signals first, then toggles the position, which
 * repaints, notifies accessibility and emits activeChanged.
 */
#include "rocker_switch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

RockerSwitch::RockerSwitch(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void RockerSwitch::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    update();
    notifyAccessibleValueChanged(this, accessibleValue());
    notifyAccessibleDescriptionChanged(this);
    emit activeChanged(active_);
}

QString RockerSwitch::accessibleText() const {
    return active_ ? activeDescription_ : inactiveDescription_;
}

void RockerSwitch::click() {
    // The QPointer becomes null if a clicked() handler deletes the switch, so the toggle is
    // skipped instead of touching a destroyed object.
    QPointer<RockerSwitch> self(this);
    emit clicked();
    if (self) // a handler may have closed the panel
        setActive(!active_);
}

void RockerSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void RockerSwitch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // A release outside the widget cancels the press without a click.
    if (rect().contains(event->position().toPoint())) click();
}

void RockerSwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Auto-repeat presses are ignored, so holding Space flips the switch once.
    if (!event->isAutoRepeat()) click();
}
