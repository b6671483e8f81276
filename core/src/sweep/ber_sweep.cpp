/*
 * Runs a bit-error-rate sweep over a list of SNR points on a pool of threads. Each point is split
 * into numbered blocks; workers claim the next block under a shared mutex, run it without the
 * lock, and hand back counts that are merged into the point's total strictly in block order, so
 * the totals a point stops on are added in block order whatever order the blocks finish in. A
 * point ends when addBlock says so, and the sweep ends when every point is done or the stop flag
 * is set; only finished points are returned.
 */
#include "cofdm/sweep/ber_sweep.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "cofdm/link/constellation.h"
#include "cofdm/sweep/confidence.h"
#include "cofdm/sweep/fast_link_chain.h"
#include "cofdm/sweep/sweep_link.h"
#include "cofdm/sweep/sweep_options.h"
#include "cofdm/sweep/sweep_point.h"

namespace cofdm {

namespace {

// Bookkeeping for one SNR point; every field except point is read and written only under
// SweepRun's mutex.
struct PointWork {
    PointWork(const BerSweepSettings& settings, const LinkOperator& link, double axisDb)
        : point(settings, link, axisDb) {}

    SweepPoint point;
    std::int64_t nextBlock = 0; // the next block to hand out
    std::int64_t merged = 0;    // blocks added to total, in order
    // Blocks that finished out of order, keyed by block number, wait here until every earlier
    // block has been merged.
    std::map<std::int64_t, ChainCounts> pending;
    ChainCounts total;
    bool done = false;
};

class SweepRun {
public:
    // Targets of zero or less are raised to 1, so the progress ratios never divide by zero.
    SweepRun(const BerSweepSettings& settings, const std::vector<double>& snrPoints,
             const BerSweepObserver& observer, const std::atomic<bool>* stop)
        : settings_(settings), target_(std::max<std::int64_t>(settings.errorsPerPoint, 1)),
          maxBits_(std::max<std::int64_t>(settings.maxBitsPerPoint, 1)),
          workers_(sweepWorkerCount(settings.threads)), observer_(observer), stop_(stop) {
        // One link operator is built from the settings and handed to every point.
        const LinkOperator link = sweepLinkOperator(settings);
        points_.reserve(snrPoints.size());
        for (double axisDb : snrPoints)
            points_.emplace_back(settings, link, axisDb);
        remaining_ = static_cast<int>(points_.size());
    }

    std::vector<BerPoint> run() {
        std::vector<std::thread> pool;
        // The calling thread also works, so a worker count of 1 starts no extra thread.
        for (int i = 1; i < workers_; ++i)
            pool.emplace_back([this] { work(); });
        work();
        for (std::thread& t : pool)
            t.join();
        std::vector<BerPoint> results;
        // Points left unfinished by a stop are dropped, so the result can be shorter than the SNR
        // list and its indices need not match the list's.
        for (const PointWork& p : points_) {
            if (p.done) results.push_back(result(p));
        }
        return results;
    }

private:
    bool stopped() const { return stop_ != nullptr && stop_->load(); }

    // The first point with a block to hand out. A point may run ahead of its
    // merged blocks by 2 x workers, plus a quarter of what it merged: enough
    // that a worker the system holds back does not stall the others on a
    // long point, little enough that a point ending early wastes little.
    PointWork* nextTask() {
        // Points are scanned in order, so a block goes to the earliest unfinished point that is
        // still within its limit.
        for (PointWork& p : points_) {
            // With 4 workers and 40 blocks merged, a point may hand out another block while fewer
            // than 8 + 10 = 18 of its blocks are outstanding.
            const std::int64_t ahead = 2 * workers_ + p.merged / 4;
            if (!p.done && p.nextBlock < p.point.blockCount() && p.nextBlock - p.merged < ahead)
                return &p;
        }
        return nullptr;
    }

    void work() {
        std::unique_lock lock(mutex_);
        // The stop flag is checked only between blocks, so a block that is already running
        // finishes first.
        while (remaining_ > 0 && !stopped()) {
            PointWork* p = nextTask();
            if (p == nullptr) {
                // Wake now and then to see the stop flag.
                changed_.wait_for(lock, std::chrono::milliseconds(20));
                continue;
            }
            // The block number is claimed under the lock, so no two workers run the same block.
            const std::int64_t block = p->nextBlock++;
            lock.unlock();
            // runBlock runs without the lock, so several blocks of one point can run at the same
            // time.
            const ChainCounts counts = p->point.runBlock(block, target_);
            lock.lock();
            // The point may have finished while this block ran; its counts are then dropped.
            if (p->done) continue;
            p->pending.emplace(block, counts);
            mergeInOrder(*p);
            changed_.notify_all();
        }
        // Waking the other workers on exit lets them see the finished sweep or the stop now rather
        // than after their 20 ms wait.
        changed_.notify_all();
    }

    void mergeInOrder(PointWork& p) {
        // Merging halts at the first missing block number or as soon as the point is done; blocks
        // after a gap stay pending.
        for (auto it = p.pending.find(p.merged); !p.done && it != p.pending.end();
             it = p.pending.find(p.merged)) {
            const ChainCounts counts = it->second;
            p.pending.erase(it);
            // addBlock gets the running total and the number of the block being added, and returns
            // whether the point is finished.
            p.done = p.point.addBlock(p.total, p.merged, counts);
            ++p.merged;
        }
        if (p.done) {
            // Pending counts of a finished point are discarded, and the pointer difference gives
            // the point's index for the observer.
            p.pending.clear();
            --remaining_;
            // The observer is called while the mutex is held, so the other workers wait until it
            // returns.
            if (observer_.pointDone)
                observer_.pointDone(static_cast<int>(&p - points_.data()), result(p));
        }
        // Progress is always reported when a point finishes, and otherwise only after a rise of at
        // least 0.001.
        reportProgress(p.done);
    }

    BerPoint result(const PointWork& p) const { return p.point.result(p.total); }

    void reportProgress(bool force) {
        if (!observer_.progress || points_.empty()) return;
        double sum = 0.0;
        for (const PointWork& p : points_) {
            if (p.done) {
                sum += 1.0;
                continue;
            }
            // An unfinished point counts as the larger of its share of the error target and of the
            // bit cap, at most 1: 50 of 100 errors with 10% of the bit cap counts as 0.5.
            const double byErrors =
                static_cast<double>(p.total.bitErrors) / static_cast<double>(target_);
            const double byBits = static_cast<double>(p.total.bits) / static_cast<double>(maxBits_);
            sum += std::min(1.0, std::max(byErrors, byBits));
        }
        const double fraction = sum / static_cast<double>(points_.size());
        if (force || fraction - lastProgress_ >= 0.001) {
            lastProgress_ = fraction;
            observer_.progress(fraction);
        }
    }

    const BerSweepSettings settings_;
    const std::int64_t target_;
    const std::int64_t maxBits_;
    const int workers_;
    // The observer is held by reference, so the one passed to run must outlive the run.
    const BerSweepObserver& observer_;
    const std::atomic<bool>* stop_;
    std::vector<PointWork> points_;
    // Points not yet done; workers leave their loop when this reaches zero.
    int remaining_ = 0;
    double lastProgress_ = 0.0;
    std::mutex mutex_;
    std::condition_variable changed_;
};

} // namespace

// A positive count is used as given; otherwise the hardware thread count is used, raised to 1 when
// hardware_concurrency reports 0.
int sweepWorkerCount(int threads) {
    if (threads > 0) return threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

BerSweep::BerSweep(const BerSweepSettings& settings)
    : settings_(settings),
      snrPoints_(sweepSnrPoints(settings.snrMinDb, settings.snrMaxDb, settings.snrStepDb)) {}

std::vector<BerPoint> BerSweep::run(const BerSweepObserver& observer,
                                    const std::atomic<bool>* stop) const {
    const auto& on = settings_.link.carriersOn;
    // With no SNR points or no carrier switched on, the result is empty and no thread is started.
    if (snrPoints_.empty() || std::none_of(on.begin(), on.end(), [](bool c) { return c; }))
        return {};
    SweepRun sweepRun(settings_, snrPoints_, observer, stop);
    return sweepRun.run();
}

} // namespace cofdm
