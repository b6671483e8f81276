#include "xy_plot_renderer.h"

#include "xy_plot_scene.h"
#include "xy_plot_trace.h"

#include <QPainter>

XYPlotRenderer::Key XYPlotRenderer::currentKey(QSize size, qreal pixelRatio) const {
    const XYPlotAxis& x = scene_.xAxis();
    const XYPlotAxis& y = scene_.yAxis();
    return {size, pixelRatio, x.min(), x.max(), y.min(), y.max(), scene_.revision()};
}

bool XYPlotRenderer::hasUsableRanges() const {
    return XYPlotAxis::isUsableRange(scene_.xAxis().min(), scene_.xAxis().max()) &&
           XYPlotAxis::isUsableRange(scene_.yAxis().min(), scene_.yAxis().max());
}

XYPlotMapping XYPlotRenderer::mapping() const {
    const XYPlotAxis& x = scene_.xAxis();
    const XYPlotAxis& y = scene_.yAxis();
    return {layout_.data, x.min(), x.max(), y.min(), y.max()};
}

void XYPlotRenderer::paint(QPainter& painter, QSize size, qreal pixelRatio) {
    const Key key = currentKey(size, pixelRatio);
    if (!(key == key_)) {
        layout_ = XYPlotLayout::compute(scene_, size);
        staticLayer_.rebuild(scene_, layout_, size, pixelRatio);
        key_ = key;
    }
    painter.drawPixmap(0, 0, staticLayer_.pixmap());
    paintTraces(painter, true);
}

void XYPlotRenderer::paintForExport(QPainter& painter, QSize size) {
    const Key key = currentKey(size, key_.pixelRatio);
    if (!(key == key_)) {
        layout_ = XYPlotLayout::compute(scene_, size);
        key_ = Key{}; // the cached pixmap no longer matches this layout
    }
    XYPlotStaticLayer::draw(painter, scene_, layout_, size);
    paintTraces(painter, false);
}

void XYPlotRenderer::paintTraces(QPainter& painter, bool cosmetic) {
    if (!hasUsableRanges()) return;
    const XYPlotMapping map = mapping();
    reductions_.resize(std::size_t(scene_.channelCount()));
    painter.save();
    painter.setClipRect(layout_.data);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < scene_.channelCount(); ++i) {
        XYPlotColumnReduction& reduction = reductions_[std::size_t(i)];
        reduction.setMapping(map.xMin, map.xMax, layout_.data.width());
        reduction.sync(scene_.shownPoints(i), scene_.shownKey(i), scene_.shownSortedByX(i));
        QPen pen(scene_.channel(i).colour(), 1);
        pen.setCosmetic(cosmetic);
        painter.setPen(pen);
        vertices_.clear();
        appendTraceVertices(reduction.runs(), map, vertices_, cosmetic);
        if (vertices_.size() == 1)
            painter.drawPoint(vertices_.first());
        else
            painter.drawPolyline(vertices_);
    }
    painter.restore();
}
