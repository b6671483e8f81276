/*
 * Lays out the keypad grid: the gap and margin come from the pitch of the tighter axis, then
 * layOut sizes and centres each axis on its own.
 */
#include "phone_pad_layout.h"

#include <QtGlobal>

namespace {

struct Axis {
    int offset;
    int button;
    int gap;
};

// Splits one axis, with buttons rounded up so the margins lose the odd pixels: size 90, 3 cells,
// gap 3 and margins 4 leave 80, giving buttons of 27, 87 pixels used and an offset of 1.
Axis layOut(int size, int cells, int gap, int margins) {
    const int available = qMax(0, size - margins - (cells - 1) * gap);
    int button = (available + cells - 1) / cells;
    // For size 91, gap 3 and no margin, buttons of 29 would need 93 pixels, so they drop to 28.
    if (cells * button + (cells - 1) * gap > size) // too small for the margin's spare pixels
        button = qMax(0, (size - (cells - 1) * gap) / cells);
    const int used = cells * button + (cells - 1) * gap;
    return {qMax(0, (size - used) / 2), button, gap};
}

} // namespace

QVector<QRect> phonePadCells(QSize size, double outerMargin, double buttonSpacing) {
    const int columns = kPhonePadColumns;
    const int rows = kPhonePadRows;
    const double pitch = qMin(size.width() / double(columns), size.height() / double(rows));
    const int gap = qMax(0, qRound(buttonSpacing * pitch));
    const int margins = qMax(0, qRound(2.0 * outerMargin * pitch));
    const Axis x = layOut(size.width(), columns, gap, margins);
    const Axis y = layOut(size.height(), rows, gap, margins);

    QVector<QRect> cells;
    cells.reserve(columns * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.append(QRect(x.offset + column * (x.button + x.gap),
                               y.offset + row * (y.button + y.gap), x.button, y.button));
    return cells;
}
