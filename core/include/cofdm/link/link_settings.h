#pragma once

// The operator's settings of the channel and the receiver, and the timing of
// one transmitted symbol, both in whole microseconds.

#include <array>
#include <cstdint>
#include <optional>

#include "cofdm/coding/convolutional_code.h"
#include "cofdm/types.h"

namespace cofdm {

enum class GuardFill { Zeros, CyclicPrefix };

// The constellation the link maps on: the panel's own, or textbook Gray 16-QAM.
enum class LinkConstellation { Panel, Gray };

// What the soft demapper's channel-state weight divides |gain|^2 by: the
// noise alone, or the noise plus the interference the link's linear map
// knows of (the other carriers' and the previous symbol's leakage, beyond
// the guard), treated as more Gaussian noise.
enum class StateWeight { NoiseOnly, NoiseAndInterference };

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
    // Channel coding. With no code and the panel's constellation the link
    // carries the panel's symbols; otherwise it carries its own seeded
    // information bits (coded when `code` is set).
    std::optional<coding::CodeRate> code;
    bool interleave = true;
    LinkConstellation constellation = LinkConstellation::Panel;
    StateWeight stateWeight = StateWeight::NoiseAndInterference;

    // The link sends its own source rather than the panel's symbols.
    bool ownSource() const { return code.has_value() || constellation != LinkConstellation::Panel; }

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
