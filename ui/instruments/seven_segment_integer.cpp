/*
 * Shows an int on the shared seven-segment row. setValue rebuilds the row through
 * segments::formatInteger and notifies only when the value differs. setDigitCount always rebuilds
 * and leaves it to showRow to skip an unchanged row.
 */
#include "seven_segment_integer.h"

#include <algorithm>

SevenSegmentInteger::SevenSegmentInteger(QWidget* parent) : SevenSegmentDisplay(parent) {
    refresh();
}

void SevenSegmentInteger::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    refresh();
    emit valueChanged(value_);
    notifyAccessibleValueChanged(this, value_);
}

void SevenSegmentInteger::setDigitCount(int count) {
    digitCount_ = std::clamp(count, 1, kMaxDigitCount);
    refresh();
}

void SevenSegmentInteger::refresh() {
    showRow(segments::formatInteger(value_, digitCount_));
}
