/*
 * Chooses tick positions at 1, 2 or 5 times a power of ten, with a step no smaller than range /
 * maxCount. Label text gets enough significant digits to tell neighbouring ticks apart, with at
 * least 3 and at most 17.
 */
#include "xy_plot_ticks.h"

#include "xy_plot_axis.h"

#include <algorithm>
#include <cmath>

XYPlotTicks XYPlotTicks::place(double min, double max, int maxCount) {
    XYPlotTicks ticks;
    if (!XYPlotAxis::isUsableRange(min, max)) return ticks;
    maxCount = std::max(1, maxCount);
    // For example, 0 to 7 with maxCount 5 gives raw 1.4, decade 1, normalised 1.4 and multiple 2.
    // The step is 2 and the ticks are 0, 2, 4 and 6.
    const double raw = (max - min) / maxCount;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    const double normalised = raw / decade;
    const double multiple = normalised <= 1.0   ? 1.0
                            : normalised <= 2.0 ? 2.0
                            : normalised <= 5.0 ? 5.0
                                                : 10.0;
    ticks.step = multiple * decade;

    // Each tick is a whole multiple of the step computed on its own; below one
    // the division by a power of ten keeps 3 x 0.1 at 0.3 rather than at
    // 0.30000000000000004, so grid lines and labels sit on the round values.
    const double inverseDecade = decade < 1.0 ? std::round(1.0 / decade) : 0.0;
    // The tolerance lets an end of the range that is a multiple of the step, up to rounding, still
    // get its tick.
    const double tolerance = ticks.step * 1e-9;
    const double first = std::ceil((min - tolerance) / ticks.step);
    const double last = std::floor((max + tolerance) / ticks.step);
    // The loop stops after 3 × maxCount + 2 values whatever the range holds.
    for (double k = first; k <= last && ticks.values.size() < size_t(maxCount) * 3 + 2; k += 1.0) {
        double v = inverseDecade > 0.0 ? k * multiple / inverseDecade : k * ticks.step;
        // A value that is zero up to rounding is stored as exactly 0, so it labels as "0".
        if (std::abs(v) < tolerance) v = 0.0;
        ticks.values.push_back(v);
    }
    return ticks;
}

QString XYPlotTicks::label(double value, double step, const QLocale& locale) {
    int digits = 3;
    if (value != 0.0 && step > 0.0 && std::isfinite(value) && std::isfinite(step)) {
        // For value 12345 and step 5 this gives 4 - 0 + 1 = 5 digits, enough to tell 12345 from
        // 12350.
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

    // For 0.012345 with 3 digits, the factor is 10^(-2 - 3 + 1) = 1e-4, which rounds the value to
    // 0.0123.
    const double factor = std::pow(10.0, std::floor(std::log10(std::abs(value))) - digits + 1);
    double rounded = std::round(value / factor) * factor;
    // If rounding overflows, the unrounded value is used instead.
    if (!std::isfinite(rounded)) rounded = value;
    const double magnitude = std::abs(rounded);
    // Magnitudes below 1e-4 or from 1e6 up are written in exponent form with the same number of
    // significant digits.
    if (magnitude < 1e-4 || magnitude >= 1e6) return plain.toString(rounded, 'g', digits);

    // For 12.3 with 3 digits this gives 3 - 1 - 1 = 1 decimal. Trailing zeros are then dropped, so
    // 2.50 becomes "2.5" and 2.00 becomes "2".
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
