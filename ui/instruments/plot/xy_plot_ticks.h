#pragma once

// Where an axis puts its labelled ticks and how each label reads.
//
// Ticks fall on round numbers (1, 2 or 5 times a power of ten). A label shows
// its value with three significant digits ("51100", "0.123", "14000"), with
// trailing zeros dropped. Only when the operator zooms so deep that three
// digits would give neighbouring ticks the same text do labels get the extra
// digits that tell them apart.

#include <QLocale>
#include <QString>

#include <vector>

struct XYPlotTicks {
    double step = 0.0;
    std::vector<double> values;

    // At most about maxCount ticks inside [min, max]; none for an unusable range.
    static XYPlotTicks place(double min, double max, int maxCount);

    // The text of the tick at value, for ticks step apart.
    static QString label(double value, double step, const QLocale& locale = QLocale());

    // The value rounded to `digits` significant digits, as a short text.
    static QString significant(double value, int digits, const QLocale& locale = QLocale());
};
