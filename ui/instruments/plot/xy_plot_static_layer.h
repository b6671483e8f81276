#pragma once

// The parts of a plot that do not move with the trace: background, title,
// data area with its grid and frame, tick marks, labels, axis titles and
// legend. Drawn once into a pixmap and blitted on every paint until the
// ranges, the size or the look change; drawn straight onto the painter for
// vector output (SVG, PDF, printing).

#include "xy_plot_text_cache.h"

#include <QColor>
#include <QPixmap>

class QPainter;
class XYPlotScene;
struct XYPlotLayout;

struct XYPlotPalette {
    static inline const QColor background{0, 0, 0}; // the panel's black face
    static inline const QColor dataArea{0, 0, 0};
    static inline const QColor grid{0, 128, 0};
    static inline const QColor frame{110, 115, 120};
    static inline const QColor text{255, 255, 255};
};

class XYPlotStaticLayer {
public:
    // Texts come from `cache` when given (on screen), are laid out afresh
    // otherwise (files, printers).
    static void draw(QPainter& painter, const XYPlotScene& scene, const XYPlotLayout& layout,
                     QSize size, XYPlotTextCache* cache = nullptr);

    void rebuild(const XYPlotScene& scene, const XYPlotLayout& layout, QSize size,
                 qreal pixelRatio);
    const QPixmap& pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
    XYPlotTextCache texts_;
};
