#pragma once

// Paints a plot. The parts that do not move with the trace (face, title, data
// area with its grid and frame, tick marks, labels, axis titles, legend) are
// drawn once into a pixmap and blitted on every paint until the ranges, the
// size or the look change; files and printers get them drawn straight onto
// their painter, as shapes and text that stay sharp when scaled. Over them,
// each channel's error bars, its markers and its reduced trace, clipped to
// the data area, and the data cursor when there is one. The reductions and
// buffers live here so that a paint allocates nothing once the plot has
// settled.

#include "xy_plot_column_reduction.h"
#include "xy_plot_layout.h"
#include "xy_plot_theme.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPolygonF>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class XYPlotModel;
struct XYPlotInterval;

class XYPlotRenderer {
public:
    explicit XYPlotRenderer(const XYPlotModel& model) : model_(model) {}

    // On screen: the static layer comes from the cache, 1-pixel trace.
    void paint(QPainter& painter, QSize size, qreal pixelRatio);
    // For files and printers: everything drawn as shapes and text.
    void paintForExport(QPainter& painter, QSize size,
                        const XYPlotTheme& theme = XYPlotTheme::dark());
    // The data cursor: a crosshair through the point and a label of its
    // coordinates, inside the data area of the last paint.
    void paintCursor(QPainter& painter, const QPointF& point) const;
    static QString cursorLabel(const QPointF& point);
    // The side of a point marker, in pixels.
    static constexpr double kMarkerSize = 5.0;
    // An error bar's caps reach this far each side of it, a little wider
    // than a marker so that they show beside one.
    static constexpr double kCapHalfWidth = 3.0;
    // An upper bound: a cap at the bound and an arrow this long below it,
    // whose head is this long and reaches kCapHalfWidth each side.
    static constexpr double kArrowLength = 12.0;
    static constexpr double kArrowHeadLength = 4.0;

    // The layout of the last paint and the shown ranges on it.
    const XYPlotLayout& layout() const { return layout_; }
    XYPlotMapping mapping() const;
    bool hasUsableRanges() const;

private:
    struct Key {
        QSize size;
        qreal pixelRatio = 0;
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        std::uint64_t revision = ~std::uint64_t(0);
        bool operator==(const Key&) const = default;
    };

public:
    // Laid-out texts kept from one static-layer rebuild to the next. The time
    // plot's X range grows every tick, so its axes are redrawn ten times a
    // second, but the labels read the same ("10000", "20000", ...) most of
    // the time: shaping them once and drawing the prepared glyphs makes the
    // rebuild several times cheaper.
    class TextCache {
    public:
        // Like QPainter::drawText(box, flags, text) with the painter's font,
        // for the horizontal and vertical alignment flags.
        void draw(QPainter& painter, const QRect& box, int flags, const QString& text);

    private:
        struct FontTexts {
            QFont font;
            QHash<QString, QStaticText> texts;
        };
        QStaticText& prepared(const QFont& font, const QString& text);
        std::vector<FontTexts> fonts_;
    };

private:
    Key currentKey(QSize size, qreal pixelRatio) const;
    // Texts come from `cache` when given (on screen), are laid out afresh
    // otherwise (files, printers).
    static void drawStatic(QPainter& painter, const XYPlotModel& model, const XYPlotLayout& layout,
                           QSize size, TextCache* cache, const XYPlotTheme& theme);
    void paintTraces(QPainter& painter, bool onScreen, const XYPlotTheme& theme);
    void paintMarkers(QPainter& painter, const std::vector<QPointF>& points,
                      const XYPlotMapping& map, const QColor& colour);
    void paintIntervals(QPainter& painter, const std::vector<QPointF>& points,
                        const std::vector<XYPlotInterval>& intervals, const XYPlotMapping& map,
                        const QColor& colour, bool onScreen);

    const XYPlotModel& model_;
    Key key_;
    XYPlotLayout layout_;
    QPixmap staticLayer_;
    TextCache texts_;
    std::vector<XYPlotColumnReduction> reductions_;
    QPolygonF vertices_;
    QVector<QLine> spans_;
    QVector<QLineF> joins_;
    QVector<QRectF> markers_;
    QVector<QLineF> bars_;
    QVector<QPointF> arrowTips_;
};
