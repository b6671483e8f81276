/*
 * Chooses tick values and label texts for the axes and divides a widget area into title, data,
 * legend and axis-title rectangles. compute works from the outside in. It fixes top and bottom
 * from font heights, places Y ticks to learn the widest Y label and so the left edge, and sizes
 * the legend from channel names to set the right edge. Only once the data width is known does it
 * place the X ticks.
 */
#include "xy_plot_layout.h"

#include "xy_plot_model.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

XYPlotTicks XYPlotTicks::place(double min, double max, int maxCount) {
    XYPlotTicks ticks;
    if (!XYPlotAxis::isUsableRange(min, max)) return ticks;
    maxCount = std::max(1, maxCount);
    const double raw = (max - min) / maxCount;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    const double normalised = raw / decade;
    // Rounds the raw step up to 1, 2, 5 or 10 times a power of ten. For 0 to 7 with at most 5
    // ticks, raw is 1.4 and the step is 2, giving ticks 0, 2, 4 and 6.
    const double multiple = normalised <= 1.0   ? 1.0
                            : normalised <= 2.0 ? 2.0
                            : normalised <= 5.0 ? 5.0
                                                : 10.0;
    ticks.step = multiple * decade;

    // Each tick is a whole multiple of the step computed on its own; below one
    // the division by a power of ten keeps 3 x 0.1 at 0.3 rather than at
    // 0.30000000000000004, so grid lines and labels sit on the round values.
    const double inverseDecade = decade < 1.0 ? std::round(1.0 / decade) : 0.0;
    const double tolerance = ticks.step * 1e-9;
    const double first = std::ceil((min - tolerance) / ticks.step);
    const double last = std::floor((max + tolerance) / ticks.step);
    for (double k = first; k <= last && ticks.values.size() < size_t(maxCount) * 3 + 2; k += 1.0) {
        double v = inverseDecade > 0.0 ? k * multiple / inverseDecade : k * ticks.step;
        // A tick within the tolerance of zero becomes exact zero, so its label is "0" rather than
        // a tiny leftover.
        if (std::abs(v) < tolerance) v = 0.0;
        ticks.values.push_back(v);
    }
    return ticks;
}

XYPlotTicks XYPlotTicks::placeLogarithmic(double min, double max, int maxCount) {
    XYPlotTicks ticks;
    if (!XYPlotAxis::isUsableRange(min, max) || !(min > 0.0)) return ticks;
    const double slack = 1e-9; // decades computed from rounded ends
    const int first = int(std::ceil(std::log10(min) - slack));
    const int last = int(std::floor(std::log10(max) + slack));
    // Widens the stride between labelled decades until they fit. For 1 to 1e6 with maxCount 3,
    // strides 1 and 2 give 7 and 4 ticks, while stride 3 gives 1, 1e3 and 1e6. step then holds the
    // stride, not a value.
    const int most = std::max(2, maxCount);
    int every = 1;
    while ((last - first) / every + 1 > most)
        ++every;
    ticks.step = every;
    for (int k = first; k <= last; ++k)
        if (k % every == 0) ticks.values.push_back(std::pow(10.0, k));
    if (every == 1) {
        // Minor ticks at 2 to 9 times a decade appear only when every decade is labelled. Starting
        // one decade below the first tick covers a partial decade, so a minimum of 300 gets minor
        // ticks at 400 to 900.
        for (int k = int(std::floor(std::log10(min) + slack)); k <= last; ++k)
            for (int m = 2; m <= 9; ++m) {
                const double v = m * std::pow(10.0, k);
                if (v >= min * (1 - slack) && v <= max * (1 + slack)) ticks.minor.push_back(v);
            }
    }
    return ticks;
}

QString XYPlotTicks::decadeLabel(double value) {
    // The exponent is rounded, so 1000 is labelled "1e3" even when log10 comes out slightly off.
    const int k = int(std::lround(std::log10(value)));
    return k == 0 ? QStringLiteral("1") : QStringLiteral("1e%1").arg(k);
}

QString XYPlotTicks::label(double value, double step, const QLocale& locale) {
    int digits = 3;
    if (value != 0.0 && step > 0.0 && std::isfinite(value) && std::isfinite(step)) {
        // Keeps enough digits to tell neighbouring ticks apart, clamped to 3 to 17. Value 1234.5
        // with step 0.5 spans decades 3 down to −1, so it needs 5 digits.
        const int needed =
            int(std::floor(std::log10(std::abs(value))) - std::floor(std::log10(step))) + 1;
        digits = std::clamp(needed, 3, 17);
    }
    return significant(value, digits, locale);
}

QString XYPlotTicks::significant(double value, int digits, const QLocale& locale) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("-")
               : value > 0       ? QStringLiteral("∞")
                                 : QStringLiteral("-∞");
    if (value == 0.0) return QStringLiteral("0");
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);

    // Rounds to the requested significant digits. 0.25 at 3 digits has factor 0.001, stays 0.25,
    // is written with 3 decimals as "0.250" and trimmed to "0.25".
    const double factor = std::pow(10.0, std::floor(std::log10(std::abs(value))) - digits + 1);
    double rounded = std::round(value / factor) * factor;
    if (!std::isfinite(rounded)) rounded = value;
    const double magnitude = std::abs(rounded);
    if (magnitude < 1e-4 || magnitude >= 1e6) return plain.toString(rounded, 'g', digits);

    const int decimals = std::max(0, digits - 1 - int(std::floor(std::log10(magnitude))));
    QString text = plain.toString(rounded, 'f', decimals);
    if (decimals > 0) {
        const QString mark = plain.decimalPoint();
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(mark)) text.chop(mark.size());
    }
    return text;
}

namespace {

QStringList labelsFor(const XYPlotTicks& ticks, bool logarithmic = false) {
    QStringList labels;
    for (double v : ticks.values)
        labels << (logarithmic ? XYPlotTicks::decadeLabel(v) : XYPlotTicks::label(v, ticks.step));
    return labels;
}

int widest(const QFontMetrics& metrics, const QStringList& texts) {
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

XYPlotLayout XYPlotLayout::compute(const XYPlotModel& model, QSize size) {
    constexpr int m = kMargin;
    const QFontMetrics titleMetrics(model.fonts().title);
    const QFontMetrics axisMetrics(model.fonts().axisTitle);
    const QFontMetrics labelMetrics(model.fonts().label);
    const XYPlotAxis& x = model.xAxis();
    const XYPlotAxis& y = model.yAxis();
    XYPlotLayout layout;

    int top = m / 2;
    if (!model.title().isEmpty()) {
        layout.title = QRect(0, top, size.width(), titleMetrics.height());
        top = layout.title.bottom() + 1 + m;
    } else {
        top += labelMetrics.height() / 2; // room for the top Y label
    }

    const int axisTitleHeight = axisMetrics.height();
    int bottom = size.height() - m - kTickLength - 1 - labelMetrics.height();
    if (x.isTitleVisible()) bottom -= axisTitleHeight;
    const int dataHeight = std::max(2, bottom - top);
    // About one Y tick per 30 pixels of data height, with at least two.
    const int yTickCount = std::max(2, dataHeight / 30);
    layout.yTicks = y.isLogarithmic() ? XYPlotTicks::placeLogarithmic(y.min(), y.max(), yTickCount)
                                      : XYPlotTicks::place(y.min(), y.max(), yTickCount);
    layout.yLabels = labelsFor(layout.yTicks, y.isLogarithmic());

    int left = m + widest(labelMetrics, layout.yLabels) + kTickLength + 3;
    if (y.isTitleVisible()) left += axisTitleHeight + 2;

    int nameWidth = 0;
    for (int i = 0; i < model.channelCount(); ++i)
        nameWidth = std::max(nameWidth, labelMetrics.horizontalAdvance(model.channel(i).name()));
    layout.legendColumnWidth = nameWidth + kLegendSample + 3 * 5;
    const int count = model.channelCount();
    const int lineHeight = labelMetrics.height() + 2;
    // As many legend rows as fit beside the data, at least one and never more than the channel
    // count. The rest wrap into columns, so 10 channels in 4 rows take 3 columns.
    layout.legendRows = std::min(count, std::max(1, (dataHeight - 8) / lineHeight));
    const int columns =
        layout.legendRows > 0 ? (count + layout.legendRows - 1) / layout.legendRows : 1;
    const int legendWidth = columns * layout.legendColumnWidth;
    const int legendHeight = layout.legendRows * lineHeight + 8;
    const int right = size.width() - m - legendWidth - m;
    layout.legend = QRect(right + m + 1, top, legendWidth, legendHeight);

    // The right edge stays at least one pixel past the left, so even a narrow widget keeps a data
    // rectangle two pixels wide.
    layout.data = QRect(QPoint(left, top), QPoint(std::max(left + 1, right), top + dataHeight - 1));

    // Enough room between X labels for the widest one plus a gap.
    const int labelWidth =
        std::max({labelMetrics.horizontalAdvance(XYPlotTicks::significant(x.min(), 3)),
                  labelMetrics.horizontalAdvance(XYPlotTicks::significant(x.max(), 3)),
                  labelMetrics.horizontalAdvance(QStringLiteral("0.000"))});
    // The X tick count depends on the data width, so it can only be placed once the legend has
    // fixed the right edge. Labels of min, max and "0.000" at 3 digits give the width each label
    // needs.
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
