/*
 * Shows a double on the shared seven-segment row. refresh rebuilds it from the value, the digit
 * count, the precision and the default locale's decimal point. Every setter and every locale
 * change goes through refresh.
 */
#include "seven_segment_real.h"

#include <QEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

SevenSegmentReal::SevenSegmentReal(QWidget* parent) : SevenSegmentDisplay(parent) {
    refresh();
}

void SevenSegmentReal::setValue(double value) {
    // NaN never equals itself, so two NaNs are matched here; otherwise each NaN set again would
    // emit valueChanged.
    const bool same = value == value_ || (std::isnan(value) && std::isnan(value_));
    if (same) return;
    value_ = value;
    refresh();
    emit valueChanged(value_);
    notifyAccessibleValueChanged(this, value_);
}

void SevenSegmentReal::setDigitCount(int count) {
    digitCount_ = std::clamp(count, 1, kMaxDigitCount);
    refresh();
}

void SevenSegmentReal::setPrecision(int decimals) {
    precision_ = std::clamp(decimals, 0, kMaxPrecision);
    refresh();
}

void SevenSegmentReal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) refresh();
    SevenSegmentDisplay::changeEvent(event);
}

void SevenSegmentReal::refresh() {
    // The operator's own locale decides between point and comma.
    const QString point = QLocale().decimalPoint();
    // Only the first character of the decimal point is used, and an empty one falls back to '.'.
    const QChar mark = point.isEmpty() ? QChar(u'.') : point.front();
    showRow(segments::formatReal(value_, digitCount_, precision_, mark));
}
