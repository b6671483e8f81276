#include "constellation_view.h"

#include <QPainter>
#include <algorithm>

#include "cofdm/transmitter/symbol_mapper.h"
#include "display_scale.h"

namespace {

constexpr double kExtent = 1.5;

} // namespace

ConstellationView::ConstellationView(QWidget* parent) : ScopeView(parent, true) {
    const QList<double> ticks{-1.0, -0.3, 0.3, 1.0};
    setAxes({-kExtent, kExtent, ticks, QStringLiteral("partie réelle / partie imaginaire")},
            {-kExtent, kExtent, ticks, QString()});
}

void ConstellationView::addTick(const std::vector<QPointF>& points) {
    ticks_.push_back(points);
    while (static_cast<int>(ticks_.size()) > kTicksShown)
        ticks_.pop_front();
    update();
    notifyAccessibleValueChanged(this, pointCount());
}

void ConstellationView::clear() {
    ticks_.clear();
    update();
    notifyAccessibleValueChanged(this, 0);
}

int ConstellationView::pointCount() const {
    int count = 0;
    for (const auto& tick : ticks_)
        count += static_cast<int>(tick.size());
    return count;
}

QString ConstellationView::accessibleText() const {
    return QStringLiteral("%1 points").arg(pointCount());
}

void ConstellationView::paintReferences(QPainter& painter) const {
    painter.setPen(QPen(QColor(200, 200, 200), 0));
    const qreal scale = displayScale(this);
    QFont small = font();
    small.setPixelSize(std::max(1, int(10 * scale)));
    painter.setFont(small);
    const qreal arm = 4 * scale;
    for (int value = 0; value < 16; ++value) {
        const cofdm::BitString pattern = cofdm::NibbleToBitString(value);
        const cofdm::ComplexPoint point = cofdm::PatternPoint(pattern).value();
        const QPointF centre = toPixel(point.re, point.im);
        painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
        painter.drawText(centre + QPointF(arm + scale, -arm), QString::fromStdString(pattern));
    }
}

void ConstellationView::paintData(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintReferences(painter);
    painter.setPen(Qt::NoPen);
    const qreal radius = 2.5 * displayScale(this);
    const int count = static_cast<int>(ticks_.size());
    for (int age = 0; age < count; ++age) {
        // The newest tick is drawn last and fully opaque; older ones fade out.
        const int index = age;
        const int alpha = 40 + 215 * (index + 1) / count;
        painter.setBrush(QColor(255, 40, 40, alpha));
        for (const QPointF& point : ticks_[index]) {
            painter.drawEllipse(toPixel(point.x(), point.y()), radius, radius);
        }
    }
}
