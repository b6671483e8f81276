#pragma once

// What the receiver window needs from one tick of the panel: the frame's
// points and time samples, and which carriers are summed.

#include "cofdm/frame.h"
#include "cofdm/link/link_model.h"

inline cofdm::TransmittedTick transmittedTickOf(const cofdm::Frame& frame) {
    cofdm::TransmittedTick tick;
    tick.points = frame.constellation;
    tick.timeSamples = frame.timeSamples;
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        tick.carrierOn[k] = frame.carrierLeds[k];
    }
    return tick;
}
