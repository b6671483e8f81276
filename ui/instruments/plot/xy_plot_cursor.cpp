/*
 * Finds the data point to mark and draws it. nearestInX() picks the point, and label() formats its
 * coordinates with the current locale. draw() then paints a dashed crosshair, a small square at
 * the point and a boxed label, all clipped to the mapping's data area.
 */
#include "xy_plot_cursor.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

std::optional<QPointF> XYPlotCursor::nearestInX(const std::vector<QPointF>& points, bool sortedByX,
                                                double x) {
    if (!std::isfinite(x)) return std::nullopt;
    std::optional<QPointF> best;
    double bestDistance = 0.0;
    const auto consider = [&](const QPointF& p) {
        const double distance = std::abs(p.x() - x);
        if (isFinite(p) && (!best || distance < bestDistance)) {
            best = p;
            bestDistance = distance;
        }
    };
    if (sortedByX) {
        // This bisects to the first point with x at or above the target, then weighs up to eight
        // points on each side; the full scan below is the fallback when none of them is finite.
        const auto after = std::lower_bound(points.begin(), points.end(), x,
                                            [](const QPointF& p, double v) { return p.x() < v; });
        // Look a few points to each side, past any non-finite Y values.
        for (auto it = after; it != points.end() && it - after < 8; ++it)
            consider(*it);
        for (auto it = after; it != points.begin() && after - it < 8;)
            consider(*--it);
        if (best) return best;
    }
    for (const QPointF& p : points)
        consider(p);
    return best;
}

QString XYPlotCursor::label(const QPointF& point) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // X gets six significant digits and Y four; the group separator is dropped, so 12345 never
    // prints with grouping in locales that use it.
    return QStringLiteral("x = %1   y = %2")
        .arg(locale.toString(point.x(), 'g', 6), locale.toString(point.y(), 'g', 4));
}

void XYPlotCursor::draw(QPainter& p, const XYPlotMapping& map, const QPointF& point,
                        const QFont& font) {
    const QRect& area = map.area;
    const QPointF at = map.toPixel(point);
    // The save and restore keep the clip, pens and font from leaking into whatever the caller
    // paints next.
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen hair(QColor(255, 255, 160), 1, Qt::DashLine);
    hair.setCosmetic(true);
    p.setPen(hair);
    // The +1 carries the lines through the last pixel column and row of the area.
    p.drawLine(QPointF(area.left(), at.y()), QPointF(area.right() + 1, at.y()));
    p.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom() + 1));
    p.setPen(QPen(QColor(255, 255, 160), 1));
    p.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 6));

    p.setFont(font);
    const QString text = label(point);
    QRect box = p.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    box.moveTopLeft(QPoint(int(at.x()) + 8, int(at.y()) - box.height() - 6));
    // Keep the label inside the area, on the other side of the point if needed.
    if (box.right() > area.right()) box.moveRight(int(at.x()) - 8);
    if (box.top() < area.top()) box.moveTop(int(at.y()) + 8);
    p.fillRect(box, QColor(0, 0, 0, 200));
    p.setPen(QColor(255, 255, 160));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}
