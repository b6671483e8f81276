#pragma once

// The channel and the receiver after the panel's transmitter: each tick's
// symbol goes through the echo and the noise, is received, decided upon and
// compared with what was sent.

#include <array>
#include <complex>
#include <vector>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/receiver/error_counters.h"
#include "cofdm/channel/gaussian_noise.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// What one tick of the panel sends.
struct TransmittedTick {
    std::array<ComplexPoint, kCarrierCount> points{};      // the mapper's points
    std::array<ComplexPoint, kCarrierCount> timeSamples{}; // their inverse FFT
    std::array<bool, kCarrierCount> carrierOn{true, true, true, true, true, true, true, true};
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
    explicit LinkModel(LinkSettings settings = {});

    const LinkSettings& settings() const { return settings_; }

    // Clamps the settings; a change starts the counts and the noise again.
    void setSettings(LinkSettings settings);

    // Counters to zero, and the noise starts again from the seed.
    void resetCounters();

    TickReception receive(const TransmittedTick& tick, SymbolTiming timing);

    const ErrorCounters& counters() const { return counters_; }

    std::array<std::complex<double>, kCarrierCount> response(SymbolTiming timing) const {
        return channelResponse(settings_, timing);
    }

private:
    LinkSettings settings_;
    EchoChannel channel_;
    GaussianNoise noise_;
    ErrorCounters counters_;
};

} // namespace cofdm
