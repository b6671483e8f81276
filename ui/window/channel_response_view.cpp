#include "channel_response_view.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

ChannelResponseView::ChannelResponseView(QWidget* parent) : ScopeView(parent, false) {
    QList<double> carriers;
    for (int k = 1; k <= cofdm::kCarrierCount; ++k)
        carriers << k;
    setAxes({0.5, cofdm::kCarrierCount + 0.5, carriers, QStringLiteral("porteuse")},
            {kFloorDb, 10.0, {-40.0, -30.0, -20.0, -10.0, 0.0, 10.0}, QString()});
    QStringList names;
    for (int k = 1; k <= cofdm::kCarrierCount; ++k)
        names << QStringLiteral("Réponse porteuse %1").arg(k);
    setAccessibleItemNames(names);
}

void ChannelResponseView::setMagnitudes(const std::array<double, cofdm::kCarrierCount>& magnitudes,
                                        const Notches& notches) {
    notches_ = notches;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        const double db = 20.0 * std::log10(magnitudes[k]);
        decibels_[k] = std::isfinite(db) && !notches_[k] ? std::max(db, kFloorDb) : kFloorDb;
    }
    update();
    notifyAccessibleValueChanged(this, accessibleValue());
    notifyAccessibleDescriptionChanged(this);
}

QString ChannelResponseView::accessibleText() const {
    QStringList inNotch;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        if (notches_[k]) inNotch << QString::number(k + 1);
    }
    if (!inNotch.isEmpty()) {
        return (inNotch.size() == 1 ? QStringLiteral("creux : porteuse %1")
                                    : QStringLiteral("creux : porteuses %1"))
            .arg(inNotch.join(QStringLiteral(", ")));
    }
    return QStringLiteral("minimum %1 dB").arg(locale().toString(accessibleValue(), 'f', 1));
}

double ChannelResponseView::accessibleValue() const {
    return *std::min_element(decibels_.begin(), decibels_.end());
}

QString ChannelResponseView::accessibleItemText(int index) const {
    if (notches_.at(index)) return QStringLiteral("creux");
    return QStringLiteral("%1 dB").arg(locale().toString(decibels_.at(index), 'f', 1));
}

QRect ChannelResponseView::accessibleItemRect(int index) const {
    const QPointF top = toPixel(index + 1 - 0.3, 10.0);
    const QPointF bottom = toPixel(index + 1 + 0.3, kFloorDb);
    return QRectF(top, bottom).toAlignedRect();
}

QString ChannelResponseView::tickLabel(const Axis& axis, double value) const {
    if (&axis == &yAxis()) return QStringLiteral("%1 dB").arg(value);
    return ScopeView::tickLabel(axis, value);
}

void ChannelResponseView::paintData(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        if (notches_[k]) {
            paintNotch(painter, k);
            continue;
        }
        const QPointF base = toPixel(k + 1, 0.0);
        const QPointF tip = toPixel(k + 1, decibels_[k]);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(base, tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(tip, 3.5, 3.5);
    }
}

// A hollow triangle pointing down onto the foot of the scale, in another
// colour than the stems, with "creux" above it: no level is claimed.
void ChannelResponseView::paintNotch(QPainter& painter, int carrier) {
    const QColor notchColour(255, 170, 0);
    const QPointF foot = toPixel(carrier + 1, kFloorDb);
    const double half = 5.0;
    const QPointF apex(foot.x(), foot.y() - 2.0);
    const QPolygonF triangle{apex, QPointF(apex.x() - half, apex.y() - 2 * half),
                             QPointF(apex.x() + half, apex.y() - 2 * half)};
    painter.setPen(QPen(notchColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);
    const QString label = QStringLiteral("creux");
    const QFontMetricsF metrics(painter.font());
    const QPointF textAt(apex.x() - metrics.horizontalAdvance(label) / 2,
                         apex.y() - 2 * half - metrics.descent() - 2.0);
    painter.drawText(textAt, label);
}
