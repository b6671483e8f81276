#pragma once

// The operator's settings of the channel and the receiver, and the timing of
// one transmitted symbol, both in whole microseconds.

#include <cstdint>

namespace cofdm {

enum class GuardFill { Zeros, CyclicPrefix };

struct LinkSettings {
    bool noiseOn = false;
    double snrDb = 20.0;   // 0 .. 40
    int echoDelayUs = 0;   // 0 .. 100
    double echoGain = 0.0; // 0 .. 1
    GuardFill guardFill = GuardFill::Zeros;
    bool equalisation = true;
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
