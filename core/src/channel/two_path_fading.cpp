#include "cofdm/channel/two_path_fading.h"

namespace cofdm {

TwoPathFading::TwoPathFading(std::uint64_t seed, std::uint64_t stream, double echoGain,
                             int echoDelayUs, double dopplerHz)
    : TwoPathFading(NormalGenerator(seed ^ kFadingSeedMix, stream), echoGain, echoDelayUs,
                    dopplerHz) {}

// The direct path takes the generator's first draws and the echo the next:
// members are built in declaration order.
TwoPathFading::TwoPathFading(NormalGenerator&& draws, double echoGain, int echoDelayUs,
                             double dopplerHz)
    : echoDelayUs_(echoDelayUs), direct_(1.0, dopplerHz, draws),
      echo_(echoGain * echoGain, dopplerHz, draws) {}

PathGains TwoPathFading::gainsAt(double tUs) const {
    return {direct_.gainAt(tUs), echo_.gainAt(tUs)};
}

void TwoPathFading::gainsFrom(double startUs, std::span<std::complex<double>> direct,
                              std::span<std::complex<double>> echo) const {
    direct_.gainsFrom(startUs, direct);
    echo_.gainsFrom(startUs, echo);
}

} // namespace cofdm
