#pragma once

// Rendered seven-segment cells kept for reuse. A readout repaints every cell
// each time one value changes, some two dozen readouts a tick; antialiased
// segments are the bulk of that cost, while a cell only ever shows a few
// shapes at a given place. Each glyph is the cell painted exactly as the
// readout paints it (same rectangle, colours and order of strokes) onto its
// background, over the whole pixels it touches, so blitting it gives the
// same pixels as painting it.

#include <QColor>
#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace segments {

struct GlyphKey {
    unsigned shape = 0; // what the cell shows, as the readout encodes it
    QRectF rect;        // where, in widget pixels
    QRgb lit = 0;
    QRgb background = 0;

    bool operator==(const GlyphKey&) const = default;
};

// The glyph for `key`, painted by `paint` (at the key's rectangle, in widget
// coordinates) the first time it is asked for. The background must be opaque.
const QImage& glyph(const GlyphKey& key, const std::function<void(QPainter&)>& paint);

// The pixels a cell at `rect` may touch: the glyph's place in the widget.
QRect glyphPixels(const QRectF& rect);

} // namespace segments
