#pragma once

// Short ways into the window's controls for the tests, by carrier number.

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <QTimer>

#include "control_lookup.h"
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
    return control<SevenSegmentBinary>(form, named("iSevenSegmentBinary", carrier));
}
inline SevenSegmentReal* realPart(const TForm2& form, int carrier) {
    return control<SevenSegmentReal>(form, readout_numbers::realPartName(carrier));
}
inline SevenSegmentReal* imaginaryPart(const TForm2& form, int carrier) {
    return control<SevenSegmentReal>(form, readout_numbers::imaginaryPartName(carrier));
}
inline SevenSegmentInteger* frequency(const TForm2& form, int carrier) {
    return control<SevenSegmentInteger>(form, readout_numbers::frequencyName(carrier));
}
inline QComboBox* selector(const TForm2& form, int carrier) {
    return control<QComboBox>(form, named("ComboBox", carrier));
}
inline QTimer* tickTimer(const TForm2& form) {
    return control<QTimer>(form, QStringLiteral("Timer1"));
}

// The control of `window` with this accessible name, or else the button with
// this text; null when there is none.
template <class T> T* byName(const QWidget* window, const QString& name) {
    for (T* widget : window->findChildren<T*>()) {
        if (widget->accessibleName() == name) return widget;
    }
    for (T* widget : window->findChildren<T*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->text() == name)
            return widget;
    }
    return nullptr;
}

} // namespace window_access
