#pragma once

// The channel between transmitter and receiver: r(t) = s(t) + g s(t - d) + n(t),
// one value per µs, symbols following each other on the line.

#include <array>
#include <complex>
#include <vector>

#include "cofdm/channel/gaussian_noise.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// Mean energy of the sixteen constellation points: per axis (0.3^2 + 1^2) / 2,
// on two axes.
inline constexpr double kMeanPointEnergy = 1.09;

// Variance E|n|^2 of the complex noise added to every µs of the line, for a
// signal-to-noise ratio snrDb measured on one carrier at the receiver's FFT
// output (mean point energy over that carrier's complex noise variance).
double noiseVariancePerUs(double snrDb, SymbolTiming timing);

// What the channel and the receiver do to carrier k (0..7) when the echo stays
// inside a cyclic prefix, computed from the settings: the echo delayed by
// d = q * hold + rho µs, once averaged over each hold, is a two-tap circular
// filter g ((hold - rho) / hold at lag q, rho / hold at lag q + 1) on the eight
// samples, so H_k = 1 + g e^(-2 pi i k q / 8) ((hold - rho) / hold + rho / hold e^(-2 pi i k / 8)).
// Outside that case the same H_k is the carrier's own gain, and what it leaves
// out is the interference between carriers and symbols.
std::array<std::complex<double>, kCarrierCount> channelResponse(const LinkSettings& settings,
                                                                SymbolTiming timing);

class EchoChannel {
public:
    // The received symbol: the echo reaches back into the symbols sent before
    // (silence before the first one); noise when the settings ask for it.
    std::vector<ComplexPoint> pass(const std::vector<ComplexPoint>& symbol,
                                   const LinkSettings& settings, SymbolTiming timing,
                                   GaussianNoise& noise);

    // Silence on the line again, as before the first symbol.
    void clearLine() { history_.fill({}); }

private:
    // The last kMaxEchoDelayUs µs sent, oldest first.
    std::array<ComplexPoint, kMaxEchoDelayUs> history_{};
};

} // namespace cofdm
