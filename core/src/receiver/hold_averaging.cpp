/*
 * Averages each carrier's run of holdUs_ samples into one complex value; the runs sit back to
 * back, so useful must hold kCarrierCount times holdUs_ samples.
 */
#include "cofdm/receiver/hold_averaging.h"

namespace cofdm {

std::array<ComplexPoint, kCarrierCount>
HoldAveraging::average(std::span<const ComplexPoint> useful) const {
    std::array<ComplexPoint, kCarrierCount> averages{};
    for (int m = 0; m < kCarrierCount; ++m) {
        double re = 0.0;
        double im = 0.0;
        // Carrier m's run starts at m x holdUs_: with a hold of 100, carrier 2 reads samples 200
        // to 299.
        const std::size_t start = static_cast<std::size_t>(m) * static_cast<std::size_t>(holdUs_);
        for (int u = 0; u < holdUs_; ++u) {
            const ComplexPoint& r = useful[start + static_cast<std::size_t>(u)];
            re += r.re;
            im += r.im;
        }
        averages[m] = {re / holdUs_, im / holdUs_};
    }
    return averages;
}

} // namespace cofdm
