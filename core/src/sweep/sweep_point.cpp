/*
 * Runs the bit error rate measurement for one point on the sweep axis. The constructor derives the
 * point's Es/N0, Eb/N0, random-stream key and error target from the settings. It always builds an
 * uncoded chain, and also a coded chain when the settings name a code. It then splits a cap of
 * symbols (uncoded) or frames (coded) into numbered blocks. The caller runs blocks through
 * runBlock and folds each one in with addBlock until that returns true, then turns the total into
 * a BerPoint with result.
 */
#include "cofdm/sweep/sweep_point.h"

#include <algorithm>

#include "cofdm/link/eb_n0.h"
#include "cofdm/sweep/confidence.h"
#include "cofdm/sweep/sweep_link.h"
#include "cofdm/sweep/sweep_options.h"

namespace cofdm {

namespace {

// Bits carried by one OFDM symbol: kBitsPerPoint for each carrier that is on. It is held at least
// 1 so the cap division still works with every carrier off.
std::int64_t bitsPerSymbol(const LinkOperator& link) {
    std::int64_t bits = 0;
    for (bool on : link.carriersOn)
        bits += on ? Constellation::kBitsPerPoint : 0;
    return std::max<std::int64_t>(bits, 1);
}

// Rounds up for positive operands, for example 10 and 4 give 2 + 1 = 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return a / b + (a % b != 0 ? 1 : 0); // no overflow near INT64_MAX
}

} // namespace

SweepPoint::SweepPoint(const BerSweepSettings& settings, const LinkOperator& link, double axisDb)
    : settings_(settings), axisDb_(axisDb), esN0Db_(settings.esN0Of(axisDb)),
      ebN0Db_(settings.ebN0Of(axisDb)), key_(pointStreamKey(settings.link.seed, axisDb)),
      target_(std::max<std::int64_t>(settings.errorsPerPoint, 1)),
      chain_(link, esN0Db_, true, constellationOf(settings.link.constellation)) {
    // Turns the bit cap into units: frames of information bits when coded, OFDM symbols otherwise.
    const std::int64_t maxBits = std::max<std::int64_t>(settings.maxBitsPerPoint, 1);
    if (settings.link.code) {
        coded_.emplace(link, esN0Db_, constellationOf(settings.link.constellation),
                       *settings.link.code, settings.link.interleave,
                       sweepStateWeights(settings, link, esN0Db_));
        // With a code, a block is a fixed number of frames.
        unitsPerBlock_ = CodedLinkChain::kFramesPerBlock;
        // infoBitsPerFrame is held at 1 or more so the division cannot be by zero.
        capUnits_ = ceilDiv(maxBits, std::max(coded_->infoBitsPerFrame(), 1));
    } else {
        capUnits_ = ceilDiv(maxBits, bitsPerSymbol(link));
    }
    blockCount_ = ceilDiv(capUnits_, unitsPerBlock_);
}

// Every block is full except possibly the last, which holds the remainder: a cap of 10 units in
// blocks of 4 gives block 2 just 10 - 8 = 2 units.
std::int64_t SweepPoint::unitsOfBlock(std::int64_t block) const {
    return std::min(unitsPerBlock_, capUnits_ - block * unitsPerBlock_);
}

ChainCounts SweepPoint::runBlock(std::int64_t block, std::int64_t errorLimit) const {
    // Each block draws from its own stream derived from the point key and block number, so running
    // a block again reproduces it exactly.
    const RandomStream stream = sweepBlockStream(key_, block);
    if (coded_) return coded_->run(stream, unitsOfBlock(block), errorLimit);
    return chain_.run(stream, unitsOfBlock(block), errorLimit);
}

// Returns true once the point is finished, either because the last block has been added or because
// the errors reached the target.
bool SweepPoint::addBlock(ChainCounts& total, std::int64_t block, const ChainCounts& counts) const {
    // Errors still wanted, for example 30 when the target is 100 and 70 are counted.
    const std::int64_t needed = target_ - total.bitErrors;
    bool done = block + 1 >= blockCount_;
    ChainCounts added = counts;
    // Following that example, a block with 45 errors is rerun with a limit of 30, so the total
    // stops at the symbol or frame that reaches exactly 100. When nothing has been counted yet,
    // the block's counts are kept as they are.
    if (counts.bitErrors >= needed) {
        // The point ends inside this block: count it again up to the symbol
        // (or frame) where the errors reach the target.
        if (needed < target_) added = runBlock(block, needed);
        done = true;
    }
    total += added;
    return done;
}

BerPoint SweepPoint::result(const ChainCounts& total) const {
    BerPoint point;
    point.snrDb = esN0Db_;
    point.ebN0Db = ebN0Db_;
    point.bits = total.bits;
    point.errors = total.bitErrors;
    point.errorEvents = total.errorEvents;
    point.eventErrorSquares = total.eventErrorSquares;
    point.ber =
        point.bits > 0 ? static_cast<double>(point.errors) / static_cast<double>(point.bits) : 0.0;
    // An error event is one wrong carrier-symbol (at most all its bits), or
    // with a code one wrongly decoded frame (at most all its information bits).
    const double maxPerEvent =
        coded_ ? std::max(coded_->infoBitsPerFrame(), 1) : Constellation::kBitsPerPoint;
    // The interval uses the event spread, with each event bounded by maxPerEvent.
    const BerInterval interval = berConfidenceInterval(
        point.bits, point.errors, static_cast<double>(point.eventErrorSquares), maxPerEvent);
    point.berLow = interval.low;
    point.berHigh = interval.high;
    point.berTheory = sweepTheoryBerAt(settings_, axisDb_);
    // Without a code the raw figures are just the measured ones.
    point.rawBits = coded_ ? total.rawBits : total.bits;
    point.rawErrors = coded_ ? total.rawBitErrors : total.bitErrors;
    point.rawBer = point.rawBits > 0
                       ? static_cast<double>(point.rawErrors) / static_cast<double>(point.rawBits)
                       : 0.0;
    point.settings = sweepPointOptions(settings_, axisDb_);
    return point;
}

} // namespace cofdm
