#include "scope_view.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

#include "display_scale.h"

namespace {

// Room around the data area for the title and the tick labels.
constexpr double kLeftMargin = 44.0;
constexpr double kRightMargin = 10.0;
constexpr double kTopMargin = 22.0;
constexpr double kBottomMargin = 34.0;

const QColor kGridColour(0, 128, 0);
const QColor kLabelColour(Qt::black);

} // namespace

ScopeView::ScopeView(QWidget* parent, bool squareAxes) : QWidget(parent), squareAxes_(squareAxes) {}

void ScopeView::setTitle(const QString& title) {
    title_ = title;
    update();
}

void ScopeView::setAxes(const Axis& x, const Axis& y) {
    x_ = x;
    y_ = y;
    update();
}

QRectF ScopeView::dataArea() const {
    // The margins hold text, so they grow with the window's scale.
    const qreal scale = displayScale(this);
    QRectF area(kLeftMargin * scale, kTopMargin * scale,
                width() - (kLeftMargin + kRightMargin) * scale,
                height() - (kTopMargin + kBottomMargin) * scale);
    if (!squareAxes_ || area.width() <= 0 || area.height() <= 0) return area;
    const double perUnit =
        std::min(area.width() / (x_.max - x_.min), area.height() / (y_.max - y_.min));
    const QSizeF size((x_.max - x_.min) * perUnit, (y_.max - y_.min) * perUnit);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF ScopeView::toPixel(double x, double y) const {
    const QRectF area = dataArea();
    return {area.left() + (x - x_.min) / (x_.max - x_.min) * area.width(),
            area.bottom() - (y - y_.min) / (y_.max - y_.min) * area.height()};
}

QString ScopeView::tickLabel(const Axis&, double value) const {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 4);
}

void ScopeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(kLabelColour);
    painter.drawText(QRectF(0, 0, width(), kTopMargin * displayScale(this)), Qt::AlignCenter,
                     title_);
    painter.setFont(font());
    painter.fillRect(dataArea(), Qt::black);
    paintGrid(painter);
    painter.save();
    painter.setClipRect(dataArea());
    paintData(painter);
    painter.restore();
}

void ScopeView::paintGrid(QPainter& painter) const {
    const QRectF area = dataArea();
    const QFontMetricsF metrics(font());
    for (double x : x_.ticks) {
        const double px = toPixel(x, y_.min).x();
        painter.setPen(QPen(kGridColour, 0, Qt::DotLine));
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(kLabelColour);
        const QString label = tickLabel(x_, x);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(label) / 2,
                                 area.bottom() + metrics.ascent() + 2),
                         label);
    }
    for (double y : y_.ticks) {
        const double py = toPixel(x_.min, y).y();
        painter.setPen(QPen(kGridColour, 0, Qt::DotLine));
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(kLabelColour);
        const QString label = tickLabel(y_, y);
        painter.drawText(QPointF(area.left() - metrics.horizontalAdvance(label) - 4,
                                 py + metrics.ascent() / 2 - 1),
                         label);
    }
    painter.setPen(kLabelColour);
    painter.drawText(
        QRectF(area.left(), height() - metrics.height() - 1, area.width(), metrics.height()),
        Qt::AlignCenter, x_.title);
    painter.setPen(QPen(kGridColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}
