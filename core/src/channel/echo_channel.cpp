#include "cofdm/channel/echo_channel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cofdm {

double noiseVariancePerUs(double snrDb, SymbolTiming timing) {
    // The receiver averages `hold` independent µs (variance / hold), then its
    // forward FFT adds eight such averages with unit-magnitude factors (x 8):
    // carrier variance = 8 sigma^2 / hold. Setting it to 1.09 / 10^(snr/10)
    // gives sigma^2 = hold * 1.09 / (8 * 10^(snr/10)).
    const double carrierVariance = kMeanPointEnergy / std::pow(10.0, snrDb / 10.0);
    return carrierVariance * timing.holdUs / 8.0;
}

std::array<std::complex<double>, kCarrierCount> channelResponse(const LinkSettings& settings,
                                                                SymbolTiming timing) {
    const int hold = timing.holdUs;
    const int q = settings.echoDelayUs / hold;
    const int rho = settings.echoDelayUs % hold;
    const double atLagQ = static_cast<double>(hold - rho) / hold;
    const double atLagQ1 = static_cast<double>(rho) / hold;
    std::array<std::complex<double>, kCarrierCount> response{};
    for (int k = 0; k < kCarrierCount; ++k) {
        const double step = -2.0 * std::numbers::pi * k / kCarrierCount;
        const std::complex<double> spread = atLagQ + atLagQ1 * std::polar(1.0, step);
        response[k] = 1.0 + settings.echoGain * std::polar(1.0, step * q) * spread;
    }
    return response;
}

std::vector<ComplexPoint> EchoChannel::pass(const std::vector<ComplexPoint>& symbol,
                                            const LinkSettings& settings, SymbolTiming timing,
                                            GaussianNoise& noise) {
    const int length = static_cast<int>(symbol.size());
    const int delay = std::clamp(settings.echoDelayUs, 0, kMaxEchoDelayUs);
    const int kept = kMaxEchoDelayUs;
    // What was sent at time t of this symbol (t may be negative: earlier symbols).
    auto sentAt = [&](int t) -> ComplexPoint {
        if (t >= 0) return symbol[static_cast<std::size_t>(t)];
        return history_[static_cast<std::size_t>(kept + t)];
    };
    const double variance = settings.noiseOn ? noiseVariancePerUs(settings.snrDb, timing) : 0.0;
    std::vector<ComplexPoint> received(symbol.size());
    for (int t = 0; t < length; ++t) {
        const ComplexPoint direct = symbol[static_cast<std::size_t>(t)];
        const ComplexPoint echo = sentAt(t - delay);
        ComplexPoint r{direct.re + settings.echoGain * echo.re,
                       direct.im + settings.echoGain * echo.im};
        if (settings.noiseOn) {
            const ComplexPoint n = noise.complexSample(variance);
            r.re += n.re;
            r.im += n.im;
        }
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
