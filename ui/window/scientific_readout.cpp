/*
 * Turns a value into the readout's cells and accessible text: a sign, three mantissa digits with a
 * decimal mark after the first, an E cell and a signed two-digit exponent. ScientificReadout
 * repaints and notifies accessibility only when its value changes.
 */
#include "scientific_readout.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

segments::Row scientificRow(double value, QChar decimalMark) {
    using segments::Cell;
    using segments::CellKind;
    segments::Row row;
    // NaN and infinities show seven dashes, the same count of cells as a number.
    if (!std::isfinite(value)) {
        row.cells = QList<Cell>(7, Cell{CellKind::Dash, 0});
        row.text = segments::kUndefinedText;
        return row;
    }
    char text[32];
    // Example: -0.0000126 gives sign Minus, digits 1 2 6, then E, a dash, 0 and 5. Its text is
    // "-1,26E-05" when the decimal mark is a comma.
    std::snprintf(text, sizeof text, "%.2E", value); // "1.26E-05", "-3.00E+02"
    const QString formatted = QString::fromLatin1(text);
    const qsizetype e = formatted.indexOf(QLatin1Char('E'));
    QString mantissa = formatted.left(e);
    const QString exponent = formatted.mid(e + 1);
    if (mantissa.startsWith(QLatin1Char('-'))) {
        row.sign = segments::Sign::Minus;
        mantissa.remove(0, 1);
    }
    for (QChar c : mantissa) {
        if (c.isDigit()) row.cells.append(Cell{CellKind::Digit, c.digitValue()});
    }
    // The decimal mark is drawn after the first mantissa digit.
    row.decimalMarkBefore = 1;
    row.decimalMark = decimalMark;
    row.cells.append(Cell{CellKind::Exponent, 0});
    row.cells.append(
        Cell{exponent.startsWith(QLatin1Char('-')) ? CellKind::Dash : CellKind::Blank, 0});
    // The exponent keeps its last two digits (doubles reach three only
    // beyond 1E+99, which no rate does).
    const QString digits = exponent.right(2);
    for (QChar c : digits)
        row.cells.append(Cell{CellKind::Digit, c.digitValue()});
    row.text = (row.sign == segments::Sign::Minus ? QStringLiteral("-") : QString()) +
               mantissa.replace(QLatin1Char('.'), decimalMark) + QLatin1Char('E') +
               exponent.left(1) + digits;
    return row;
}

ScientificReadout::ScientificReadout(QWidget* parent) : SevenSegmentDisplay(parent) {
    refresh();
}

void ScientificReadout::setValue(double value) {
    // Because NaN never equals itself, a NaN value always refreshes.
    if (value == value_) return;
    value_ = value;
    refresh();
    notifyAccessibleValueChanged(this, value_);
}

void ScientificReadout::refresh() {
    const QString point = QLocale().decimalPoint();
    // An empty locale decimal point falls back to '.'.
    showRow(scientificRow(value_, point.isEmpty() ? QChar(u'.') : point.front()));
}
