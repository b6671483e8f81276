#pragma once

// The sweep's chain, batched over many symbols on one thread: random patterns
// on the eight carriers, their points, the channel and receiver as a linear
// map (LinkOperator), complex Gaussian noise added at the FFT output,
// decisions per axis and the errors counted against what was sent.
//
// Adding the noise after the FFT is exactly the plain chain's noise in
// distribution: the receiver averages each hold (hold independent µs give
// variance / hold) and the forward FFT of eight independent circular Gaussian
// values is again eight independent ones, eight times the variance; the
// equaliser then scales carrier k by 1 / H_k, and a circular Gaussian value
// divided by H_k is one scaled by 1 / |H_k|.

#include <array>
#include <cstdint>
#include <vector>

#include "cofdm/link/link_operator.h"
#include "cofdm/types.h"

namespace cofdm {

struct ChainCounts {
    std::int64_t symbols = 0;  // OFDM symbols, eight carrier-symbols each
    std::int64_t bitErrors = 0;
    std::int64_t symbolErrors = 0;  // carrier-symbols decided wrongly

    std::int64_t bits() const { return symbols * kCarrierCount * 4; }
    ChainCounts& operator+=(const ChainCounts& other);
};

// A random sequence: the seed and one of the generator's independent streams.
struct RandomStream {
    std::uint64_t seed = 1;
    std::uint64_t stream = 0;
};

using SymbolPatterns = std::array<std::uint8_t, kCarrierCount>;  // 0..15 per carrier
using ReceivedPoints = std::array<ComplexPoint, kCarrierCount>;

class FastLinkChain {
public:
    // snrDb: mean point energy (1.09) over the complex noise variance per
    // carrier at the FFT output; noiseOn false runs the same chain without it.
    FastLinkChain(const LinkOperator& link, double snrDb, bool noiseOn = true);

    // Up to maxSymbols symbols drawn from `stream` (the first one drawn only
    // fills the line before them); stops after the symbol at which the bit
    // errors reach errorLimit. The same stream gives the same symbols and
    // noise, so a lower limit counts a prefix of a longer run.
    ChainCounts run(RandomStream stream, std::int64_t maxSymbols, std::int64_t errorLimit) const;

    // Received points (before decisions) of a given sequence, silence on the
    // line before the first symbol; noise as in run() when it is on.
    std::vector<ReceivedPoints> receive(const std::vector<SymbolPatterns>& symbols,
                                        RandomStream stream = {}) const;

private:
    LinkOperator link_;
    std::array<double, kCarrierCount> noiseSigma_{};  // per axis, per carrier
    bool noiseOn_;
};

} // namespace cofdm
