#pragma once

// The channel between transmitter and receiver: r(t) = c (s(t) + g s(t - d)) + n(t),
// one value per µs, symbols following each other on the line; c scales the
// channel's power (1 without normalisation).

#include <array>
#include <vector>

#include "cofdm/channel/gaussian_noise.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// Variance E|n|^2 of the complex noise added to every µs of the line for a
// ratio esN0Db between a point of mean energy meanPointEnergy and the complex
// noise variance of one carrier at the receiver's FFT output.
double noiseVariancePerUs(double esN0Db, double meanPointEnergy, SymbolTiming timing);

class EchoChannel {
public:
    // EchoOnly leaves the direct path out: the link's gains are measured as
    // one (the direct path, exactly) plus what the echo adds, so that no
    // transform rounding enters a gain without echo.
    enum class Paths { DirectAndEcho, EchoOnly };

    // The received symbol: the echo reaches back into the symbols sent before
    // (silence before the first one); noise when the settings ask for it.
    std::vector<ComplexPoint> pass(const std::vector<ComplexPoint>& symbol,
                                   const LinkSettings& settings, double noiseVariance,
                                   GaussianNoise& noise, double scale = 1.0,
                                   Paths paths = Paths::DirectAndEcho);

    // Silence on the line again, as before the first symbol.
    void clearLine() { history_.fill({}); }

private:
    // The last kMaxEchoDelayUs µs sent, oldest first.
    std::array<ComplexPoint, kMaxEchoDelayUs> history_{};
};

} // namespace cofdm
