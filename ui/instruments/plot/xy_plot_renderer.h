#pragma once

// Paints a plot: the static layer (cached on screen, drawn directly for
// export) and, over it, each channel's reduced trace clipped to the data
// area. The reductions and the vertex buffer live here so that a paint
// allocates nothing once the plot has settled.

#include "xy_plot_column_reduction.h"
#include "xy_plot_layout.h"
#include "xy_plot_mapping.h"
#include "xy_plot_static_layer.h"
#include "xy_plot_trace_spans.h"

#include <QPolygonF>

#include <cstdint>
#include <vector>

class QPainter;
class XYPlotScene;

class XYPlotRenderer {
public:
    explicit XYPlotRenderer(const XYPlotScene& scene) : scene_(scene) {}

    // On screen: the static layer comes from the cache, 1-pixel cosmetic trace.
    void paint(QPainter& painter, QSize size, qreal pixelRatio);
    // For files and printers: everything drawn as shapes and text, so it
    // stays sharp when scaled.
    void paintForExport(QPainter& painter, QSize size);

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

    Key currentKey(QSize size, qreal pixelRatio) const;
    void paintTraces(QPainter& painter, bool cosmetic);
    void paintSpans(QPainter& painter, const XYPlotColumnReduction& reduction,
                    const XYPlotMapping& map, const QColor& colour);
    void paintPolyline(QPainter& painter, const XYPlotColumnReduction& reduction,
                       const XYPlotMapping& map, const QColor& colour);

    const XYPlotScene& scene_;
    Key key_;
    XYPlotLayout layout_;
    XYPlotStaticLayer staticLayer_;
    std::vector<XYPlotColumnReduction> reductions_;
    QPolygonF vertices_;
    XYPlotTraceSpans spans_;
};
