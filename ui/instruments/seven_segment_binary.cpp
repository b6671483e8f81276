/*
 * Holds a bit pattern as text and shows it through the shared seven-segment row; setValue checks
 * the text with segments::normaliseBits, and refresh rebuilds the row from value_ and digitCount_.
 */
#include "seven_segment_binary.h"

#include <algorithm>

SevenSegmentBinary::SevenSegmentBinary(QWidget* parent) : SevenSegmentDisplay(parent) {
    refresh();
}

bool SevenSegmentBinary::setValue(const QString& text) {
    const std::optional<QString> bits = segments::normaliseBits(text);
    if (!bits) {
        emit textChecked(false);
        return false;
    }
    // The comparison is on text, so "11" after "0011" counts as a change.
    if (*bits != value_) {
        value_ = *bits;
        refresh();
        emit valueChanged(value_);
        notifyAccessibleValueChanged(this, accessibleValue());
    }
    emit textChecked(true);
    return true;
}

void SevenSegmentBinary::setDigitCount(int count) {
    digitCount_ = std::clamp(count, 1, kMaxDigitCount);
    refresh();
}

double SevenSegmentBinary::accessibleValue() const {
    double number = 0.0;
    // Folds from left to right: "101" gives (1·2+0)·2+1 = 5.
    for (QChar bit : value_)
        number = number * 2.0 + (bit == u'1' ? 1.0 : 0.0);
    return number;
}

void SevenSegmentBinary::refresh() {
    showRow(segments::formatBits(value_, digitCount_));
}
