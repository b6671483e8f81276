#pragma once

// What one tick takes from the panel and what it gives back, as plain data.

#include <array>
#include <string>
#include <vector>

#include "cofdm/types.h"

namespace cofdm {

// The operator's settings as the tick reads them.
struct TickInputs {
    // RadioGroup1's ItemIndex: 0 random words, otherwise the operator's patterns.
    int sourceChoice = 0;
    // ComboBox1..8 as they read, UTF-8.
    std::array<std::string, kCarrierCount> selectorTexts{};
    double ts = 896.0; // iKnob1, symbol period in microseconds
    double tg = 28.0;  // iKnob2, guard period in microseconds
};

// The judgement on the text a carrier took its symbol from this tick.
struct SelectorVerdict {
    bool namesPattern = false; // one of the sixteen four-character patterns
    bool onlyBits = false;     // made of "0" and "1" only (the empty text too)
};

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};

// Everything one tick produced, in the order the panel shows it.
struct Frame {
    // The constant source's first tick: ComboBox1..8 go to their first item
    // ("0000") before anything else is shown.
    bool resetSelectors = false;
    std::array<BitString, kCarrierCount> bitStrings{};
    std::array<SelectorVerdict, kCarrierCount> verdicts{};
    std::array<ComplexPoint, kCarrierCount> constellation{};
    double carrierBitRate = 0.0; // iSevenSegmentAnalog13
    double totalBitRate = 0.0;   // iSevenSegmentAnalog14
    // The inverse FFT of the constellation, carrier 1 in bin 0.
    std::array<ComplexPoint, kCarrierCount> timeSamples{};
    // Points appended to the time trace this tick; when traceWraps the whole
    // trace (this segment with it) is cleared once the segment is in.
    std::vector<PlotPoint> traceSegment;
    bool traceWraps = false;
    // The whole spectrum curve; value i belongs to f = i + 1 Hz.
    std::vector<double> spectrum;
    std::array<int, kCarrierCount> barLevels{};
    std::array<int, kCarrierCount> carrierFrequencies{}; // Hz, carrier 1 first
    std::array<bool, kCarrierCount> carrierLeds{};       // lit while the carrier is summed
};

} // namespace cofdm
