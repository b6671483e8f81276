/*
 * Finds the QImage that the painter's raster engine draws on. If the image is detached and in one
 * of three 32-bit formats, the colour is stored directly into the pixels of each span. Spans are
 * moved by the painter's integer translation and cut to the clip, the image rectangle and the
 * engine's system clip before anything is written. Translucency, scaling, rotation, a fractional
 * offset, another device or another format make it return false before the first write.
 */
#include "xy_plot_span_writer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace {

QImage* rasterTarget(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // A shared image would detach on bits(), and the engine would go on
    // drawing into the old buffer.
    if (!image->isDetached()) return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

} // namespace

bool writeSpansToRaster(QPainter& painter, const QVector<QRect>& spans, const QRect& clip,
                        const QColor& colour) {
    // A translucent colour would need blending with what is underneath, which a plain store cannot
    // do.
    if (colour.alpha() != 255) return false;
    QImage* image = rasterTarget(painter);
    if (!image) return false;
    const QTransform transform = painter.deviceTransform();
    // Only the identity or a pure translation passes; any scale, shear or rotation is refused.
    if (transform.type() > QTransform::TxTranslate) return false;
    const QPoint offset(int(transform.dx()), int(transform.dy()));
    // A fractional offset would land the spans between pixels, so only whole-pixel translations
    // are accepted.
    if (offset.x() != transform.dx() || offset.y() != transform.dy()) return false;

    QRegion allowed = QRegion(clip.translated(offset)) & image->rect();
    const QRegion system = painter.paintEngine()->systemClip();
    // An empty system clip means none is set, so it is not applied; otherwise it would empty the
    // allowed region.
    if (!system.isEmpty()) allowed &= system;

    // Opaque, so the same word whether the format premultiplies or not.
    const QRgb value = colour.rgba();
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (const QRect& area : allowed) {
        for (const QRect& span : spans) {
            const QRect shown = span.translated(offset) & area;
            if (shown.isEmpty()) continue;
            // All three formats use 4 bytes per pixel. Only the span's left column is written, one
            // pixel per row, stepping down by the stride.
            uchar* row = bits + shown.top() * stride + qsizetype(shown.left()) * 4;
            for (int y = shown.top(); y <= shown.bottom(); ++y, row += stride)
                *reinterpret_cast<QRgb*>(row) = value;
        }
    }
    return true;
}
