#pragma once

// What one OFDM symbol sends on the carriers, and what the receiver makes of it.

#include <array>
#include <vector>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// What one tick of the panel sends.
struct TransmittedTick {
    std::array<ComplexPoint, kCarrierCount> points{};      // the mapper's points
    std::array<ComplexPoint, kCarrierCount> timeSamples{}; // their inverse FFT
    CarrierMask carrierOn = kAllCarriersOn;                // the panel's keypad
};

struct CarrierReception {
    bool counted = false;    // on, and its point is one of the sixteen
    ComplexPoint received{}; // after equalisation when it is on
    ComplexPoint decided{};
    BitString sent;
    BitString decidedPattern;
    int bitErrors = 0;
};

struct TickReception {
    std::array<CarrierReception, kCarrierCount> carriers{};
    std::vector<ComplexPoint> receivedSignal; // the symbol on the line, guard first
    SymbolTiming timing;
};

} // namespace cofdm
