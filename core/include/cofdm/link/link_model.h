#pragma once

// The channel and the receiver after the panel's transmitter: each tick's
// symbol goes through the echo and the noise, then the receiver's stages, and
// is compared with what was sent.

#include <array>
#include <vector>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/channel/gaussian_noise.h"
#include "cofdm/link/constellation.h"
#include "cofdm/link/link_gains.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/receiver/error_counters.h"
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

class LinkModel {
public:
    explicit LinkModel(LinkSettings settings = {},
                       const Constellation& constellation = Constellation::panel());

    const LinkSettings& settings() const { return settings_; }
    const Constellation& constellation() const { return constellation_; }

    // Clamps the settings; a change starts the counts and the noise again.
    void setSettings(LinkSettings settings);

    // Counters to zero, and the noise starts again from the seed.
    void resetCounters();

    // A carrier is on when the tick sends it and the settings count it.
    TickReception receive(const TransmittedTick& tick, SymbolTiming timing);

    const ErrorCounters& counters() const { return counters_; }

    // The gain each carrier sees (normalised over the carriers on in the last
    // tick when the settings ask for it), the one the equaliser divides by.
    CarrierGains carrierGains(SymbolTiming timing) const { return gains(timing).carriers; }

private:
    const LinkGains& gains(SymbolTiming timing) const;

    LinkSettings settings_;
    Constellation constellation_;
    EchoChannel channel_;
    GaussianNoise noise_;
    ErrorCounters counters_;
    CarrierMask tickMask_ = kAllCarriersOn;

    // The gains last measured, and for what.
    mutable bool gainsValid_ = false;
    mutable SymbolTiming gainsTiming_{};
    mutable CarrierMask gainsMask_{};
    mutable LinkGains gains_{};
};

} // namespace cofdm
