/*
 * Derives the link the sweep runs on from its settings with the link's own noise off, since the
 * sweep's chains add noise for each point's Es/N0. It also computes each carrier's channel-state
 * weights at a point and the uncoded theoretical bit error rate for an axis value.
 */
#include "cofdm/sweep/sweep_link.h"

#include <cmath>

#include "cofdm/link/eb_n0.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/receiver/channel_state.h"

namespace cofdm {

LinkSettings sweepLinkSettings(const BerSweepSettings& settings) {
    LinkSettings link = settings.link;
    // Noise stays off here because the chains add noise for each point's Es/N0.
    link.noiseOn = false;
    return clampedSettings(link);
}

LinkOperator sweepLinkOperator(const BerSweepSettings& settings) {
    return measuredLinkOperator(sweepLinkSettings(settings), settings.timing());
}

std::array<double, kCarrierCount> sweepStateWeights(const BerSweepSettings& settings,
                                                    const LinkOperator& link, double esN0Db) {
    const LinkSettings linkSettings = sweepLinkSettings(settings);
    const double energy = constellationOf(linkSettings.constellation).meanEnergy();
    // Noise variance is the constellation's mean energy over 10^(Es/N0 / 10): at 10 dB it is a
    // tenth of that energy.
    const double noiseVariance = energy / std::pow(10.0, esN0Db / 10.0);
    return channelStateWeights(link, LinkModel(linkSettings).carrierGains(settings.timing()),
                               noiseVariance, energy, linkSettings.stateWeight);
}

double sweepTheoryBer(double esN0Db, const Constellation& constellation) {
    return theoreticalBitErrorRate(esN0Db, constellation);
}

double sweepTheoryBerAt(const BerSweepSettings& settings, double axisDb) {
    // Converts the point's Eb/N0 back to a symbol Es/N0 using the ratio for the guard fill alone,
    // the uncoded case the theory curve describes.
    const double uncodedEsN0Db =
        settings.ebN0Of(axisDb) - ebN0OverEsN0Db(settings.link.guardFill, settings.timing());
    return sweepTheoryBer(uncodedEsN0Db, constellationOf(settings.link.constellation));
}

} // namespace cofdm
