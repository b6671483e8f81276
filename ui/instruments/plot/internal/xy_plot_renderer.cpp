/*
 * Draws the plot as a static layer (background, grid, ticks, labels, titles, legend) with the
 * traces on top. On screen, paint redraws the static layer into a cached pixmap only when the
 * size, pixel ratio, axis ranges or model revision change; the traces are then drawn every time,
 * as spans from per-channel column reductions. Export recomputes the layout only when its key
 * differs, draws everything straight onto the given painter in the given theme, and draws the
 * traces as polylines. layout_ is shared by both paths, so an export that changes it also clears
 * the screen key to force the next repaint.
 */
#include "xy_plot_renderer.h"

#include "xy_plot_model.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A plot shows a few dozen different texts; a cache that outgrows this is
// seeing zooms through ever new labels and starts afresh.
constexpr qsizetype kMostTexts = 256;

// Only the screen path passes a cache; export draws every text directly.
void drawText(QPainter& p, XYPlotRenderer::TextCache* cache, const QRect& box, int flags,
              const QString& text) {
    if (cache)
        cache->draw(p, box, flags, text);
    else
        p.drawText(box, flags, text);
}

void drawGridAndTicks(QPainter& p, const XYPlotLayout& layout, const XYPlotMapping& map,
                      const XYPlotTheme& theme) {
    const QRect& area = layout.data;
    p.setPen(QPen(theme.grid, 1));
    for (double v : layout.xTicks.values) {
        const double px = map.toPixelX(v);
        // The +0.5 puts the line on pixel centres, so a 1-pixel pen covers the area from its top
        // row through its bottom row.
        p.drawLine(QPointF(px, area.top() + 0.5), QPointF(px, area.bottom() + 0.5));
    }
    for (double v : layout.yTicks.values) {
        const double py = map.toPixelY(v);
        p.drawLine(QPointF(area.left() + 0.5, py), QPointF(area.right() + 0.5, py));
    }

    p.setPen(QPen(theme.frame, 1));
    // The frame lies half a pixel outside the area, so it lights the ring of pixels just around it
    // and none of the data pixels.
    p.drawRect(QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5));
    const int tick = XYPlotLayout::kTickLength;
    for (double v : layout.xTicks.values) {
        const double px = map.toPixelX(v);
        // X ticks start at the frame's row below the area and reach kTickLength pixels down. Y
        // ticks end at the frame's column on the left.
        p.drawLine(QPointF(px, area.bottom() + 1.5), QPointF(px, area.bottom() + 0.5 + tick));
    }
    for (double v : layout.yTicks.values) {
        const double py = map.toPixelY(v);
        p.drawLine(QPointF(area.left() - 0.5 - tick, py), QPointF(area.left() - 0.5, py));
    }
    // Only the Y axis has minor ticks, drawn at half the tick length.
    for (double v : layout.yTicks.minor) {
        const double py = map.toPixelY(v);
        p.drawLine(QPointF(area.left() - 0.5 - tick / 2.0, py), QPointF(area.left() - 0.5, py));
    }
}

void drawLabels(QPainter& p, const XYPlotModel& model, const XYPlotLayout& layout,
                const XYPlotMapping& map, XYPlotRenderer::TextCache* cache,
                const XYPlotTheme& theme) {
    const QRect& area = layout.data;
    p.setFont(model.fonts().label);
    p.setPen(theme.text);
    const int height = p.fontMetrics().height();
    const int tick = XYPlotLayout::kTickLength;
    for (std::size_t i = 0; i < layout.xTicks.values.size(); ++i) {
        const int px = int(map.toPixelX(layout.xTicks.values[i]));
        // Each X label gets a 200-pixel box centred on its tick, just below the tick marks.
        const QRect box(px - 100, area.bottom() + 2 + tick, 200, height);
        // value() gives an empty label past the end of the list, and an empty text draws nothing.
        drawText(p, cache, box, Qt::AlignHCenter | Qt::AlignTop, layout.xLabels.value(int(i)));
    }
    for (std::size_t i = 0; i < layout.yTicks.values.size(); ++i) {
        const int py = int(map.toPixelY(layout.yTicks.values[i]));
        // Y labels are right-aligned in the space from the widget's left edge to 3 pixels short of
        // the ticks, and centred on the tick's row.
        const QRect box(0, py - height / 2, area.left() - tick - 3, height);
        drawText(p, cache, box, Qt::AlignRight | Qt::AlignVCenter, layout.yLabels.value(int(i)));
    }
}

void drawTitles(QPainter& p, const XYPlotModel& model, const XYPlotLayout& layout,
                XYPlotRenderer::TextCache* cache, const XYPlotTheme& theme) {
    p.setPen(theme.text);
    if (!layout.title.isEmpty()) {
        p.setFont(model.fonts().title);
        // The title is centred over the data area rather than the whole widget, in the height the
        // layout reserved for it.
        const QRect over(layout.data.left(), layout.title.top(), layout.data.width(),
                         layout.title.height());
        drawText(p, cache, over, Qt::AlignCenter, model.title());
    }
    p.setFont(model.fonts().axisTitle);
    if (!layout.xAxisTitle.isEmpty())
        drawText(p, cache, layout.xAxisTitle, Qt::AlignCenter, model.xAxis().title());
    if (!layout.yAxisTitle.isEmpty()) {
        const QRect& r = layout.yAxisTitle;
        p.save();
        // The origin goes to the bottom-left of the title box and is then turned a quarter turn
        // anticlockwise. Drawing into (0, 0, height, width) therefore fills the box with text that
        // reads upwards.
        p.translate(r.left(), r.bottom() + 1);
        p.rotate(-90);
        p.drawText(QRect(0, 0, r.height(), r.width()), Qt::AlignCenter, model.yAxis().title());
        p.restore();
    }
}

void drawLegend(QPainter& p, const XYPlotModel& model, const XYPlotLayout& layout,
                XYPlotRenderer::TextCache* cache, const XYPlotTheme& theme) {
    const QRect& box = layout.legend;
    p.setPen(QPen(theme.frame, 1));
    p.setBrush(theme.dataArea);
    // Inset half a pixel so the 1-pixel frame falls on the box's outermost pixels.
    p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);
    p.setFont(model.fonts().label);
    const int lineHeight = p.fontMetrics().height() + 2;
    // Fewer than one row counts as one, so the division and modulo below never see zero.
    const int rows = std::max(layout.legendRows, 1);
    for (int i = 0; i < model.channelCount(); ++i) {
        const XYPlotChannel& channel = model.channel(i);
        // Channels fill the legend column by column. With 3 rows, channel 4 goes to column 1, row
        // 1.
        const int left = box.left() + i / rows * layout.legendColumnWidth;
        const int top = box.top() + 4 + i % rows * lineHeight;
        const double middle = top + lineHeight / 2.0;
        if (channel.lineVisible()) {
            p.setPen(QPen(theme.traceColour(channel.colour()), 2));
            p.drawLine(QPointF(left + 5, middle),
                       QPointF(left + 5 + XYPlotLayout::kLegendSample, middle));
        }
        const double centre = left + 5 + XYPlotLayout::kLegendSample / 2.0;
        if (channel.hasIntervals()) {
            // A bar with its caps across the sample, as the plot draws it.
            const double x = std::floor(centre) + 0.5;
            const double half = XYPlotRenderer::kCapHalfWidth;
            const double high = top + 2.5, low = top + lineHeight - 2.5;
            p.setPen(QPen(theme.traceColour(channel.colour()), 1));
            p.drawLine(QPointF(x, high), QPointF(x, low));
            p.drawLine(QPointF(x - half, high), QPointF(x + half, high));
            p.drawLine(QPointF(x - half, low), QPointF(x + half, low));
        }
        if (channel.markersVisible()) {
            const double half = XYPlotRenderer::kMarkerSize / 2.0;
            p.fillRect(QRectF(centre - half, middle - half, XYPlotRenderer::kMarkerSize,
                              XYPlotRenderer::kMarkerSize),
                       theme.traceColour(channel.colour()));
        }
        p.setPen(theme.text);
        // The name starts 5 pixels after the sample line ends.
        const QRect text(left + 10 + XYPlotLayout::kLegendSample, top, layout.legendColumnWidth,
                         lineHeight);
        drawText(p, cache, text, Qt::AlignLeft | Qt::AlignVCenter, channel.name());
    }
}

} // namespace

const XYPlotTheme& XYPlotTheme::dark() {
    // Built on first use and shared by every caller.
    static const XYPlotTheme theme{{0, 0, 0},       {0, 0, 0},       {0, 128, 0},
                                   {110, 115, 120}, {255, 255, 255}, {255, 255, 160}};
    return theme;
}

const XYPlotTheme& XYPlotTheme::light() {
    static const XYPlotTheme theme{
        {255, 255, 255}, {255, 255, 255}, {140, 140, 140}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, true};
    return theme;
}

// These are all the inputs the static layer depends on; a change to any of them, including the
// model revision, redraws the layer.
XYPlotRenderer::Key XYPlotRenderer::currentKey(QSize size, qreal pixelRatio) const {
    const XYPlotAxis& x = model_.xAxis();
    const XYPlotAxis& y = model_.yAxis();
    return {size, pixelRatio, x.min(), x.max(), y.min(), y.max(), model_.revision()};
}

// Traces are drawn only when both axes accept their current ranges; otherwise only the static
// parts show.
bool XYPlotRenderer::hasUsableRanges() const {
    const XYPlotAxis& x = model_.xAxis();
    const XYPlotAxis& y = model_.yAxis();
    return x.accepts(x.min(), x.max()) && y.accepts(y.min(), y.max());
}

XYPlotMapping XYPlotRenderer::mapping() const {
    const XYPlotAxis& x = model_.xAxis();
    const XYPlotAxis& y = model_.yAxis();
    return {layout_.data, x.min(), x.max(), y.min(), y.max(), y.isLogarithmic()};
}

void XYPlotRenderer::paint(QPainter& painter, QSize size, qreal pixelRatio) {
    const Key key = currentKey(size, pixelRatio);
    if (!(key == key_)) {
        layout_ = XYPlotLayout::compute(model_, size);
        // The pixmap is sized in device pixels: 200 by 100 at ratio 1.5 gives 300 by 150. It is
        // reallocated only when that size changes.
        const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
        if (staticLayer_.size() != pixels) staticLayer_ = QPixmap(pixels);
        staticLayer_.setDevicePixelRatio(pixelRatio);
        QPainter layer(&staticLayer_);
        // The screen always uses the dark theme; only export takes a theme from the caller.
        drawStatic(layer, model_, layout_, size, &texts_, XYPlotTheme::dark());
        key_ = key;
    }
    painter.drawPixmap(0, 0, staticLayer_);
    // The traces are redrawn on every paint, on top of the cached layer, using the onScreen span
    // drawing.
    paintTraces(painter, true, XYPlotTheme::dark());
}

void XYPlotRenderer::paintForExport(QPainter& painter, QSize size, const XYPlotTheme& theme) {
    // This reuses the screen's pixel ratio, so an export at the screen's size and ranges matches
    // the key and keeps the current layout.
    const Key key = currentKey(size, key_.pixelRatio);
    if (!(key == key_)) {
        layout_ = XYPlotLayout::compute(model_, size);
        key_ = Key{}; // the cached pixmap no longer matches this layout
    }
    // Export draws everything on each call, without the pixmap or the text cache.
    drawStatic(painter, model_, layout_, size, nullptr, theme);
    paintTraces(painter, false, theme);
}

void XYPlotRenderer::paintTraces(QPainter& painter, bool onScreen, const XYPlotTheme& theme) {
    if (!hasUsableRanges()) return;
    const XYPlotMapping map = mapping();
    // One reduction per channel is kept across paints, so each paint folds only new points;
    // resizing follows the channel count.
    reductions_.resize(std::size_t(model_.channelCount()));
    painter.save();
    painter.setClipRect(layout_.data);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < model_.channelCount(); ++i) {
        XYPlotColumnReduction& reduction = reductions_[std::size_t(i)];
        // Columns are the data area's width, so the columns match its pixel columns. A logarithmic
        // Y axis makes the reduction drop Y at or below zero.
        reduction.setMapping(map.xMin, map.xMax, layout_.data.width(), map.isLogarithmicY());
        // The channel's shown key tells the reduction whether these points continue the ones
        // already folded.
        reduction.sync(model_.shownPoints(i), model_.shownKey(i));
        const XYPlotChannel& channel = model_.channel(i);
        const QColor colour = theme.traceColour(channel.colour());
        // For each channel the interval bars come first, then markers, then the line, so the line
        // ends up on top.
        if (const auto& intervals = model_.shownIntervals(i); !intervals.empty())
            paintIntervals(painter, model_.shownPoints(i), intervals, map, colour, onScreen);
        if (channel.markersVisible()) paintMarkers(painter, model_.shownPoints(i), map, colour);
        if (!channel.lineVisible()) {
            continue;
        } else if (onScreen) {
            spans_.clear();
            joins_.clear();
            reduction.appendSpans(map, spans_, joins_);
            QPen pen(colour, 1);
            // A cosmetic pen stays one device pixel wide whatever scale the painter applies.
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.drawLines(spans_);
            painter.drawLines(joins_);
        } else {
            painter.setPen(QPen(colour, 1));
            vertices_.clear();
            reduction.appendVertices(map, vertices_);
            // A polyline with a single vertex has no length, so a lone vertex is drawn as a point
            // instead.
            if (vertices_.size() == 1)
                painter.drawPoint(vertices_.first());
            else
                painter.drawPolyline(vertices_);
        }
    }
    painter.restore();
}

void XYPlotRenderer::paintMarkers(QPainter& painter, const std::vector<QPointF>& points,
                                  const XYPlotMapping& map, const QColor& colour) {
    markers_.clear();
    const double half = kMarkerSize / 2.0;
    for (const QPointF& p : points) {
        const QPointF at = map.toPixel(p);
        // A marker needs finite X and Y and a finite mapped Y; as with interval ends, the mapping
        // can give no pixel for a value.
        if (std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(at.y()))
            markers_.append(QRectF(at.x() - half, at.y() - half, kMarkerSize, kMarkerSize));
    }
    // The markers are filled squares without an outline, sent in a single drawRects call.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(markers_);
    painter.setBrush(Qt::NoBrush);
}

void XYPlotRenderer::paintIntervals(QPainter& painter, const std::vector<QPointF>& points,
                                    const std::vector<XYPlotInterval>& intervals,
                                    const XYPlotMapping& map, const QColor& colour, bool onScreen) {
    bars_.clear();
    arrowTips_.clear();
    // On pixel centres, so a bar lights one column (scale columns in a
    // scaled picture) through the middle of its marker.
    const auto centre = [](double pixel) { return std::floor(pixel) + 0.5; };
    // Points and intervals are paired by index, and entries past the shorter list are ignored.
    const std::size_t count = std::min(points.size(), intervals.size());
    for (std::size_t i = 0; i < count; ++i) {
        const XYPlotInterval& interval = intervals[i];
        const double x = points[i].x();
        // No pixel for high (NaN, or not above zero on a logarithmic axis):
        // nothing to show. Ends far off the area map to pixels the painter
        // can still take; the clip cuts the bars there.
        const double top = map.toPixelY(interval.high);
        if (!std::isfinite(x) || !std::isfinite(interval.high) || !std::isfinite(top)) continue;
        const double px = centre(map.toPixelX(x));
        const double high = centre(top);
        // A low end that is not finite becomes NaN, and the branch below draws it as an arrow.
        const double bottom = std::isfinite(interval.low)
                                  ? map.toPixelY(interval.low)
                                  : std::numeric_limits<double>::quiet_NaN();
        // The upper cap spans kCapHalfWidth pixels on each side of the bar.
        bars_.append(QLineF(px - kCapHalfWidth, high, px + kCapHalfWidth, high));
        if (std::isfinite(bottom)) {
            const double low = centre(bottom);
            bars_.append(QLineF(px, high, px, low));
            bars_.append(QLineF(px - kCapHalfWidth, low, px + kCapHalfWidth, low));
        } else {
            // No pixel for the low end: all the point says is "below high".
            const double tip = high + kArrowLength;
            // The arrow points down from high, since rows grow downwards. Its shaft stops
            // kArrowHeadLength short of the tip so that the filled head finishes it.
            bars_.append(QLineF(px, high, px, tip - kArrowHeadLength));
            arrowTips_.append(QPointF(px, tip));
        }
    }
    QPen pen(colour, 1);
    // On screen the pen stays one device pixel wide; in an export it scales with the painter.
    pen.setCosmetic(onScreen);
    painter.setPen(pen);
    painter.drawLines(bars_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF& tip : arrowTips_) {
        // Half a pixel wider each side than the cap's line of pixel centres,
        // so that the filled head covers the same columns.
        const double half = kCapHalfWidth + 0.5;
        // The head's base lies kArrowHeadLength above the tip, and its point reaches half a pixel
        // below the tip.
        const QPointF head[] = {{tip.x() - half, tip.y() - kArrowHeadLength},
                                {tip.x() + half, tip.y() - kArrowHeadLength},
                                {tip.x(), tip.y() + 0.5}};
        painter.drawConvexPolygon(head, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

void XYPlotRenderer::drawStatic(QPainter& p, const XYPlotModel& model, const XYPlotLayout& layout,
                                QSize size, TextCache* cache, const XYPlotTheme& theme) {
    p.save();
    // Each pixel filled once: the face around the data area, then the area.
    const QRect all(QPoint(0, 0), size);
    const QRect& d = layout.data;
    for (const QRect& band :
         {QRect(all.left(), all.top(), all.width(), d.top()),
          QRect(all.left(), d.bottom() + 1, all.width(), all.bottom() - d.bottom()),
          QRect(all.left(), d.top(), d.left(), d.height()),
          QRect(d.right() + 1, d.top(), all.right() - d.right(), d.height())})
        p.fillRect(band, theme.background);
    // The data area is filled last, in its own colour.
    p.fillRect(d, theme.dataArea);
    const XYPlotAxis& x = model.xAxis();
    const XYPlotAxis& y = model.yAxis();
    // Grid, ticks and labels need both ranges usable; titles and legend are drawn either way.
    if (x.accepts(x.min(), x.max()) && y.accepts(y.min(), y.max())) {
        const XYPlotMapping map(layout.data, x.min(), x.max(), y.min(), y.max(), y.isLogarithmic());
        drawGridAndTicks(p, layout, map, theme);
        // The hint stays on until restore, so the titles and legend drawn after the labels get it
        // too.
        p.setRenderHint(QPainter::TextAntialiasing);
        drawLabels(p, model, layout, map, cache, theme);
    }
    drawTitles(p, model, layout, cache, theme);
    drawLegend(p, model, layout, cache, theme);
    p.restore();
}

void XYPlotRenderer::paintCursor(QPainter& p, const QPointF& point) const {
    // The cursor always uses the dark theme, like the screen.
    const XYPlotTheme& theme = XYPlotTheme::dark();
    const XYPlotMapping map = mapping();
    const QRect& area = map.area;
    const QPointF at = map.toPixel(point);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen hair(theme.cursor, 1, Qt::DashLine);
    hair.setCosmetic(true);
    p.setPen(hair);
    // The +1 carries the hairlines through the last column and row of the area; the clip trims
    // anything beyond it.
    p.drawLine(QPointF(area.left(), at.y()), QPointF(area.right() + 1, at.y()));
    p.drawLine(QPointF(at.x(), area.top()), QPointF(at.x(), area.bottom() + 1));
    p.setPen(QPen(theme.cursor, 1));
    // The point is marked by a 6-pixel square centred on it.
    p.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 6));

    p.setFont(model_.fonts().label);
    const QString text = cursorLabel(point);
    // The label box is the text's bounds padded by 4 pixels each side and 2 above and below. It is
    // placed 8 pixels right of the point, with its bottom 6 pixels above it.
    QRect box = p.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    box.moveTopLeft(QPoint(int(at.x()) + 8, int(at.y()) - box.height() - 6));
    // Keep the label inside the area, on the other side of the point if needed.
    if (box.right() > area.right()) box.moveRight(int(at.x()) - 8);
    // The label flips below the point when it would poke out above the area.
    if (box.top() < area.top()) box.moveTop(int(at.y()) + 8);
    // A translucent black fill (alpha 200) keeps the label readable over the traces.
    p.fillRect(box, QColor(0, 0, 0, 200));
    p.setPen(theme.cursor);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QString XYPlotRenderer::cursorLabel(const QPointF& point) {
    QLocale locale;
    // Grouping is turned off, so 12345 reads as 12345 in the default locale. X gets six
    // significant digits and Y four.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("x = %1   y = %2")
        .arg(locale.toString(point.x(), 'g', 6), locale.toString(point.y(), 'g', 4));
}

QStaticText& XYPlotRenderer::TextCache::prepared(const QFont& font, const QString& text) {
    // Prepared texts are kept per font. An unknown font beyond eight clears every font's texts
    // before being added.
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const FontTexts& f) { return f.font == font; });
    if (it == fonts_.end()) {
        if (fonts_.size() >= 8) fonts_.clear();
        fonts_.push_back({font, {}});
        // The iterator is taken only after push_back, which may move the vector's storage.
        it = fonts_.end() - 1;
    }
    QHash<QString, QStaticText>& texts = it->texts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        // A font's texts are dropped all at once when they reach kMostTexts.
        if (texts.size() >= kMostTexts) texts.clear();
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        // The text is prepared as plain text, for this font and an identity transform.
        prepared.prepare(QTransform(), font);
        found = texts.insert(text, prepared);
    }
    // draw uses the reference at once, before any other call can insert into or clear the cache.
    return *found;
}

void XYPlotRenderer::TextCache::draw(QPainter& painter, const QRect& box, int flags,
                                     const QString& text) {
    if (text.isEmpty()) return;
    const QStaticText& prepared = this->prepared(painter.font(), text);
    const QSizeF size = prepared.size();
    // The flags are applied by hand from the prepared size, falling back to top-left. A 40-pixel
    // text in a 200-pixel box starts 80 pixels in when centred, and 160 when right-aligned.
    double x = box.left(), y = box.top();
    if (flags & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    else if (flags & Qt::AlignRight)
        x = box.left() + box.width() - size.width();
    if (flags & Qt::AlignVCenter)
        y += (box.height() - size.height()) / 2;
    else if (flags & Qt::AlignBottom)
        y = box.top() + box.height() - size.height();
    // Rounding to whole pixels keeps cached text on the same pixel grid between paints.
    painter.drawStaticText(QPointF(std::round(x), std::round(y)), prepared);
}
