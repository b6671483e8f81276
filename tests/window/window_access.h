#pragma once

// Short ways into the window's controls for the tests, by carrier number.

#include <QComboBox>
#include <QString>
#include <QTimer>

#include "readout_numbers.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "tform2.h"

namespace window_access {

inline QString named(const char* prefix, int number) {
    return QString::fromUtf8(prefix) + QString::number(number);
}

// Carriers are numbered 1 to 8.
inline SevenSegmentBinary* bits(const TForm2& form, int carrier) {
    return form.control<SevenSegmentBinary>(named("iSevenSegmentBinary", carrier));
}
inline SevenSegmentReal* realPart(const TForm2& form, int carrier) {
    return form.control<SevenSegmentReal>(readout_numbers::realPartName(carrier));
}
inline SevenSegmentReal* imaginaryPart(const TForm2& form, int carrier) {
    return form.control<SevenSegmentReal>(readout_numbers::imaginaryPartName(carrier));
}
inline SevenSegmentInteger* frequency(const TForm2& form, int carrier) {
    return form.control<SevenSegmentInteger>(readout_numbers::frequencyName(carrier));
}
inline QComboBox* selector(const TForm2& form, int carrier) {
    return form.control<QComboBox>(named("ComboBox", carrier));
}
inline QTimer* tickTimer(const TForm2& form) {
    return form.control<QTimer>(QStringLiteral("Timer1"));
}

} // namespace window_access
