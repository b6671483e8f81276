#include "cofdm/coding/viterbi_reference.h"

#include <array>
#include <limits>

#include "cofdm/coding/convolutional_code.h"

namespace cofdm::coding {

std::vector<std::uint8_t> decodeViterbiReference(std::span<const float> motherLlrs) {
    const std::size_t steps = motherLlrs.size() / 2;
    if (steps < static_cast<std::size_t>(kMemory)) return {};
    constexpr double kUnreached = -std::numeric_limits<double>::infinity();

    // The log-likelihood of a path is, up to a constant, the sum over its bits
    // of +LLR/2 where it sends 0 and -LLR/2 where it sends 1: the correlation
    // below is twice that, so the best path has the largest metric.
    std::array<double, kStateCount> metric;
    metric.fill(kUnreached);
    metric[0] = 0.0;
    std::vector<std::array<std::uint8_t, kStateCount>> predecessor(steps);
    for (std::size_t t = 0; t < steps; ++t) {
        const double lx = motherLlrs[2 * t];
        const double ly = motherLlrs[2 * t + 1];
        std::array<double, kStateCount> next;
        next.fill(kUnreached);
        for (unsigned s = 0; s < kStateCount; ++s) {
            if (metric[s] == kUnreached) continue;
            for (unsigned b = 0; b < 2; ++b) {
                const unsigned out = branchOutput(s, b);
                const double gain = ((out & 2u) ? -lx : lx) + ((out & 1u) ? -ly : ly);
                const unsigned n = nextState(s, b);
                if (metric[s] + gain > next[n]) {
                    next[n] = metric[s] + gain;
                    predecessor[t][n] = static_cast<std::uint8_t>(s);
                }
            }
        }
        metric = next;
    }
    std::vector<std::uint8_t> info(steps - kMemory);
    unsigned state = 0;
    for (std::size_t t = steps; t-- > 0;) {
        // The input bit that led into a state is its most recent bit.
        if (t < info.size()) info[t] = static_cast<std::uint8_t>(state >> (kMemory - 1));
        state = predecessor[t][state];
    }
    return info;
}

} // namespace cofdm::coding
