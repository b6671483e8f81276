#pragma once

// The operator's settings of the channel and the receiver, and the timing of
// one transmitted symbol, both in whole microseconds.

#include <array>
#include <cstdint>

#include "cofdm/types.h"

namespace cofdm {

enum class GuardFill { Zeros, CyclicPrefix };

using CarrierMask = std::array<bool, kCarrierCount>; // "Porteuse 1" first

inline constexpr CarrierMask kAllCarriersOn{true, true, true, true, true, true, true, true};

struct LinkSettings {
    bool noiseOn = false;
    double snrDb = 20.0;   // Es/N0 per carrier, 0 .. 40
    int echoDelayUs = 0;   // 0 .. 100
    double echoGain = 0.0; // 0 .. 1
    GuardFill guardFill = GuardFill::Zeros;
    bool equalise = true;
    // The channel scaled so that the active carriers' mean power gain is one:
    // snrDb is then the received Es/N0 averaged over them.
    bool normalise = true;
    CarrierMask carriersOn = kAllCarriersOn;
    std::uint64_t seed = 1; // 1 and above

    bool operator==(const LinkSettings&) const = default;
};

inline constexpr double kMinSnrDb = 0.0;
inline constexpr double kMaxSnrDb = 40.0;
inline constexpr int kMaxEchoDelayUs = 100;
inline constexpr double kMaxEchoGain = 1.0;

// Every field brought into its range; NaN goes to the lower end.
LinkSettings clampedSettings(LinkSettings settings);

// One symbol on the line: guardUs of guard, then eight holds of holdUs each.
struct SymbolTiming {
    int guardUs = 28;
    int holdUs = 112;

    int usefulUs() const { return 8 * holdUs; }
    int symbolUs() const { return guardUs + usefulUs(); }
    bool operator==(const SymbolTiming&) const = default;
};

// The timing the panel's knobs give: trunc(Tg) of guard, trunc(Ts) div 8 per
// sample; a hold is at least 1 µs and a guard never negative.
SymbolTiming symbolTimingFromKnobs(double tsUs, double tgUs);

} // namespace cofdm
