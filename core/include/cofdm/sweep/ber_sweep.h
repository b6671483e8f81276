#pragma once

// The bit error rate against SNR, measured on a pool of workers.
//
// Each point is cut into blocks of kSweepBlockSymbols symbols, block b drawing
// from its own stream (the point's key and b). Blocks run in any order on any
// worker, but a point's counts are added up block by block in order and stop
// at the first symbol where the errors reach the target, or at the bit limit
// (rounded up to a whole symbol). With a code the unit is the decoded frame:
// a point stops after the frame whose decoded information-bit errors reach
// the target, or at the first whole frame that reaches the information-bit
// limit; bits, errors and the interval then count information bits, one
// error event per wrongly decoded frame:
// the counts depend on the settings and the seed only, never on the number of
// workers or on which of them ran what.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep_settings.h"
#include "cofdm/sweep/fast_link_chain.h"

namespace cofdm {

inline constexpr std::int64_t kSweepBlockSymbols = 4096;

struct BerPoint {
    double snrDb = 0.0;  // Es/N0
    double ebN0Db = 0.0; // the same point in Eb/N0
    std::int64_t bits = 0;
    std::int64_t errors = 0;
    std::int64_t errorEvents = 0;       // carrier-symbols decided wrongly (frames with a code)
    std::int64_t eventErrorSquares = 0; // sum over them of (bit errors)^2
    std::int64_t rawBits = 0;           // channel bits before decoding
    std::int64_t rawErrors = 0;
    double ber = 0.0;    // errors / bits
    double berLow = 0.0; // the 95 % interval on ber (see confidence.h)
    double berHigh = 1.0;
    double berTheory = 0.0; // the exact uncoded rate of the constellation in noise alone here
    // Before decoding: the channel bits' rate (equal to ber without a code).
    double rawBer = 0.0;
    std::string settings; // this point as cofdm-ber options
};

struct BerSweepObserver {
    // A point is complete (called once per point, in the order they complete).
    std::function<void(int index, const BerPoint& point)> pointDone;
    // Share of the work done, 0 to 1: each point counts as the larger of its
    // errors over the target and its bits over the limit.
    std::function<void(double fraction)> progress;
};

class BerSweep {
public:
    explicit BerSweep(const BerSweepSettings& settings);

    const BerSweepSettings& settings() const { return settings_; }
    // The points' values on the sweep's axis.
    const std::vector<double>& snrPoints() const { return snrPoints_; }

    // Runs every point; returns them in SNR order (none when no carrier is
    // on: there is nothing to count). When `stop` becomes true the
    // workers finish the blocks in hand and the points not complete are left
    // out. Observer callbacks come from the workers, one at a time.
    std::vector<BerPoint> run(const BerSweepObserver& observer = {},
                              const std::atomic<bool>* stop = nullptr) const;

private:
    BerSweepSettings settings_;
    std::vector<double> snrPoints_;
};

// The number of workers `threads` asks for: itself when positive, else the cores.
int sweepWorkerCount(int threads);

// Block b of the point keyed `pointKey` draws from this stream.
inline RandomStream sweepBlockStream(std::uint64_t pointKey, std::int64_t block) {
    return {pointKey, static_cast<std::uint64_t>(block)};
}

} // namespace cofdm
