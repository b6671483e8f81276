#pragma once

// The bit error rate against SNR, measured on a pool of workers.
//
// Each point is cut into blocks of kSweepBlockSymbols symbols, block b drawing
// from its own stream (the point's key and b). Blocks run in any order on any
// worker, but a point's counts are added up block by block in order and stop
// at the first symbol where the errors reach the target, or at the bit limit:
// the counts depend on the settings and the seed only, never on the number of
// workers or on which of them ran what.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "cofdm/sweep/ber_sweep_settings.h"

namespace cofdm {

inline constexpr std::int64_t kSweepBlockSymbols = 4096;

struct BerPoint {
    double snrDb = 0.0;
    std::int64_t bits = 0;
    std::int64_t errors = 0;
    double ber = 0.0;        // errors / bits
    double berTheory = 0.0;  // the exact rate in noise alone at this SNR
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
    const std::vector<double>& snrPoints() const { return snrPoints_; }

    // Runs every point; returns them in SNR order. When `stop` becomes true the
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

} // namespace cofdm
