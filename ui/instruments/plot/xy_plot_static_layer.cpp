/*
 * Draws the parts that stay put between trace paints, in this order: background, data area, grid,
 * frame, tick marks, labels, titles and legend, all on a saved and restored painter. Grid, ticks
 * and labels need a usable range on both axes and are skipped otherwise. Titles and legend are
 * always drawn. rebuild() renders all of this into the cached pixmap at the device pixel ratio and
 * draws texts through the text cache. Called with no cache, draw() lays out each text afresh, as
 * vector output needs.
 */
#include "xy_plot_static_layer.h"

#include "xy_plot_layout.h"
#include "xy_plot_mapping.h"
#include "xy_plot_scene.h"
#include "xy_plot_text_cache.h"

#include <QPainter>

namespace {

void drawText(QPainter& p, XYPlotTextCache* cache, const QRect& box, int flags,
              const QString& text) {
    // Both paths use the painter's current font, pen, box and flags, so callers set those first
    // either way.
    if (cache)
        cache->draw(p, box, flags, text);
    else
        p.drawText(box, flags, text);
}

void drawGridAndTicks(QPainter& p, const XYPlotLayout& layout, const XYPlotMapping& map) {
    const QRect& area = layout.data;
    p.setPen(QPen(XYPlotPalette::grid, 1));
    for (double v : layout.xTicks.values) {
        const double px = map.toPixelX(v);
        // Adding 0.5 puts the ends on pixel centres, so a line runs from the data area's top row
        // to its bottom row.
        p.drawLine(QPointF(px, area.top() + 0.5), QPointF(px, area.bottom() + 0.5));
    }
    for (double v : layout.yTicks.values) {
        const double py = map.toPixelY(v);
        p.drawLine(QPointF(area.left() + 0.5, py), QPointF(area.right() + 0.5, py));
    }

    p.setPen(QPen(XYPlotPalette::frame, 1));
    // QRectF(area) ends one pixel past area.bottom() and area.right(). Widening by half a pixel
    // puts the 1-pixel frame on the ring of pixels just outside the data area.
    p.drawRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5));
    const int tick = XYPlotLayout::kTickLength;
    for (double v : layout.xTicks.values) {
        const double px = map.toPixelX(v);
        // X ticks start on the frame's row below the data area and reach downwards to about
        // kTickLength.
        p.drawLine(QPointF(px, area.bottom() + 1.5), QPointF(px, area.bottom() + 0.5 + tick));
    }
    for (double v : layout.yTicks.values) {
        const double py = map.toPixelY(v);
        // Y ticks end on the frame's column left of the data area and reach leftwards by
        // kTickLength.
        p.drawLine(QPointF(area.left() - 0.5 - tick, py), QPointF(area.left() - 0.5, py));
    }
}

void drawLabels(QPainter& p, const XYPlotScene& scene, const XYPlotLayout& layout,
                const XYPlotMapping& map, XYPlotTextCache* cache) {
    const QRect& area = layout.data;
    p.setFont(scene.fonts().label);
    p.setPen(XYPlotPalette::text);
    const int height = p.fontMetrics().height();
    const int tick = XYPlotLayout::kTickLength;
    for (std::size_t i = 0; i < layout.xTicks.values.size(); ++i) {
        const int px = int(map.toPixelX(layout.xTicks.values[i]));
        // The box is 200 pixels wide and centred on the tick, with its top 2 pixels below the tick
        // marks. value() gives an empty label for a tick with no text, and the cache draws nothing
        // for it.
        const QRect box(px - 100, area.bottom() + 2 + tick, 200, height);
        drawText(p, cache, box, Qt::AlignHCenter | Qt::AlignTop, layout.xLabels.value(int(i)));
    }
    for (std::size_t i = 0; i < layout.yTicks.values.size(); ++i) {
        const int py = int(map.toPixelY(layout.yTicks.values[i]));
        // The box runs from the left edge to 3 pixels short of the tick marks, right-aligned and
        // vertically centred on the tick.
        const QRect box(0, py - height / 2, area.left() - tick - 3, height);
        drawText(p, cache, box, Qt::AlignRight | Qt::AlignVCenter, layout.yLabels.value(int(i)));
    }
}

void drawTitles(QPainter& p, const XYPlotScene& scene, const XYPlotLayout& layout,
                XYPlotTextCache* cache) {
    p.setPen(XYPlotPalette::text);
    if (!layout.title.isEmpty()) {
        p.setFont(scene.fonts().title);
        // The title is centred over the data area, not over the whole widget. It takes its height
        // from layout.title.
        const QRect over(layout.data.left(), layout.title.top(), layout.data.width(),
                         layout.title.height());
        drawText(p, cache, over, Qt::AlignCenter, scene.title());
    }
    p.setFont(scene.fonts().axisTitle);
    if (!layout.xAxisTitle.isEmpty())
        drawText(p, cache, layout.xAxisTitle, Qt::AlignCenter, scene.xAxis().title());
    if (!layout.yAxisTitle.isEmpty()) {
        const QRect& r = layout.yAxisTitle;
        p.save();
        // The origin moves to the bottom-left corner of the box, and after turning by -90 degrees
        // the text reads bottom to top. The box is drawn with width and height swapped and
        // bypasses the cache.
        p.translate(r.left(), r.bottom() + 1);
        p.rotate(-90);
        p.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignCenter, scene.yAxis().title());
        p.restore();
    }
}

void drawLegend(QPainter& p, const XYPlotScene& scene, const XYPlotLayout& layout,
                XYPlotTextCache* cache) {
    const QRect& box = layout.legend;
    p.setPen(QPen(XYPlotPalette::frame, 1));
    p.setBrush(XYPlotPalette::dataArea);
    // Shrinking by half a pixel puts the 1-pixel frame on the box's outermost pixels.
    p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);
    p.setFont(scene.fonts().label);
    const int lineHeight = p.fontMetrics().height() + 2;
    for (int i = 0; i < scene.channelCount(); ++i) {
        const XYPlotChannel& channel = scene.channel(i);
        // Rows are one font height plus 2 pixels apart, starting 4 pixels below the box top. Each
        // row holds a 2-pixel colour sample and then the channel's name.
        const int top = box.top() + 4 + i * lineHeight;
        const double middle = top + lineHeight / 2.0;
        p.setPen(QPen(channel.colour(), 2));
        p.drawLine(QPointF(box.left() + 5, middle),
                   QPointF(box.left() + 5 + XYPlotLayout::kLegendSample, middle));
        p.setPen(XYPlotPalette::text);
        const QRect text(box.left() + 10 + XYPlotLayout::kLegendSample, top, box.width(),
                         lineHeight);
        drawText(p, cache, text, Qt::AlignLeft | Qt::AlignVCenter, channel.name());
    }
}

} // namespace

void XYPlotStaticLayer::draw(QPainter& p, const XYPlotScene& scene, const XYPlotLayout& layout,
                             QSize size, XYPlotTextCache* cache) {
    p.save();
    // Each pixel filled once: the face around the data area, then the area.
    const QRect all(QPoint(0, 0), size);
    const QRect& d = layout.data;
    // Four bands cover everything outside the data area. Take size 400x300 and data (50, 20, 300,
    // 250): top rows 0–19, bottom rows 270–299, left columns 0–49 and right columns 350–399 on
    // rows 20–269.
    for (const QRect& band :
         {QRect(all.left(), all.top(), all.width(), d.top()),
          QRect(all.left(), d.bottom() + 1, all.width(), all.bottom() - d.bottom()),
          QRect(all.left(), d.top(), d.left(), d.height()),
          QRect(d.right() + 1, d.top(), all.right() - d.right(), d.height())})
        p.fillRect(band, XYPlotPalette::background);
    p.fillRect(d, XYPlotPalette::dataArea);
    const XYPlotAxis& x = scene.xAxis();
    const XYPlotAxis& y = scene.yAxis();
    if (XYPlotAxis::isUsableRange(x.min(), x.max()) &&
        XYPlotAxis::isUsableRange(y.min(), y.max())) {
        const XYPlotMapping map(layout.data, x.min(), x.max(), y.min(), y.max());
        drawGridAndTicks(p, layout, map);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawLabels(p, scene, layout, map, cache);
    }
    drawTitles(p, scene, layout, cache);
    drawLegend(p, scene, layout, cache);
    p.restore();
}

void XYPlotStaticLayer::rebuild(const XYPlotScene& scene, const XYPlotLayout& layout, QSize size,
                                qreal pixelRatio) {
    // Logical size times ratio, so 400x300 at 1.5 gives a 600x450 pixmap. The old pixmap is kept
    // when the size matches, and it is not cleared because draw() fills every pixel.
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (pixmap_.size() != pixels) pixmap_ = QPixmap(pixels);
    pixmap_.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap_);
    draw(painter, scene, layout, size, &texts_);
}
