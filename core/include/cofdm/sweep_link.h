#pragma once

// The sweep's view of the channel and receiver model: the noiseless chain as
// a linear map, and the exact error rate in noise alone.

#include "cofdm/ber_sweep_settings.h"
#include "cofdm/link_operator.h"

namespace cofdm {

LinkOperator sweepLinkOperator(const BerSweepSettings& settings);

double sweepTheoryBer(double snrDb);

} // namespace cofdm
