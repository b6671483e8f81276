#pragma once

// A sweep cut by blocks for other machines, and put back together.
//
// A part is each point's blocks FIRST to LAST, every block counted whole (up
// to the error target, as a worker of one run counts it), written as text:
//
//   cofdm-ber part 1
//   settings <the sweep as cofdm-ber options, its range included>
//   blocks FIRST LAST
//   block <axis dB> <block> <symbols> <frames> <bits> <errors> <events> <squares> <raw bits> <raw
//   errors>
//   ...
//
// one block line per block per point (none past a point's last block). The
// merge checks that the parts have the same settings and that their block
// ranges follow each other from block 0 without a gap or an overlap, adds
// each point's blocks in order under the stop rule and gives the points of
// one run. When a point's errors reach the target inside a block, the merge
// runs that one block again from its seed, up to the symbol (or frame) that
// reaches the target, exactly as one run does: the parts stay one line of
// counts per block, and the merge costs at most one block per point.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {

inline constexpr int kSweepPartVersion = 1;

// Blocks first to last of every point, on settings.threads workers.
std::string sweepPartText(const BerSweepSettings& settings, std::int64_t first, std::int64_t last);

struct SweepMerge {
    std::vector<BerPoint> points;
    std::string error; // why the parts do not make one run; empty when they do
};

// readSettings turns a part's settings line back into settings (nothing when
// it cannot); `names` label the parts in the messages.
SweepMerge mergeSweepParts(
    const std::vector<std::string>& partTexts, const std::vector<std::string>& names,
    const std::function<std::optional<BerSweepSettings>(const std::string&)>& readSettings);

} // namespace cofdm
