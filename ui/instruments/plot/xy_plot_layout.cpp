#include "xy_plot_layout.h"

#include "xy_plot_scene.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

QStringList labelsFor(const XYPlotTicks& ticks) {
    QStringList labels;
    for (double v : ticks.values)
        labels << XYPlotTicks::label(v, ticks.step);
    return labels;
}

int widest(const QFontMetrics& metrics, const QStringList& texts) {
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

XYPlotLayout XYPlotLayout::compute(const XYPlotScene& scene, QSize size) {
    constexpr int m = kMargin;
    const QFontMetrics titleMetrics(scene.fonts().title);
    const QFontMetrics axisMetrics(scene.fonts().axisTitle);
    const QFontMetrics labelMetrics(scene.fonts().label);
    const XYPlotAxis& x = scene.xAxis();
    const XYPlotAxis& y = scene.yAxis();
    XYPlotLayout layout;

    int top = m / 2;
    if (!scene.title().isEmpty()) {
        layout.title = QRect(0, top, size.width(), titleMetrics.height());
        top = layout.title.bottom() + 1 + m;
    } else {
        top += labelMetrics.height() / 2; // room for the top Y label
    }

    const int axisTitleHeight = axisMetrics.height();
    int bottom = size.height() - m - kTickLength - 1 - labelMetrics.height();
    if (x.isTitleVisible()) bottom -= axisTitleHeight;
    const int dataHeight = std::max(2, bottom - top);
    layout.yTicks = XYPlotTicks::place(y.min(), y.max(), std::max(2, dataHeight / 30));
    layout.yLabels = labelsFor(layout.yTicks);

    int left = m + widest(labelMetrics, layout.yLabels) + kTickLength + 3;
    if (y.isTitleVisible()) left += axisTitleHeight + 2;

    int legendWidth = 0;
    for (int i = 0; i < scene.channelCount(); ++i)
        legendWidth =
            std::max(legendWidth, labelMetrics.horizontalAdvance(scene.channel(i).name()));
    legendWidth += kLegendSample + 3 * 5;
    const int legendHeight = scene.channelCount() * (labelMetrics.height() + 2) + 8;
    const int right = size.width() - m - legendWidth - m;
    layout.legend = QRect(right + m + 1, top, legendWidth, legendHeight);

    layout.data = QRect(QPoint(left, top), QPoint(std::max(left + 1, right), top + dataHeight - 1));

    // Enough room between X labels for the widest one plus a gap.
    const int labelWidth =
        std::max({labelMetrics.horizontalAdvance(XYPlotTicks::significant(x.min(), 3)),
                  labelMetrics.horizontalAdvance(XYPlotTicks::significant(x.max(), 3)),
                  labelMetrics.horizontalAdvance(QStringLiteral("0.000"))});
    layout.xTicks =
        XYPlotTicks::place(x.min(), x.max(), std::max(2, layout.data.width() / (labelWidth + 24)));
    layout.xLabels = labelsFor(layout.xTicks);

    const int labelsBottom = layout.data.bottom() + 1 + kTickLength + 1 + labelMetrics.height();
    if (x.isTitleVisible())
        layout.xAxisTitle =
            QRect(layout.data.left(), labelsBottom, layout.data.width(), axisTitleHeight);
    if (y.isTitleVisible())
        layout.yAxisTitle = QRect(m, layout.data.top(), axisTitleHeight, layout.data.height());
    return layout;
}
