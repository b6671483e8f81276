#pragma once

// Short ways into the window's controls for the tests, by carrier number.

#include <QComboBox>
#include <QString>
#include <QTimer>

#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "tform2.h"

namespace window_access {

inline constexpr int kRealReadout[] = {1, 3, 5, 7, 9, 11, 15, 18};
inline constexpr int kImaginaryReadout[] = {2, 4, 6, 8, 10, 12, 16, 17};
inline constexpr int kFrequencyReadout[] = {13, 14, 15, 16, 17, 18, 1, 2};

inline QString named(const char* prefix, int number) {
    return QString::fromUtf8(prefix) + QString::number(number);
}

// Carriers are numbered 1 to 8.
inline SevenSegmentBinary* bits(const TForm2& form, int carrier) {
    return form.control<SevenSegmentBinary>(named("iSevenSegmentBinary", carrier));
}
inline SevenSegmentReal* realPart(const TForm2& form, int carrier) {
    return form.control<SevenSegmentReal>(named("iSevenSegmentAnalog", kRealReadout[carrier - 1]));
}
inline SevenSegmentReal* imaginaryPart(const TForm2& form, int carrier) {
    return form.control<SevenSegmentReal>(
        named("iSevenSegmentAnalog", kImaginaryReadout[carrier - 1]));
}
inline SevenSegmentInteger* frequency(const TForm2& form, int carrier) {
    return form.control<SevenSegmentInteger>(
        named("iSevenSegmentInteger", kFrequencyReadout[carrier - 1]));
}
inline QComboBox* selector(const TForm2& form, int carrier) {
    return form.control<QComboBox>(named("ComboBox", carrier));
}
inline QTimer* tickTimer(const TForm2& form) {
    return form.control<QTimer>(QStringLiteral("Timer1"));
}

} // namespace window_access
