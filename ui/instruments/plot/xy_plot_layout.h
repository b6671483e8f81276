#pragma once

// Where each part of a plot goes for a given size: the title on top, the data
// area with the Y axis on its left and the X axis below it, the legend on the
// right, and the ticks each axis labels. The label widths take part in the
// layout, so the ticks are placed here too.

#include "xy_plot_ticks.h"

#include <QRect>
#include <QSize>
#include <QStringList>

class XYPlotScene;

struct XYPlotLayout {
    QRect title;
    QRect data;
    QRect legend;
    QRect xAxisTitle; // empty when hidden
    QRect yAxisTitle; // empty when hidden; the text runs bottom to top
    XYPlotTicks xTicks, yTicks;
    QStringList xLabels, yLabels;

    static constexpr int kMargin = 6;
    static constexpr int kTickLength = 4;
    static constexpr int kLegendSample = 18;

    static XYPlotLayout compute(const XYPlotScene& scene, QSize size);
};
