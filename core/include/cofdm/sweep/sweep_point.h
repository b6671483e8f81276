#pragma once

// One point of a sweep as blocks: how many, what each one counts, how the
// counts of blocks taken in order stop, and the point they make. BerSweep
// runs the blocks on its workers; cofdm-ber's parts and merge run them on
// other machines and add them up the same way.

#include <cstdint>
#include <optional>

#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/coded_link_chain.h"
#include "cofdm/sweep/fast_link_chain.h"

namespace cofdm {

class SweepPoint {
public:
    SweepPoint(const BerSweepSettings& settings, const LinkOperator& link, double axisDb);

    double axisDb() const { return axisDb_; }
    bool coded() const { return coded_.has_value(); }
    std::int64_t blockCount() const { return blockCount_; }
    std::int64_t errorTarget() const { return target_; }

    // Block b's counts, stopping early once the errors reach errorLimit.
    ChainCounts runBlock(std::int64_t block, std::int64_t errorLimit) const;

    // Adds block `block`'s counts (runBlock(block, errorTarget())) to `total`, the blocks
    // before it already added; when they reach the target inside it, runs
    // it again up to the symbol (or frame) that reaches the target. Returns
    // true when the point is complete.
    bool addBlock(ChainCounts& total, std::int64_t block, const ChainCounts& counts) const;

    BerPoint result(const ChainCounts& total) const;

private:
    std::int64_t unitsOfBlock(std::int64_t block) const;

    BerSweepSettings settings_;
    double axisDb_;
    double esN0Db_;
    double ebN0Db_;
    std::uint64_t key_;
    std::int64_t target_;
    FastLinkChain chain_;
    std::optional<CodedLinkChain> coded_;
    std::int64_t unitsPerBlock_ = kSweepBlockSymbols; // symbols, or frames with a code
    std::int64_t capUnits_ = 0;
    std::int64_t blockCount_ = 0;
};

} // namespace cofdm
