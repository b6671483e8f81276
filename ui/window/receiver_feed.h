#pragma once

// What the receiver window needs from one tick of the panel, read from the
// simulator's state and the panel's timing knobs.

#include "cofdm/link_model.h"
#include "cofdm/simulator_state.h"

inline cofdm::TransmittedTick transmittedTickOf(const cofdm::SimulatorState& state) {
    cofdm::TransmittedTick tick;
    tick.points = state.constellation;
    tick.timeSamples = state.timeSamples;
    for (int k = 0; k < cofdm::kCarrierCount; ++k)
        tick.carrierOn[k] = state.carrierWeights[k] != 0.0;
    return tick;
}
