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
// equaliser then scales carrier k by 1 / gain_k, and a circular Gaussian value
// divided by gain_k is one scaled by 1 / |gain_k|. The map, the noise scale,
// the constellation's points, thresholds and mapping are all read from the
// plain chain's stages (sweepLinkOperator, Constellation), never restated.

#include <array>
#include <cstdint>
#include <vector>

#include "cofdm/link/constellation.h"
#include "cofdm/link/link_operator.h"
#include "cofdm/types.h"

namespace cofdm {

struct ChainCounts {
    std::int64_t symbols = 0; // OFDM symbols
    std::int64_t bits = 0;    // four per carrier on per symbol
    std::int64_t bitErrors = 0;
    std::int64_t errorEvents = 0;       // carrier-symbols decided wrongly
    std::int64_t eventErrorSquares = 0; // sum over them of (bit errors)^2
    // A coded chain's frames, and its channel bits before decoding (bits and
    // bitErrors then count information bits after decoding).
    std::int64_t frames = 0;
    std::int64_t rawBits = 0;
    std::int64_t rawBitErrors = 0;

    ChainCounts& operator+=(const ChainCounts& other);
    bool operator==(const ChainCounts&) const = default;
};

// A random sequence: the seed and one of the generator's independent streams.
struct RandomStream {
    std::uint64_t seed = 1;
    std::uint64_t stream = 0;
};

using SymbolPatterns = std::array<std::uint8_t, kCarrierCount>; // 0..15 per carrier
using ReceivedPoints = std::array<ComplexPoint, kCarrierCount>;

class FastLinkChain {
public:
    // esN0Db: the constellation's mean point energy over the complex noise
    // variance per carrier at the FFT output; noiseOn false runs the same
    // chain without it.
    FastLinkChain(const LinkOperator& link, double esN0Db, bool noiseOn = true,
                  const Constellation& constellation = Constellation::panel());

    // Up to maxSymbols symbols drawn from `stream` (the first one drawn only
    // fills the line before them); stops after the symbol at which the bit
    // errors reach errorLimit. The same stream gives the same symbols and
    // noise, so a lower limit counts a prefix of a longer run.
    ChainCounts run(RandomStream stream, std::int64_t maxSymbols, std::int64_t errorLimit) const;

    // Received points (before decisions) of a given sequence, silence on the
    // line before the first symbol; noise as in run() when it is on.
    std::vector<ReceivedPoints> receive(const std::vector<SymbolPatterns>& symbols,
                                        RandomStream stream = {}) const;

    // The constellation's points and decisions. errorWord[sent][decided]
    // packs the bit errors e, whether e > 0 and e^2 into bytes 0, 1 and 2 of
    // one word, so that a symbol's eight carriers are counted with one sum;
    // a carrier off is counted as pattern 16 + v, whose words are 0.
    struct Tables {
        alignas(64) double re[16];
        alignas(64) double im[16];
        alignas(64) std::uint32_t errorWord[32][16]; // [sent][4 levelRe + levelIm]
        std::array<std::uint8_t, kCarrierCount> offBit;
        std::array<double, 3> thresholds;
        int bitsPerSymbol;
    };

private:
    LinkOperator link_;
    Tables tables_{};
    std::array<double, kCarrierCount> noiseSigma_{}; // per axis, per carrier
    bool noiseOn_;
};

} // namespace cofdm
