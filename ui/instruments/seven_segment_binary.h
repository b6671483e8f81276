#pragma once

// A seven-segment readout for bit patterns: DigitCount cells of 0/1, padded on
// the left with 0 cells, no sign cell. A text with anything but 0/1 (after an
// optional leading "0b") is refused without any dialog: setValue returns false,
// textChecked(false) tells listeners, and the readout keeps what it showed.
// Value holds the accepted bits as shown ("0b101" is kept as "101", a blank
// text as "0").

#include "seven_segment_display.h"

class SevenSegmentBinary : public SevenSegmentDisplay {
    Q_OBJECT
    Q_PROPERTY(QString Value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int DigitCount READ digitCount WRITE setDigitCount)

public:
    static constexpr int kMaxDigitCount = 32;

    explicit SevenSegmentBinary(QWidget* parent = nullptr);

    QString value() const { return value_; }
    bool setValue(const QString& text);

    int digitCount() const { return digitCount_; }
    void setDigitCount(int count); // clamped to 1..kMaxDigitCount

    // The accepted pattern read as a binary number.
    double accessibleValue() const override;

signals:
    void valueChanged(const QString& value);
    void textChecked(bool accepted); // after every setValue

private:
    void refresh();

    QString value_ = QStringLiteral("1");
    int digitCount_ = 4;
};
