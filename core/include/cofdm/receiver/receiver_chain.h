#pragma once

// The receiver, with perfect timing, as its chain of stages: guard removal,
// hold averaging, FFT, the carriers' gains, the equaliser and the decisions
// (the counting is the caller's, which knows what was sent). A decoder, a
// pilot-based gain estimate or a tracking stage is one more link here.

#include <array>
#include <vector>

#include "cofdm/link/constellation.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/receiver/carrier_fft.h"
#include "cofdm/receiver/decision.h"
#include "cofdm/receiver/equaliser.h"
#include "cofdm/receiver/guard_removal.h"
#include "cofdm/receiver/hold_averaging.h"

namespace cofdm {

class ReceiverChain {
public:
    ReceiverChain(const Constellation& constellation, SymbolTiming timing,
                  const CarrierGains& gains, bool equalise)
        : guard_(timing), holds_(timing), equaliser_(gains, equalise), decision_(constellation) {}

    // Stages 1 to 3: a clean line gives back the points that were sent.
    std::array<ComplexPoint, kCarrierCount>
    carrierValues(const std::vector<ComplexPoint>& symbol) const {
        return cofdm::carrierValues(holds_.average(guard_.usefulPart(symbol)));
    }

    const Equaliser& equaliser() const { return equaliser_; }
    const Decision& decision() const { return decision_; }

private:
    GuardRemoval guard_;
    HoldAveraging holds_;
    Equaliser equaliser_;
    Decision decision_;
};

} // namespace cofdm
