/*
 * Measures each carrier's complex gain through the echo channel by sending one unit carrier at a
 * time with noise off. linkGains then turns those gains into the per-carrier gains and the
 * optional power-normalising scale that the link applies.
 */
#include "cofdm/link/link_gains.h"

#include <cmath>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/fft.h"
#include "cofdm/receiver/receiver_chain.h"
#include "transmitter/ofdm_symbol.h"

namespace cofdm {

std::array<ComplexPoint, kCarrierCount> ownCarrierGains(const LinkSettings& settings,
                                                        SymbolTiming timing) {
    LinkSettings clean = clampedSettings(settings);
    clean.noiseOn = false;
    const ReceiverChain receiver(Constellation::panel(), timing, unitGains(), false);
    // pass takes a noise source, but with variance 0.0 this one is not needed for any draw.
    GaussianNoise unused;
    std::array<ComplexPoint, kCarrierCount> gains{};
    for (int k = 0; k < kCarrierCount; ++k) {
        std::array<ComplexPoint, kCarrierCount> points{};
        points[static_cast<std::size_t>(k)] = {1.0, 0.0};
        std::array<ComplexPoint, kCarrierCount> samples{};
        InverseFft(kCarrierCount, samples.data(), points.data());
        EchoChannel channel;
        const auto echo = channel.pass(transmittedSymbol(samples, timing, clean.guardFill), clean,
                                       0.0, unused, 1.0, EchoChannel::Paths::EchoOnly);
        // The echo-only pass carries no direct path, so the direct path's unit gain is added back
        // to the echo's contribution.
        gains[static_cast<std::size_t>(k)] =
            ComplexPoint{1.0, 0.0} + receiver.carrierValues(echo)[static_cast<std::size_t>(k)];
    }
    return gains;
}

double normalisationScale(const std::array<ComplexPoint, kCarrierCount>& gains,
                          const CarrierMask& carriersOn) {
    double sum = 0.0;
    int on = 0;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!carriersOn[static_cast<std::size_t>(k)]) continue;
        sum += norm(gains[static_cast<std::size_t>(k)]);
        ++on;
    }
    // With no carrier on, or a zero sum, the scale stays 1, which avoids a division by zero.
    if (on == 0 || !(sum > 0.0)) return 1.0;
    // This makes scale squared times the mean of norm(gain) over the on carriers equal one. For
    // example, norms 2 and 0.5 have mean 1.25, giving a scale of about 0.894.
    return 1.0 / std::sqrt(sum / on);
}

LinkGains linkGains(const LinkSettings& settings, SymbolTiming timing,
                    const CarrierMask& carriersOn) {
    const auto own = ownCarrierGains(settings, timing);
    LinkGains gains;
    // Without normalisation, channelScale keeps its default.
    if (settings.normalise) gains.channelScale = normalisationScale(own, carriersOn);
    for (int k = 0; k < kCarrierCount; ++k) {
        gains.carriers[static_cast<std::size_t>(k)] =
            CarrierGain::of(gains.channelScale * own[static_cast<std::size_t>(k)]);
    }
    return gains;
}

} // namespace cofdm
