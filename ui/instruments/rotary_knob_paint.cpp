// How the knob looks: the scale with its ticks and labels, the raised face, the
// indicator dot and the focus rectangle. Distances are in pixels around the
// knob radius, so the scale hugs the knob whatever the widget size. On a
// scaled panel it all draws in the designed pixels, scaled as one.

#include <QLocale>
#include <QPainter>
#include <QtMath>
#include <cmath>

#include "display_scale.h"
#include "rotary_knob.h"

namespace {

constexpr double kTickGap = 4.0; // between the knob rim and the ticks
constexpr double kMajorTick = 7.0;
constexpr double kMinorTick = 4.0;
constexpr double kLabelGap = 3.0; // between the major ticks and their labels
constexpr int kMajorTicks = 5;    // minimum, quarter points, maximum
constexpr int kMinorPerMajor = 4;
constexpr double kLabelAllowance = 30.0; // room for a label such as "1000"

const QColor kIndicatorIdle(255, 0, 0);   // red
const QColor kIndicatorHeld(0, 255, 255); // aqua

QPointF unitVector(double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return {std::cos(radians), -std::sin(radians)}; // screen y grows downwards
}

} // namespace

int RotaryKnob::scaleOuterRadius() const {
    return qRound(knobRadius_ + kTickGap + kMajorTick);
}

QSizeF RotaryKnob::designedSize() const {
    return QSizeF(size()) / displayScale(this);
}

QPointF RotaryKnob::faceCenter() const {
    // The scale leaves a gap at the bottom: sit a little lower so it looks centred.
    const double ring = scaleOuterRadius() + kLabelGap + 11.0;
    const double drop = ring * (1.0 - std::sin(qDegreesToRadians(45.0))) / 2.0;
    const QSizeF area = designedSize();
    return {area.width() / 2.0, std::round(area.height() / 2.0 + drop)};
}

QPointF RotaryKnob::knobCenter() const {
    return faceCenter() * displayScale(this);
}

QSize RotaryKnob::sizeHint() const {
    const int side = 2 * qRound(scaleOuterRadius() + kLabelGap + kLabelAllowance);
    return {side, side};
}

QSize RotaryKnob::minimumSizeHint() const {
    return {2 * knobRadius_ + 4, 2 * knobRadius_ + 4};
}

void RotaryKnob::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = displayScale(this);
    painter.scale(scale, scale);
    paintScale(painter);
    paintFace(painter);
    if (showsValue()) paintValue(painter);
    if (hasFocus()) paintFocus(painter);
}

void RotaryKnob::paintScale(QPainter& painter) const {
    const QPointF c = faceCenter();
    const double inner = knobRadius_ + kTickGap;
    const int steps = (kMajorTicks - 1) * (kMinorPerMajor + 1);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int i = 0; i <= steps; ++i) {
        const QPointF u = unitVector(kArcStartDegrees - kArcSpanDegrees * i / steps);
        const bool major = i % (kMinorPerMajor + 1) == 0;
        const double outer = inner + (major ? kMajorTick : kMinorTick);
        painter.setPen(QPen(ink, major ? 1.5 : 1.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(c + u * inner, c + u * outer);
    }
    painter.setPen(ink);

    painter.setFont(labelFont_);
    const QFontMetricsF metrics(labelFont_);
    for (int i = 0; i < kMajorTicks; ++i) {
        const double value = min_ + (max_ - min_) * i / (kMajorTicks - 1);
        const QString text = scaleLabel(value);
        const QRectF box = metrics.tightBoundingRect(text);
        const QPointF u = unitVector(kArcStartDegrees - kArcSpanDegrees * i / (kMajorTicks - 1));
        // Push the label out until its box clears the tick ring along this direction.
        const double alongX = std::abs(u.x()) > 1e-9 ? box.width() / 2.0 / std::abs(u.x()) : 1e9;
        const double alongY = std::abs(u.y()) > 1e-9 ? box.height() / 2.0 / std::abs(u.y()) : 1e9;
        const QPointF centre = c + u * (scaleOuterRadius() + kLabelGap + qMin(alongX, alongY));
        painter.drawText(centre - box.center(), text);
    }
}

QString RotaryKnob::scaleLabel(double value) const {
    if (labelDecimals_ == 0) return QString::number(std::lround(value));
    QLocale numbers = locale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = numbers.toString(value, 'f', labelDecimals_);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(numbers.decimalPoint())) text.chop(numbers.decimalPoint().size());
    return text == QStringLiteral("-0") || text == numbers.negativeSign() + QLatin1Char('0')
               ? QStringLiteral("0")
               : text;
}

void RotaryKnob::paintFace(QPainter& painter) const {
    const QPointF c = faceCenter();
    const double r = knobRadius_;
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(0, 0, 0, 70)); // soft shadow to the lower right
    painter.drawEllipse(c + QPointF(1.5, 1.5), r, r);

    QLinearGradient rim(c - QPointF(r, r), c + QPointF(r, r));
    rim.setColorAt(0.0, QColor(255, 255, 255));
    rim.setColorAt(1.0, QColor(90, 90, 90));
    painter.setBrush(rim);
    painter.drawEllipse(c, r, r);

    const double face = r - qMax(2.0, r * 0.1);
    QLinearGradient top(c - QPointF(face, face), c + QPointF(face, face));
    top.setColorAt(0.0, QColor(232, 232, 232));
    top.setColorAt(1.0, QColor(190, 190, 190));
    painter.setBrush(top);
    painter.drawEllipse(c, face, face);

    painter.setPen(QPen(QColor(80, 80, 80), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);

    const double dot = qMax(2.5, r * 0.15);
    const QPointF u = unitVector(angleForPosition(position_));
    const QColor colour = isHeld() ? kIndicatorHeld : kIndicatorIdle;
    painter.setPen(QPen(colour.darker(170), 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(c + u * (face - dot - 2.0), dot, dot);
}

void RotaryKnob::paintValue(QPainter& painter) const {
    // In the gap the scale leaves at the bottom, between the end labels.
    const QString text = valueText();
    const QFontMetricsF metrics(labelFont_);
    const QSizeF size(metrics.horizontalAdvance(text) + 6.0, metrics.height() + 2.0);
    const QSizeF area = designedSize();
    const QRectF box(
        QPointF(area.width() / 2.0 - size.width() / 2.0, area.height() - size.height() - 1.0),
        size);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1.0));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(labelFont_);
    painter.drawText(box, Qt::AlignCenter, text);
}

void RotaryKnob::paintFocus(QPainter& painter) const {
    painter.resetTransform(); // a 1-pixel frame at any scale
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
