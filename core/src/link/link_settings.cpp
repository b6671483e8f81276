/*
 * Clamps link settings into their allowed ranges and turns the Ts and Tg knobs into
 * whole-microsecond guard and hold lengths.
 */
#include "cofdm/link/link_settings.h"

#include <algorithm>
#include <cmath>

#include "cofdm/truncate.h"

namespace cofdm {

namespace {

double clampReal(double value, double low, double high) {
    // std::clamp would pass a NaN through, so a NaN is sent to the lower bound instead.
    if (std::isnan(value)) return low;
    return std::clamp(value, low, high);
}

} // namespace

LinkSettings clampedSettings(LinkSettings settings) {
    settings.snrDb = clampReal(settings.snrDb, kMinSnrDb, kMaxSnrDb);
    settings.echoGain = clampReal(settings.echoGain, 0.0, kMaxEchoGain);
    settings.echoDelayUs = std::clamp(settings.echoDelayUs, 0, kMaxEchoDelayUs);
    // A seed of 0 is raised to 1.
    settings.seed = std::max<std::uint64_t>(settings.seed, 1);
    return settings;
}

SymbolTiming symbolTimingFromKnobs(double tsUs, double tgUs) {
    SymbolTiming timing;
    timing.guardUs = std::max(TruncToInt32(tgUs), 0);
    // Hold is an eighth of the truncated Ts and at least 1: Ts 800 gives 100, and Ts 5 gives 0,
    // which is raised to 1.
    timing.holdUs = std::max(TruncToInt32(tsUs) / 8, 1);
    return timing;
}

} // namespace cofdm
