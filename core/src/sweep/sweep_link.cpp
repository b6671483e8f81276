#include "cofdm/sweep/sweep_link.h"

#include <cmath>

#include "cofdm/fft.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/receiver/equaliser.h"

namespace cofdm {

namespace {

// Below this, a map entry is rounding from the transforms, not the channel.
constexpr double kRounding = 1e-13;

bool isIdentity(const LinkOperator& op) {
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!op.carriersOn[k]) return false;
        for (int j = 0; j < kCarrierCount; ++j) {
            const ComplexPoint expected{k == j ? 1.0 : 0.0, 0.0};
            if (abs(op.current[k][j] - expected) > kRounding) return false;
            if (abs(op.previous[k][j]) > kRounding) return false;
        }
        if (op.noiseScale[k] != 1.0) return false;
    }
    return true;
}

} // namespace

LinkSettings sweepLinkSettings(const BerSweepSettings& settings) {
    LinkSettings link = settings.link;
    link.noiseOn = false;
    return clampedSettings(link);
}

LinkOperator sweepLinkOperator(const BerSweepSettings& settings) {
    const LinkSettings link = sweepLinkSettings(settings);
    const SymbolTiming timing = settings.timing();
    LinkOperator op;
    op.carriersOn = link.carriersOn;
    for (int j = 0; j < kCarrierCount; ++j) {
        LinkModel model(link);
        TransmittedTick unit;
        unit.points[j] = {1.0, 0.0};
        InverseFft(kCarrierCount, unit.timeSamples.data(), unit.points.data());
        const TickReception now = model.receive(unit, timing);
        const TickReception after = model.receive(TransmittedTick{}, timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            op.current[k][j] = now.carriers[k].received;
            op.previous[k][j] = after.carriers[k].received;
        }
    }
    const LinkModel model(link);
    const Equaliser equaliser(model.carrierGains(timing), link.equalise);
    for (int k = 0; k < kCarrierCount; ++k)
        op.noiseScale[k] = equaliser.noiseScale(k);
    op.isIdentity = isIdentity(op);
    return op;
}

double sweepTheoryBer(double esN0Db) {
    return theoreticalBitErrorRate(esN0Db);
}

} // namespace cofdm
