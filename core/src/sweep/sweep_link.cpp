#include "cofdm/sweep/sweep_link.h"

#include <cmath>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/fft.h"
#include "cofdm/link/link_model.h"

namespace cofdm {

namespace {

// The equaliser leaves a carrier in a notch of the echo alone (LinkModel
// does not divide by a response below this magnitude), so its noise too.
constexpr double kNotchMagnitude = 1e-9;

// Below this, a map entry is rounding from the transforms, not the channel.
constexpr double kRounding = 1e-13;

bool isIdentity(const LinkOperator& op) {
    for (int k = 0; k < kCarrierCount; ++k) {
        for (int j = 0; j < kCarrierCount; ++j) {
            const double expected = k == j ? 1.0 : 0.0;
            if (std::abs(op.current[k][j] - expected) > kRounding) return false;
            if (std::abs(op.previous[k][j]) > kRounding) return false;
        }
    }
    return true;
}

} // namespace

LinkSettings sweepLinkSettings(const BerSweepSettings& settings) {
    LinkSettings link;
    link.noiseOn = false;
    link.echoDelayUs = settings.echoDelayUs;
    link.echoGain = settings.echoGain;
    link.guardFill = settings.cyclicPrefix ? GuardFill::CyclicPrefix : GuardFill::Zeros;
    link.equalisation = settings.equalise;
    link.seed = settings.seed;
    return clampedSettings(link);
}

SymbolTiming sweepTiming(const BerSweepSettings& settings) {
    return symbolTimingFromKnobs(settings.tsUs, settings.tgUs);
}

LinkOperator sweepLinkOperator(const BerSweepSettings& settings) {
    const LinkSettings link = sweepLinkSettings(settings);
    const SymbolTiming timing = sweepTiming(settings);
    LinkOperator op;
    for (int j = 0; j < kCarrierCount; ++j) {
        LinkModel model(link);
        TransmittedTick unit;
        unit.points[j] = {1.0, 0.0};
        InverseFft(kCarrierCount, unit.timeSamples.data(), unit.points.data());
        const TickReception now = model.receive(unit, timing);
        const TickReception after = model.receive(TransmittedTick{}, timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            op.current[k][j] = {now.carriers[k].received.re, now.carriers[k].received.im};
            op.previous[k][j] = {after.carriers[k].received.re, after.carriers[k].received.im};
        }
    }
    const auto response = channelResponse(link, timing);
    for (int k = 0; k < kCarrierCount; ++k) {
        const double magnitude = std::abs(response[k]);
        op.noiseScale[k] = link.equalisation && magnitude >= kNotchMagnitude ? 1.0 / magnitude : 1.0;
    }
    op.isIdentity = isIdentity(op);
    return op;
}

double sweepTheoryBer(double snrDb) { return theoreticalBitErrorRate(snrDb); }

} // namespace cofdm
