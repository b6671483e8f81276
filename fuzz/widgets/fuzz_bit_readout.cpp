// The bit readout fed arbitrary texts: valid and invalid UTF-8, raw UTF-16
// with lone surrogates, "0b" prefixes, blanks, very long runs of bits.
// It must never crash, refuse exactly what is not a bit pattern (keeping what
// it showed), and always show, and read out, something.

#include "fuzz_support.h"
#include "seven_segment_binary.h"
#include "seven_segment_format.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

bool onlyBits(const QString& text) {
    for (QChar c : text)
        if (c != u'0' && c != u'1')
            return false;
    return true;
}

// Raw UTF-16 code units, lone surrogates and all.
QString consumeUtf16(FuzzedDataProvider& input) {
    const std::vector<std::uint8_t> bytes =
        input.ConsumeBytes<std::uint8_t>(2 * input.ConsumeIntegralInRange<std::size_t>(0, 128));
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(bytes[i] | bytes[i + 1] << 8)));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    SevenSegmentBinary readout;
    readout.resize(85, 37);
    readout.setDigitCount(consumeAnyInt(input));
    FUZZ_CHECK(readout.digitCount() >= 1 && readout.digitCount() <= SevenSegmentBinary::kMaxDigitCount);

    int checkedCount = 0;
    bool lastChecked = false;
    QObject::connect(&readout, &SevenSegmentBinary::textChecked, [&](bool accepted) {
        ++checkedCount;
        lastChecked = accepted;
    });

    while (input.remaining_bytes() > 0) {
        const QString before = readout.value();
        const int checksBefore = checkedCount;
        bool accepted = false;
        if (input.ConsumeBool()) {
            const std::string utf8 = input.ConsumeRandomLengthString(256);
            accepted = readout.setValue(
                QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        } else {
            accepted = readout.setValue(consumeUtf16(input));
        }

        FUZZ_CHECK(checkedCount == checksBefore + 1 && lastChecked == accepted);
        if (!accepted)
            FUZZ_CHECK(readout.value() == before);
        const QString value = readout.value();
        FUZZ_CHECK(!value.isEmpty() && onlyBits(value));

        const QString shown = readout.accessibleText();
        FUZZ_CHECK(!shown.isEmpty());
        if (value.size() > readout.digitCount())
            FUZZ_CHECK(shown == segments::kOverflowText);
        else
            FUZZ_CHECK(shown == value.rightJustified(readout.digitCount(), u'0'));
        FUZZ_CHECK(!std::isnan(readout.accessibleValue()) && readout.accessibleValue() >= 0.0);

        if (input.ConsumeIntegralInRange(0, 7) == 0)
            paintOnce(readout);
    }
    return 0;
}
