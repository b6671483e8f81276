#pragma once

// A seven-segment readout for a rate in scientific notation: a mantissa of
// three digits, an E and a signed two-digit exponent ("1.26E-05").

#include "seven_segment_display.h"

class ScientificReadout : public SevenSegmentDisplay {
    Q_OBJECT

public:
    explicit ScientificReadout(QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);

    double accessibleValue() const override { return value_; }

private:
    void refresh();

    double value_ = 0.0;
};

// The cells of `value` as the readout shows them (exposed for tests).
segments::Row scientificRow(double value, QChar decimalMark);
