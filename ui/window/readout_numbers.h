#pragma once

// Which numbered readout shows what for carriers 1 to 8 (index 0 is carrier 1).
// The panel's numbering is historical, not in carrier order.

#include <array>

#include <QString>

namespace readout_numbers {

inline constexpr std::array<int, 8> kRealPart{1, 3, 5, 7, 9, 11, 15, 18}; // iSevenSegmentAnalogN
inline constexpr std::array<int, 8> kImaginaryPart{2,  4,  6,  8,
                                                   10, 12, 16, 17}; // iSevenSegmentAnalogN
inline constexpr std::array<int, 8> kFrequency{13, 14, 15, 16,
                                               17, 18, 1,  2}; // iSevenSegmentIntegerN

inline constexpr int kCarrierBitRate = 13; // iSevenSegmentAnalog13
inline constexpr int kTotalBitRate = 14;   // iSevenSegmentAnalog14

// "iSevenSegmentAnalog" + 15 and the like.
inline QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

inline QString realPartName(int carrier) { // carrier 1..8
    return numbered("iSevenSegmentAnalog", kRealPart[carrier - 1]);
}
inline QString imaginaryPartName(int carrier) {
    return numbered("iSevenSegmentAnalog", kImaginaryPart[carrier - 1]);
}
inline QString frequencyName(int carrier) {
    return numbered("iSevenSegmentInteger", kFrequency[carrier - 1]);
}

} // namespace readout_numbers
