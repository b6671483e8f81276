/*
 * Paints the plot in two layers. First comes the static layer, which on screen is blitted from a
 * pixmap rebuilt only when the key (size, pixel ratio, both ranges, scene revision) changes, and
 * for export is drawn directly. Then each channel's trace is painted over it, clipped to the data
 * area. The layout computed with the key is kept for layout() and mapping(). Each channel's column
 * reduction is kept between paints and resynced with the shown points. On screen the traces become
 * 1-pixel spans; for export they become polylines.
 */
#include "xy_plot_renderer.h"

#include "xy_plot_scene.h"
#include "xy_plot_span_writer.h"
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
        // The layout and the pixmap are rebuilt together, so the cached pixmap always matches
        // layout_.
        layout_ = XYPlotLayout::compute(scene_, size);
        staticLayer_.rebuild(scene_, layout_, size, pixelRatio);
        key_ = key;
    }
    painter.drawPixmap(0, 0, staticLayer_.pixmap());
    paintTraces(painter, true);
}

void XYPlotRenderer::paintForExport(QPainter& painter, QSize size) {
    // The last screen pixel ratio is reused, so an unchanged size and view keep the layout already
    // computed.
    const Key key = currentKey(size, key_.pixelRatio);
    if (!(key == key_)) {
        layout_ = XYPlotLayout::compute(scene_, size);
        key_ = Key{}; // the cached pixmap no longer matches this layout
    }
    XYPlotStaticLayer::draw(painter, scene_, layout_, size);
    paintTraces(painter, false);
}

void XYPlotRenderer::paintTraces(QPainter& painter, bool cosmetic) {
    // Without usable ranges there is no mapping for the traces, so only the static layer shows.
    if (!hasUsableRanges()) return;
    const XYPlotMapping map = mapping();
    // Existing reductions survive the resize, so each channel's work from earlier paints carries
    // over. Only added channels start afresh.
    reductions_.resize(std::size_t(scene_.channelCount()));
    painter.save();
    painter.setClipRect(layout_.data);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < scene_.channelCount(); ++i) {
        XYPlotColumnReduction& reduction = reductions_[std::size_t(i)];
        // The mapping is set on every paint because the X range or the data area's width may have
        // changed since the last one.
        reduction.setMapping(map.xMin, map.xMax, layout_.data.width());
        reduction.sync(scene_.shownPoints(i), scene_.shownKey(i), scene_.shownSortedByX(i));
        const QColor colour = scene_.channel(i).colour();
        if (cosmetic)
            paintSpans(painter, reduction, map, colour);
        else
            paintPolyline(painter, reduction, map, colour);
    }
    painter.restore();
}

void XYPlotRenderer::paintSpans(QPainter& painter, const XYPlotColumnReduction& reduction,
                                const XYPlotMapping& map, const QColor& colour) {
    spans_.clear();
    appendTraceSpans(reduction.runs(), map, spans_);
    // When the spans cannot be stored into the raster directly, each one is filled through the
    // painter instead, cut to the data area by hand.
    if (!writeSpansToRaster(painter, spans_.spans, layout_.data, colour)) {
        // Clipped here rather than by the painter: a fill inside a clip the
        // engine treats as complex goes one row at a time through the span
        // blender.
        painter.setClipping(false);
        for (const QRect& span : std::as_const(spans_.spans))
            if (const QRect shown = span & layout_.data; !shown.isEmpty())
                painter.fillRect(shown, colour);
        painter.setClipping(true);
    }
    // The joins between spans go through the painter in every case, as 1-pixel cosmetic lines.
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(spans_.joins);
}

void XYPlotRenderer::paintPolyline(QPainter& painter, const XYPlotColumnReduction& reduction,
                                   const XYPlotMapping& map, const QColor& colour) {
    painter.setPen(QPen(colour, 1));
    vertices_.clear();
    appendTraceVertices(reduction.runs(), map, vertices_);
    // A trace reduced to one vertex is drawn as a point.
    if (vertices_.size() == 1)
        painter.drawPoint(vertices_.first());
    else
        painter.drawPolyline(vertices_);
}
