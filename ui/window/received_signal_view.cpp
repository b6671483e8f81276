#include "received_signal_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A symmetric range that holds `peak`: 0.5, 1, 2, 5, 10, ...
double niceExtent(double peak) {
    double extent = 0.5;
    for (int step = 0; extent < peak && step < 40; ++step) {
        extent *= (step % 3 == 1) ? 2.5 : 2.0;
    }
    return extent;
}

} // namespace

ReceivedSignalView::ReceivedSignalView(QWidget* parent) : ScopeView(parent, false) {
    rescale();
}

void ReceivedSignalView::addSymbol(std::vector<double> realParts, int guardUs) {
    symbols_.push_back({std::move(realParts), guardUs});
    while (static_cast<int>(symbols_.size()) > kSymbolsShown)
        symbols_.pop_front();
    rescale();
    notifyAccessibleValueChanged(this, microseconds());
}

void ReceivedSignalView::clear() {
    symbols_.clear();
    rescale();
}

int ReceivedSignalView::microseconds() const {
    int total = 0;
    for (const Symbol& symbol : symbols_)
        total += static_cast<int>(symbol.realParts.size());
    return total;
}

QString ReceivedSignalView::accessibleText() const {
    return QStringLiteral("%1 µs, %2 symboles").arg(microseconds()).arg(symbols_.size());
}

void ReceivedSignalView::rescale() {
    double peak = 0.0;
    for (const Symbol& symbol : symbols_) {
        for (double value : symbol.realParts) {
            if (std::isfinite(value)) peak = std::max(peak, std::abs(value));
        }
    }
    const double extent = niceExtent(peak);
    const double span = std::max(microseconds(), 1);
    const double xStep = span > 3000 ? 1000.0 : 500.0;
    QList<double> xTicks;
    for (double x = 0.0; x <= span; x += xStep)
        xTicks << x;
    setAxes({0.0, span, xTicks, QStringLiteral("temps (µs)")},
            {-extent, extent, {-extent, -extent / 2, 0.0, extent / 2, extent}, QString()});
}

void ReceivedSignalView::paintData(QPainter& painter) {
    const QRectF area = dataArea();
    int start = 0;
    for (const Symbol& symbol : symbols_) {
        const QPointF left = toPixel(start, 0.0);
        const QPointF right = toPixel(start + symbol.guardUs, 0.0);
        painter.fillRect(QRectF(left.x(), area.top(), right.x() - left.x(), area.height()),
                         QColor(40, 60, 140));
        start += static_cast<int>(symbol.realParts.size());
    }
    QPainterPath path;
    int t = 0;
    for (const Symbol& symbol : symbols_) {
        for (double value : symbol.realParts) {
            const QPointF point = toPixel(t, std::isfinite(value) ? value : 0.0);
            if (t == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
            ++t;
        }
    }
    painter.setPen(QPen(Qt::red, 0));
    painter.drawPath(path);
}
