#include "cofdm/channel/echo_channel.h"

#include <algorithm>
#include <cmath>

namespace cofdm {

double noiseVariancePerUs(double esN0Db, double meanPointEnergy, SymbolTiming timing) {
    // The receiver averages `hold` independent µs (variance / hold), then its
    // forward FFT adds eight such averages with unit-magnitude factors (x 8):
    // carrier variance = 8 sigma^2 / hold. Setting it to Es / 10^(snr/10)
    // gives sigma^2 = hold * Es / (8 * 10^(snr/10)).
    const double carrierVariance = meanPointEnergy / std::pow(10.0, esN0Db / 10.0);
    return carrierVariance * timing.holdUs / 8.0;
}

std::vector<ComplexPoint> EchoChannel::pass(const std::vector<ComplexPoint>& symbol,
                                            const LinkSettings& settings, double noiseVariance,
                                            GaussianNoise& noise, double scale, Paths paths) {
    const int length = static_cast<int>(symbol.size());
    const int delay = std::clamp(settings.echoDelayUs, 0, kMaxEchoDelayUs);
    const int kept = kMaxEchoDelayUs;
    // What was sent at time t of this symbol (t may be negative: earlier symbols).
    auto sentAt = [&](int t) -> ComplexPoint {
        if (t >= 0) return symbol[static_cast<std::size_t>(t)];
        return history_[static_cast<std::size_t>(kept + t)];
    };
    std::vector<ComplexPoint> received(symbol.size());
    for (int t = 0; t < length; ++t) {
        const ComplexPoint direct =
            paths == Paths::DirectAndEcho ? symbol[static_cast<std::size_t>(t)] : ComplexPoint{};
        const ComplexPoint echo = sentAt(t - delay);
        ComplexPoint r{direct.re + settings.echoGain * echo.re,
                       direct.im + settings.echoGain * echo.im};
        if (scale != 1.0) r = scale * r;
        if (settings.noiseOn) r += noise.complexSample(noiseVariance);
        received[static_cast<std::size_t>(t)] = r;
    }
    // Slide the history along by the symbol just sent.
    std::array<ComplexPoint, kMaxEchoDelayUs> next{};
    for (int i = 0; i < kept; ++i)
        next[static_cast<std::size_t>(i)] = sentAt(length - kept + i);
    history_ = next;
    return received;
}

} // namespace cofdm
