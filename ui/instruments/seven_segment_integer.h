#pragma once

// A seven-segment readout for whole numbers: a sign cell, then the digits of
// the magnitude right-aligned in DigitCount cells.

#include "seven_segment_display.h"

class SevenSegmentInteger : public SevenSegmentDisplay {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int DigitCount READ digitCount WRITE setDigitCount)

public:
    static constexpr int kMaxDigitCount = 18;

    explicit SevenSegmentInteger(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);

    int digitCount() const { return digitCount_; }
    void setDigitCount(int count); // clamped to 1..kMaxDigitCount

    double accessibleValue() const override { return value_; }

signals:
    void valueChanged(int value);

private:
    void refresh();

    int value_ = 0;
    int digitCount_ = 4;
};
