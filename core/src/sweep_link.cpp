// WIP until the channel and receiver model lands: a clean channel only.
#include "cofdm/sweep_link.h"

namespace cofdm {

LinkOperator sweepLinkOperator(const BerSweepSettings&) { return LinkOperator::identity(); }

double sweepTheoryBer(double) { return 0.0; }

} // namespace cofdm
