#include "seven_segment_glyphs.h"

#include <QHash>
#include <QPainter>

namespace segments {

static size_t qHash(const GlyphKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.shape, key.rect.x(), key.rect.y(), key.rect.width(),
                      key.rect.height(), key.lit, key.background);
}

namespace {

// Readouts come in a handful of sizes and colours; the cap only guards
// against a program that keeps resizing them.
constexpr qsizetype kMaxGlyphs = 4096;

} // namespace

QRect glyphPixels(const QRectF& rect) {
    return rect.toAlignedRect();
}

const QImage& glyph(const GlyphKey& key, const std::function<void(QPainter&)>& paint) {
    static QHash<GlyphKey, QImage> glyphs;
    if (const auto found = glyphs.constFind(key); found != glyphs.constEnd()) return *found;
    if (glyphs.size() >= kMaxGlyphs) glyphs.clear();

    const QRect pixels = glyphPixels(key.rect);
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(key.background));
    QPainter painter(&image);
    painter.translate(-pixels.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paint(painter);
    painter.end();
    return *glyphs.insert(key, image);
}

} // namespace segments
