/*
 * Receives one symbol: averages each carrier's hold window after the guard, transforms the
 * averages into constellation points, decides each coordinate to the nearest of four levels, maps
 * a decided point back to its 4-bit pattern and counts the bits that differ between patterns.
 */
#include "cofdm/receiver/receiver.h"

#include <cmath>

#include "cofdm/fft.h"
#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm {

std::array<ComplexPoint, kCarrierCount> demodulate(const std::vector<ComplexPoint>& received,
                                                   SymbolTiming timing) {
    std::array<ComplexPoint, kCarrierCount> averages{};
    for (int m = 0; m < kCarrierCount; ++m) {
        double re = 0.0;
        double im = 0.0;
        // Windows start after the guard: guard 20 and hold 100 put carrier 1 at samples 120 to
        // 219, so received must hold the guard plus kCarrierCount holds.
        const int start = timing.guardUs + m * timing.holdUs;
        for (int u = 0; u < timing.holdUs; ++u) {
            const ComplexPoint& r = received[static_cast<std::size_t>(start + u)];
            re += r.re;
            im += r.im;
        }
        averages[m] = {re / timing.holdUs, im / timing.holdUs};
    }
    std::array<ComplexPoint, kCarrierCount> points{};
    Fft(kCarrierCount, averages.data(), points.data());
    return points;
}

double nearestLevel(double value) {
    // Thresholds sit midway between neighbouring levels; the negated test sends a NaN to -1.
    if (!(value >= -0.65)) return -1.0;
    if (value < 0.0) return -0.3;
    if (value < 0.65) return 0.3;
    return 1.0;
}

ComplexPoint decidedPoint(ComplexPoint point) {
    return {nearestLevel(point.re), nearestLevel(point.im)};
}

std::optional<BitString> patternOfPoint(ComplexPoint point) {
    // Searches all 16 nibbles for the one whose point matches exactly; a point off that grid
    // yields no pattern.
    for (int value = 0; value < 16; ++value) {
        BitString pattern = NibbleToBitString(value);
        const std::optional<ComplexPoint> candidate = PatternPoint(pattern);
        if (candidate && candidate->re == point.re && candidate->im == point.im) return pattern;
    }
    return std::nullopt;
}

int bitDifferences(const BitString& a, const BitString& b) {
    int differences = 0;
    // Only the length of the shorter string is compared, so extra bits in either one are never
    // counted.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) ++differences;
    }
    return differences;
}

} // namespace cofdm
