/*
 * Builds the segments::Row for a real, an integer or a bit text. Each formatter picks the sign,
 * turns the magnitude into a digit string and right-aligns it in digitCount cells through
 * alignedCells. It also fills in the text the operator reads. Anything that cannot fit becomes the
 * shared overflow row.
 */
#include "seven_segment_format.h"

#include <cmath>
#include <cstdlib>

namespace segments {

namespace {

QList<Cell> rowOf(CellKind kind, int count) {
    // A negative count gives an empty list.
    return QList<Cell>(qMax(count, 0), Cell{kind, 0});
}

// Negatives, -infinity included, get down triangles; everything else, bits with Sign::None too,
// gets up triangles.
Row overflowRow(Sign sign, int digitCount) {
    Row row;
    row.sign = sign;
    row.cells =
        rowOf(sign == Sign::Minus ? CellKind::OverflowDown : CellKind::OverflowUp, digitCount);
    row.overflow = true;
    row.text = kOverflowText;
    return row;
}

// Right-aligns the digit characters in digitCount cells, padding with `pad`.
QList<Cell> alignedCells(const QString& digits, int digitCount, Cell pad) {
    // Every caller first checks that digits is no longer than digitCount, so the pad count is not
    // negative.
    QList<Cell> cells(digitCount - digits.size(), pad);
    for (QChar c : digits)
        cells.append(Cell{CellKind::Digit, c.digitValue()});
    return cells;
}

// The magnitude's digits once rounded to `precision` decimals (halves away
// from zero), at least precision + 1 of them; empty when they cannot fit.
QString roundedDigits(double magnitude, int precision, int digitCount) {
    // Infinity and any magnitude of 10^digitCount or more, such as 10000 with 4 cells, come back
    // empty and so overflow.
    if (!std::isfinite(magnitude) || magnitude >= std::pow(10.0, digitCount)) return {};
    const double scaled = magnitude * std::pow(10.0, precision);
    QString digits;
    if (scaled < 0x1p52) {
        // Exact in a double: std::round breaks ties away from zero.
        digits = QString::number(std::round(scaled), 'f', 0);
    } else {
        // No fraction left to round at this size; let the conversion carry the digits.
        digits = QString::number(magnitude, 'f', precision);
        digits.remove(u'.');
    }
    // The padding keeps a leading 0 before the decimals. With two decimals, 0.001 scales to 0.1,
    // rounds to "0" and becomes "000", shown as 0.00.
    return digits.rightJustified(precision + 1, u'0');
}

} // namespace

Row formatReal(double value, int digitCount, int precision, QChar decimalMark) {
    if (std::isnan(value)) {
        Row row;
        row.sign = Sign::Dark;
        row.cells = rowOf(CellKind::Dash, digitCount);
        row.text = kUndefinedText;
        return row;
    }
    const Sign sign = value < 0 ? Sign::Minus : Sign::Plus;
    const QString digits = roundedDigits(std::fabs(value), precision, digitCount);
    // Rounding can still add a digit: 99.999 with 4 cells and 2 decimals rounds to "10000", which
    // is five digits and overflows.
    if (digits.isEmpty() || digits.size() > digitCount) return overflowRow(sign, digitCount);

    Row row;
    row.sign = sign;
    row.cells = alignedCells(digits, digitCount, Cell{CellKind::Blank, 0});
    row.text = sign == Sign::Minus ? QStringLiteral("-") : QStringLiteral("+");
    row.text += digits.left(digits.size() - precision);
    if (precision > 0) {
        // With 4 cells and 2 decimals, 3.14159 gives "314", the cells blank, 3, 1 and 4, the mark
        // before index 2 and the text "+3.14".
        row.decimalMarkBefore = digitCount - precision;
        row.decimalMark = decimalMark;
        row.text += decimalMark + digits.right(precision);
    }
    return row;
}

Row formatInteger(int value, int digitCount) {
    const Sign sign = value < 0 ? Sign::Minus : Sign::Plus;
    // The value is widened before llabs, so the magnitude of the smallest int fits.
    const QString digits = QString::number(std::llabs(static_cast<long long>(value)));
    if (digits.size() > digitCount) return overflowRow(sign, digitCount);

    Row row;
    row.sign = sign;
    row.cells = alignedCells(digits, digitCount, Cell{CellKind::Blank, 0});
    row.text = (sign == Sign::Minus ? QStringLiteral("-") : QStringLiteral("+")) + digits;
    return row;
}

std::optional<QString> normaliseBits(const QString& text) {
    QString bits = text.startsWith(u"0b") ? text.mid(2) : text;
    if (bits.trimmed().isEmpty()) return QStringLiteral("0");
    for (QChar c : bits)
        if (c != u'0' && c != u'1') return std::nullopt;
    return bits;
}

Row formatBits(const QString& bits, int digitCount) {
    // The length counts leading zeros too, so "0001" overflows 3 cells.
    if (bits.size() > digitCount) return overflowRow(Sign::None, digitCount);

    Row row;
    row.cells = alignedCells(bits, digitCount, Cell{CellKind::Digit, 0});
    row.text = bits.rightJustified(digitCount, u'0');
    return row;
}

} // namespace segments
