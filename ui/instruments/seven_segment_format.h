#pragma once

// Turns a number or a bit text into the row of cells a seven-segment readout
// shows. Kept free of painting so every formatting rule is testable as data.
//
// Choices for values that have no ordinary digits:
// - NaN: the sign cell stays dark and every digit cell shows a dash (the middle
//   segment); the readout reads "indéfini".
// - +infinity / -infinity: the overflow row with a lit plus / minus, like any
//   value too large for the cells; it reads "dépassement".
// - -0.0 counts as zero and shows a lit plus (+0.00).
// - A small negative value that rounds to zero keeps its minus (-0.001 with two
//   decimals shows -0.00): the sign always tells the side of zero the value is on.
// - Precision not smaller than DigitCount always overflows, because the integer
//   part needs at least one cell.

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace segments {

// Exponent: the letter E of a number in scientific notation.
enum class CellKind { Blank, Digit, Dash, OverflowUp, OverflowDown, Exponent };

struct Cell {
    CellKind kind = CellKind::Blank;
    int digit = 0; // 0..9, meaningful for CellKind::Digit only

    bool operator==(const Cell&) const = default;
};

// Plus: the whole cross lit. Minus: only the bar lit. Dark: nothing lit.
enum class Sign { None, Plus, Minus, Dark };

struct Row {
    Sign sign = Sign::None; // None: the readout has no sign cell
    QList<Cell> cells;
    int decimalMarkBefore = -1; // index in cells of the first decimal; -1: no mark
    QChar decimalMark = u'.';
    bool overflow = false;
    QString text; // what the operator reads: "-0.30", "+4329", "0011", "dépassement"

    bool operator==(const Row&) const = default;
};

inline const QString kOverflowText = QStringLiteral("dépassement");
inline const QString kUndefinedText = QStringLiteral("indéfini");

// Sign cell and digitCount cells; the magnitude rounded to precision decimals,
// halves away from zero.
Row formatReal(double value, int digitCount, int precision, QChar decimalMark);

// Sign cell and digitCount cells, right-aligned, padded with blanks.
Row formatInteger(int value, int digitCount);

// The bits a readout accepts for a text: a leading "0b" dropped, an empty or
// blank text read as "0"; nothing if any other character than 0/1 remains.
std::optional<QString> normaliseBits(const QString& text);

// digitCount cells, right-aligned, padded with "0" cells; no sign cell.
Row formatBits(const QString& bits, int digitCount);

} // namespace segments
