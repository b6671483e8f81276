// How the switch looks, drawn in a fixed 38 x 73 space scaled to the widget:
// a dark housing, a small indicator lamp near the top and a rocker lever whose
// pressed half sinks into its well while the other half stands out.

#include <QPainter>

#include "rocker_switch.h"

namespace {

constexpr QSizeF kDesign(38.0, 73.0);
const QColor kLampOn(0, 255, 0); // lime
const QColor kLampOff(0, 85, 0); // dark green
const QRectF kLamp(12.5, 5.5, 13.0, 6.0);
const QRectF kWell(5.5, 15.5, 27.0, 53.0);
const QRectF kLever(7.5, 17.5, 23.0, 49.0);

// One half of the lever; `outerAtTop` tells which end of the half is its free end.
void paintHalf(QPainter& painter, const QRectF& half, bool pressed, bool outerAtTop) {
    const QPointF pivotEnd = outerAtTop ? half.bottomLeft() : half.topLeft();
    const QPointF freeEnd = outerAtTop ? half.topLeft() : half.bottomLeft();
    QLinearGradient shade(pivotEnd, freeEnd);
    if (pressed) { // tilted away from the light, deeper at its free end
        shade.setColorAt(0.0, QColor(72, 72, 76));
        shade.setColorAt(1.0, QColor(38, 38, 42));
    } else { // tilted towards the light, brightest at the lip
        shade.setColorAt(0.0, QColor(96, 96, 100));
        shade.setColorAt(1.0, QColor(168, 168, 172));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(half);
    if (!pressed) { // the lip catches the light
        const double y = outerAtTop ? half.top() : half.bottom() - 3.0;
        painter.setBrush(QColor(205, 205, 210));
        painter.drawRect(QRectF(half.left(), y, half.width(), 3.0));
    }
}

} // namespace

void RockerSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / kDesign.width(), height() / kDesign.height());

    QLinearGradient housing(0.0, 0.0, kDesign.width(), kDesign.height());
    housing.setColorAt(0.0, QColor(88, 88, 92));
    housing.setColorAt(1.0, QColor(34, 34, 36));
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(housing);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 37.0, 72.0), 3.0, 3.0);

    painter.setPen(QPen(QColor(15, 15, 15), 1.0));
    painter.setBrush(active_ ? kLampOn : kLampOff);
    painter.drawRoundedRect(kLamp, 1.5, 1.5);

    painter.setBrush(QColor(18, 18, 20));
    painter.drawRect(kWell);

    const double middle = kLever.center().y();
    const QRectF top(kLever.left(), kLever.top(), kLever.width(), middle - kLever.top());
    const QRectF bottom(kLever.left(), middle, kLever.width(), kLever.bottom() - middle);
    paintHalf(painter, top, active_, true);
    paintHalf(painter, bottom, !active_, false);

    painter.setPen(QPen(QColor(20, 20, 22), 1.0));
    painter.drawLine(QPointF(kLever.left(), middle), QPointF(kLever.right(), middle));

    // "I" on the upper half, "O" on the lower, brighter on the half that stands out.
    const QColor bright(235, 235, 235), dim(140, 140, 140);
    painter.setPen(QPen(active_ ? dim : bright, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(19.0, 24.0), QPointF(19.0, 35.0));
    painter.setPen(QPen(active_ ? bright : dim, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(19.0, 54.0), 4.0, 5.0);

    if (hasFocus()) {
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(255, 255, 255), 1.0, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
