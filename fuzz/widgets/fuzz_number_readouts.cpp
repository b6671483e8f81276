// The real and integer readouts fed arbitrary numbers (NaN with any payload,
// infinities, -0, denormals, the extremes, rounding halves) under arbitrary
// digit counts and precisions. Whatever arrives, the readout shows a sane row:
// "indéfini" for NaN, "dépassement" only when the number cannot fit, and
// otherwise a signed number with exactly Precision decimals that reads back
// as the value within half a unit of its last decimal.

#include "fuzz_support.h"
#include "seven_segment_format.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Sorts the row into three cases. NaN must show the undefined text. An overflow row is allowed
// only for an infinite value, for no room for an integer digit (decimals >= digits), or for a
// magnitude that rounds up to at least 10^(digits - decimals). Example with 4 digits and 2
// decimals: fitsBelow is 100, so 99.995 may overflow because it rounds to 100.00, while 99.99 must
// show a number.
void checkRealRow(const SevenSegmentReal& readout, double value) {
    const QString shown = readout.accessibleText();
    FUZZ_CHECK(!shown.isEmpty());
    if (std::isnan(value)) {
        FUZZ_CHECK(shown == segments::kUndefinedText);
        return;
    }
    const int digits = readout.digitCount();
    const int decimals = readout.precision();
    const double fitsBelow = std::pow(10.0, digits - decimals); // the first magnitude that cannot fit
    if (shown == segments::kOverflowText) {
        FUZZ_CHECK(!std::isfinite(value) || decimals >= digits ||
                   std::fabs(value) >= fitsBelow * (1.0 - 1e-12) - 0.5 * std::pow(10.0, -decimals));
        return;
    }
    // Any row other than overflow requires a finite value and at least one integer digit.
    FUZZ_CHECK(std::isfinite(value) && decimals < digits);

    // The readout writes the current locale's decimal mark. The mark is escaped in the pattern
    // because it may be a regex metacharacter such as '.', and it is swapped for '.' before
    // parsing in the C locale.
    const QString mark = QLocale().decimalPoint();
    const QString pattern = decimals > 0
                                ? QStringLiteral("^[+-]\\d+%1\\d{%2}$")
                                      .arg(QRegularExpression::escape(mark))
                                      .arg(decimals)
                                : QStringLiteral("^[+-]\\d+$");
    // The row needs an explicit sign, at least one integer digit and exactly `decimals` fractional
    // digits. With precision 0 it has no mark at all.
    FUZZ_CHECK(QRegularExpression(pattern).match(shown).hasMatch());
    // The sign follows value < 0 and not the rounded digits. So -0.0 must show '+', and -0.001 at
    // 2 decimals must show '-'.
    FUZZ_CHECK(shown.front() == (value < 0 ? u'-' : u'+'));
    QString plain = shown;
    plain.replace(mark, QStringLiteral("."));
    // Drops the sign and, when there are decimals, the mark, and counts the digits left against
    // digitCount. For "+12.34" with 4 digits: 6 - 1 - 1 = 4 fits.
    FUZZ_CHECK(plain.size() - 1 - (decimals > 0 ? 1 : 0) <= digits);

    bool parsed = false;
    const double read = QLocale::c().toDouble(plain, &parsed);
    FUZZ_CHECK(parsed);
    const double halfLastDecimal = 0.5 * std::pow(10.0, -decimals);
    // The tolerance is half a unit of the last decimal, 0.005 at 2 decimals. It is widened by a
    // relative 1e-9 and by about two ulps of the value, so correct rounding of a binary value
    // never fails the check.
    FUZZ_CHECK(std::fabs(read - value) <= halfLastDecimal * (1.0 + 1e-9) + std::fabs(value) * 4e-16);
}

void checkIntegerRow(const SevenSegmentInteger& readout, int value) {
    const QString shown = readout.accessibleText();
    // The magnitude is taken in long long because negating INT_MIN in int overflows. INT_MIN then
    // gives the ten characters "2147483648".
    const std::string magnitude = std::to_string(std::llabs(static_cast<long long>(value)));
    // A row overflows exactly when the magnitude has more decimal digits than digitCount. For
    // example, 10000 has 5 digits, which is more than 4.
    if (static_cast<int>(magnitude.size()) > readout.digitCount()) {
        FUZZ_CHECK(shown == segments::kOverflowText);
        return;
    }
    // Otherwise the row is the sign followed by the digits with no padding, so zero shows "+0".
    const QString expected = (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                             QString::fromStdString(magnitude);
    FUZZ_CHECK(shown == expected);
    FUZZ_CHECK(readout.accessibleValue() == value);
}

// The first digit count and precision come from any int, extremes included, and must be clamped
// into range. In the loop, ops 0 and 1 stray just past the bounds, op 2 paints, and ops 3 to 9 set
// a value. The row is rechecked after every op, so a format change alone must refresh the text.
void exerciseReal(FuzzedDataProvider& input) {
    SevenSegmentReal readout;
    readout.resize(85, 35);
    readout.setDigitCount(consumeAnyInt(input));
    readout.setPrecision(consumeAnyInt(input));
    FUZZ_CHECK(readout.digitCount() >= 1 && readout.digitCount() <= SevenSegmentReal::kMaxDigitCount);
    FUZZ_CHECK(readout.precision() >= 0 && readout.precision() <= SevenSegmentReal::kMaxPrecision);
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            readout.setDigitCount(input.ConsumeIntegralInRange(-2, 20));
            break;
        case 1:
            readout.setPrecision(input.ConsumeIntegralInRange(-2, 15));
            break;
        case 2:
            paintOnce(readout);
            break;
        default: {
            const double value = consumeAnyDouble(input);
            readout.setValue(value);
            // NaN is matched by isnan because NaN != NaN. -0.0 == 0.0 holds, so the sign of a
            // stored zero is not checked here.
            FUZZ_CHECK(readout.value() == value || (std::isnan(value) && std::isnan(readout.value())));
        }
        }
        checkRealRow(readout, readout.value());
    }
}

void exerciseInteger(FuzzedDataProvider& input) {
    SevenSegmentInteger readout;
    readout.resize(100, 35);
    readout.setDigitCount(consumeAnyInt(input));
    FUZZ_CHECK(readout.digitCount() >= 1 &&
               readout.digitCount() <= SevenSegmentInteger::kMaxDigitCount);
    while (input.remaining_bytes() > 0) {
        // Ops 2 to 7, six in eight, set a value. Each new value is checked against the current
        // digit count.
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            readout.setDigitCount(input.ConsumeIntegralInRange(-2, 20));
            break;
        case 1:
            paintOnce(readout);
            break;
        default: {
            const int value = consumeAnyInt(input);
            readout.setValue(value);
            FUZZ_CHECK(readout.value() == value);
        }
        }
        checkIntegerRow(readout, readout.value());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    return 0;
}

// The first boolean picks which readout this input drives, and every remaining byte drives only
// that one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        exerciseReal(input);
    else
        exerciseInteger(input);
    return 0;
}
