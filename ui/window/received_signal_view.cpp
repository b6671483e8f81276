/*
 * Plots the real part of the most recent received symbols, one sample per microsecond, with each
 * symbol's guard interval shaded behind the trace. Symbols live in a held container. Its live copy
 * keeps filling while the view is paused, and the axis fitting, painting, accessible text and CSV
 * export all read the shown copy. The axes are refitted whenever the shown data changes or the
 * hold ends.
 */
#include "received_signal_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "display_scale.h"
#include "xy_plot_export.h"
#include "xy_plot_theme.h"

namespace {

// A symmetric range that holds `peak`: 0.5, 1, 2.5, 5, 10, ...
double niceExtent(double peak) {
    // The multipliers cycle 2, 2.5, 2. A peak of 3 runs 0.5, 1, 2.5, then stops at 5. A zero peak
    // keeps 0.5, and the 40-step cap bounds the loop for huge or infinite peaks.
    double extent = 0.5;
    for (int step = 0; extent < peak && step < 40; ++step) {
        extent *= (step % 3 == 1) ? 2.5 : 2.0;
    }
    return extent;
}

} // namespace

ReceivedSignalView::ReceivedSignalView(QWidget* parent) : ScopeView(parent, false) {
    fitAxes();
}

void ReceivedSignalView::addSymbol(std::vector<double> realParts, int guardUs) {
    Symbols& symbols = symbols_.live();
    symbols.push_back({std::move(realParts), guardUs});
    // Only the newest kSymbolsShown symbols are kept, so a fifth push drops the oldest.
    while (static_cast<int>(symbols.size()) > kSymbolsShown)
        symbols.pop_front();
    // While paused, data still accrues, but the axes and the picture stay as they were.
    if (isPaused()) return;
    fitAxes();
    dataChanged();
    notifyAccessibleValueChanged(this, microseconds());
}

void ReceivedSignalView::clear() {
    symbols_.live().clear();
    if (isPaused()) return;
    fitAxes();
    dataChanged();
}

void ReceivedSignalView::holdData(bool held) {
    symbols_.hold(held);
    if (held) return;
    fitAxes();
    notifyAccessibleValueChanged(this, microseconds());
}

int ReceivedSignalView::microseconds() const {
    int total = 0;
    for (const Symbol& symbol : symbols_.shown())
        total += static_cast<int>(symbol.realParts.size());
    return total;
}

QString ReceivedSignalView::accessibleText() const {
    return QStringLiteral("%1 µs, %2 symboles").arg(microseconds()).arg(symbols_.shown().size());
}

void ReceivedSignalView::fitAxes() {
    double peak = 0.0;
    for (const Symbol& symbol : symbols_.shown()) {
        for (double value : symbol.realParts) {
            // Non-finite samples are left out of the scale here and are drawn at 0 in paintData.
            if (std::isfinite(value)) peak = std::max(peak, std::abs(value));
        }
    }
    const double extent = niceExtent(peak);
    // The span is at least 1 so an empty view still has an x range. Above 3000 µs the ticks widen
    // to every 1000: four 1000 µs symbols give ticks 0, 1000, …, 4000.
    const double span = std::max(microseconds(), 1);
    const double xStep = span > 3000 ? 1000.0 : 500.0;
    QList<double> xTicks;
    for (double x = 0.0; x <= span; x += xStep)
        xTicks << x;
    setAxes({0.0, span, xTicks, QStringLiteral("temps (µs)"), 1.0},
            {-extent, extent, {-extent, -extent / 2, 0.0, extent / 2, extent}, QString()});
}

bool ReceivedSignalView::writeFigureCsv(QIODevice& device) const {
    std::vector<double> cells;
    cells.reserve(std::size_t(microseconds()) * 3);
    int t = 0;
    for (const Symbol& symbol : symbols_.shown()) {
        for (std::size_t i = 0; i < symbol.realParts.size(); ++i, ++t)
            cells.insert(cells.end(),
                         {double(t), symbol.realParts[i], int(i) < symbol.guardUs ? 1.0 : 0.0});
    }
    return writeCsvTable(device, "t_us;re;guard", cells, 3);
}

void ReceivedSignalView::paintData(QPainter& painter, const XYPlotTheme& theme) {
    const QRectF area = dataArea();
    // Dark blue under a red trace on the screen, pale blue on paper.
    const QColor guard = theme.darkenTraces ? QColor(205, 215, 240) : QColor(40, 60, 140);
    int start = 0;
    for (const Symbol& symbol : symbols_.shown()) {
        // Each symbol's shading starts where the previous symbol's samples ended and covers
        // guardUs microseconds.
        const QPointF left = toPixel(start, 0.0);
        const QPointF right = toPixel(start + symbol.guardUs, 0.0);
        painter.fillRect(QRectF(left.x(), area.top(), right.x() - left.x(), area.height()), guard);
        start += static_cast<int>(symbol.realParts.size());
    }
    QPainterPath path;
    int t = 0;
    for (const Symbol& symbol : symbols_.shown()) {
        for (double value : symbol.realParts) {
            const QPointF point = toPixel(t, std::isfinite(value) ? value : 0.0);
            if (t == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
            ++t;
        }
    }
    // A pixel wide on screen, and as wide as the picture is scaled in a file.
    painter.setPen(QPen(theme.traceColour(Qt::red), displayScale(this)));
    painter.drawPath(path);
}
