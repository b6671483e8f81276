#pragma once

// A seven-segment readout for real numbers: a sign cell, then DigitCount cells
// holding the magnitude with Precision decimals. NaN, infinities and -0.0 are
// shown as described in seven_segment_format.h.

#include "seven_segment_display.h"

class SevenSegmentReal : public SevenSegmentDisplay {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int DigitCount READ digitCount WRITE setDigitCount)
    Q_PROPERTY(int Precision READ precision WRITE setPrecision)

public:
    static constexpr int kMaxDigitCount = 18;
    static constexpr int kMaxPrecision = 13;

    explicit SevenSegmentReal(QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);

    int digitCount() const { return digitCount_; }
    void setDigitCount(int count); // clamped to 1..kMaxDigitCount
    int precision() const { return precision_; }
    void setPrecision(int decimals); // clamped to 0..kMaxPrecision

    double accessibleValue() const override { return value_; }

signals:
    void valueChanged(double value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    double value_ = 0.0;
    int digitCount_ = 4;
    int precision_ = 2;
};
