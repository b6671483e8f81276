#include "cofdm/sweep/sweep_link.h"

#include <cmath>

#include "cofdm/fft.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/receiver/equaliser.h"

namespace cofdm {

LinkSettings sweepLinkSettings(const BerSweepSettings& settings) {
    LinkSettings link = settings.link;
    link.noiseOn = false;
    return clampedSettings(link);
}

LinkOperator sweepLinkOperator(const BerSweepSettings& settings) {
    return measuredLinkOperator(sweepLinkSettings(settings), settings.timing());
}

double sweepTheoryBer(double esN0Db, const Constellation& constellation) {
    return theoreticalBitErrorRate(esN0Db, constellation);
}

} // namespace cofdm
