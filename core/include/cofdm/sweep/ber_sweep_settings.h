#pragma once

// What an error-rate sweep runs: the SNR points, when each point stops, the
// channel and the knobs, the seed and the number of workers.

#include <cstdint>
#include <vector>

namespace cofdm {

struct BerSweepSettings {
    double snrMinDb = 0.0;
    double snrMaxDb = 20.0;
    double snrStepDb = 1.0;
    std::int64_t errorsPerPoint = 100;          // a point stops at this many bit errors...
    std::int64_t maxBitsPerPoint = 10'000'000;  // ...or this many bits, whichever comes first

    int echoDelayUs = 0;
    double echoGain = 0.0;
    bool cyclicPrefix = false;  // guard of zeros otherwise
    bool equalise = true;
    double tsUs = 896.0;
    double tgUs = 28.0;

    std::uint64_t seed = 1;
    int threads = 0;  // 0: one worker per core
};

// SNR points are kept to a thousandth of a dB: the same point is the same
// number (and so the same noise) whichever range it was reached from.
inline constexpr double kSnrUnitsPerDb = 1000.0;

// min, min + step, ... up to max (max included when the steps land on it),
// each rounded to a thousandth of a dB. Empty for min > max or step <= 0.
std::vector<double> sweepSnrPoints(double minDb, double maxDb, double stepDb);

// Where a point's random streams start: the seed and the point's SNR only.
std::uint64_t pointStreamKey(std::uint64_t seed, double snrDb);

} // namespace cofdm
