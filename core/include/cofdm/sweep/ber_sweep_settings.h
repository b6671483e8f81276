#pragma once

// What an error-rate sweep runs: the link as set (the sweep adds its own
// noise, so the link's noiseOn and snrDb are not read), the panel's Ts and Tg,
// the points on the chosen axis, when each point stops, and the workers.

#include <cstdint>
#include <vector>

#include "cofdm/link/link_settings.h"

namespace cofdm {

// What the sweep's range is read in.
enum class SweepAxis { EsN0, EbN0 };

struct BerSweepSettings {
    LinkSettings link;
    double tsUs = 896.0;
    double tgUs = 28.0;

    SweepAxis axis = SweepAxis::EsN0;
    double snrMinDb = 0.0; // on the axis
    double snrMaxDb = 20.0;
    double snrStepDb = 1.0;
    std::int64_t errorsPerPoint = 100;         // a point stops at this many bit errors...
    std::int64_t maxBitsPerPoint = 10'000'000; // ...or this many bits, whichever comes first

    int threads = 0; // 0: one worker per core

    SymbolTiming timing() const { return symbolTimingFromKnobs(tsUs, tgUs); }
    // Es/N0 of a point given on the axis.
    double esN0Of(double axisDb) const;
    double ebN0Of(double axisDb) const;
};

// SNR points are kept to a thousandth of a dB: the same point is the same
// number (and so the same noise) whichever range it was reached from.
inline constexpr double kSnrUnitsPerDb = 1000.0;

// min, min + step, ... up to max (max included when the steps land on it),
// each rounded to a thousandth of a dB. Empty for min > max or step <= 0.
std::vector<double> sweepSnrPoints(double minDb, double maxDb, double stepDb);

// Where a point's random streams start: the seed and the point's value on
// the axis as given, so that split ranges give the lines of one run.
std::uint64_t pointStreamKey(std::uint64_t seed, double axisDb);

} // namespace cofdm
