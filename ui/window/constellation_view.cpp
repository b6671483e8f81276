#include "constellation_view.h"

#include <QPainter>

#include "cofdm/symbol_mapper.h"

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
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    for (int value = 0; value < 16; ++value) {
        const cofdm::BitString pattern = cofdm::NibbleToBitString(value);
        const cofdm::ComplexPoint point = cofdm::PatternPoint(pattern).value();
        const QPointF centre = toPixel(point.re, point.im);
        painter.drawLine(centre - QPointF(4, 0), centre + QPointF(4, 0));
        painter.drawLine(centre - QPointF(0, 4), centre + QPointF(0, 4));
        painter.drawText(centre + QPointF(5, -4), QString::fromStdString(pattern));
    }
}

void ConstellationView::paintData(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintReferences(painter);
    painter.setPen(Qt::NoPen);
    const int count = static_cast<int>(ticks_.size());
    for (int age = 0; age < count; ++age) {
        // The newest tick is drawn last and fully opaque; older ones fade out.
        const int index = age;
        const int alpha = 40 + 215 * (index + 1) / count;
        painter.setBrush(QColor(255, 40, 40, alpha));
        for (const QPointF& point : ticks_[index]) {
            painter.drawEllipse(toPixel(point.x(), point.y()), 2.5, 2.5);
        }
    }
}
