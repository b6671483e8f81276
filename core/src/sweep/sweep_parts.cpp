/*
 * Splits a sweep into part files by block range and merges them back. sweepPartText runs the given
 * blocks of every SNR point on a pool of threads and writes a header of version, settings options
 * and block range, then one line of counts per point and block. mergeSweepParts parses the parts,
 * requires the same settings text and ranges that tile the blocks from 0 with no gap or overlap,
 * rebuilds each point from the settings, and adds its blocks in order until the point reports it
 * is done.
 */
#include "cofdm/sweep/sweep_parts.h"

#include "sweep/number_text.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <thread>

#include "cofdm/sweep/sweep_link.h"
#include "cofdm/sweep/sweep_options.h"
#include "cofdm/sweep/sweep_point.h"

namespace cofdm {

namespace {

bool anyCarrierOn(const BerSweepSettings& settings) {
    const auto& on = settings.link.carriersOn;
    return std::any_of(on.begin(), on.end(), [](bool c) { return c; });
}

struct Part {
    std::string name;
    std::string settings;
    std::int64_t first = 0;
    std::int64_t last = 0;
    // Keyed by the axis rounded to thousandths, so a value read back from text finds the same
    // entry.
    std::map<std::pair<std::int64_t, std::int64_t>, ChainCounts> blocks; // (axis mdB, block)
};

std::int64_t thousandths(double axisDb) {
    return std::llround(axisDb * kSnrUnitsPerDb);
}

// Reads a part; an empty optional and `error` set when it is not one.
std::optional<Part> readPart(const std::string& text, const std::string& name, std::string& error) {
    std::istringstream in(text);
    std::string line;
    Part part;
    part.name = name;
    // The header must begin with this prefix before its version is compared.
    if (!std::getline(in, line) || line.rfind("cofdm-ber part ", 0) != 0) {
        error = name + " is not a cofdm-ber part file";
        return std::nullopt;
    }
    if (line != "cofdm-ber part " + std::to_string(kSweepPartVersion)) {
        // 15 is the length of "cofdm-ber part ", leaving just the version that was found.
        error = name + " is a part file of another version (" + line.substr(15) + ")";
        return std::nullopt;
    }
    if (!std::getline(in, line) || line.rfind("settings ", 0) != 0) {
        error = name + " has no settings line";
        return std::nullopt;
    }
    // 9 is the length of "settings "; the rest is kept as text and compared verbatim between
    // parts.
    part.settings = line.substr(9);
    std::string word;
    if (!std::getline(in, line) || !(std::istringstream(line) >> word >> part.first >> part.last) ||
        word != "blocks" || part.first < 0 || part.first > part.last) {
        error = name + " has no valid blocks line";
        return std::nullopt;
    }
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        double axisDb = 0.0;
        std::int64_t block = 0;
        ChainCounts c;
        // Fields are read in the order sweepPartText writes them, and a block outside the header's
        // range rejects the whole file.
        if (!(fields >> word >> axisDb >> block >> c.symbols >> c.frames >> c.bits >> c.bitErrors >>
              c.errorEvents >> c.eventErrorSquares >> c.rawBits >> c.rawBitErrors) ||
            word != "block" || block < part.first || block > part.last) {
            error = name + ": not a block line of its range: '" + line + "'";
            return std::nullopt;
        }
        // A repeated point and block within one part keeps the later line.
        part.blocks[{thousandths(axisDb), block}] = c;
    }
    return part;
}

} // namespace

std::string sweepPartText(const BerSweepSettings& settings, std::int64_t first, std::int64_t last) {
    std::string text = "cofdm-ber part " + std::to_string(kSweepPartVersion) + "\nsettings " +
                       sweepRunOptions(settings) + "\nblocks " + std::to_string(first) + ' ' +
                       std::to_string(last) + '\n';
    const std::vector<double> axis =
        sweepSnrPoints(settings.snrMinDb, settings.snrMaxDb, settings.snrStepDb);
    // With no carrier on or an empty axis, the part holds only its header.
    if (!anyCarrierOn(settings) || axis.empty()) return text;
    const LinkOperator link = sweepLinkOperator(settings);
    std::vector<SweepPoint> points;
    points.reserve(axis.size());
    struct Task {
        std::size_t point;
        std::int64_t block;
    };
    std::vector<Task> tasks;
    for (double axisDb : axis) {
        points.emplace_back(settings, link, axisDb);
        // Blocks past a point's own block count are skipped, so a part's range may reach beyond
        // what some points need.
        const std::int64_t end = std::min(last, points.back().blockCount() - 1);
        for (std::int64_t b = first; b <= end; ++b)
            tasks.push_back({points.size() - 1, b});
    }
    std::vector<ChainCounts> counts(tasks.size());
    std::atomic<std::size_t> next{0};
    // Threads take tasks from a shared atomic counter, and each writes only its own slot, so
    // results land in task order whatever the thread count.
    auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++)
            counts[i] = points[tasks[i].point].runBlock(tasks[i].block,
                                                        points[tasks[i].point].errorTarget());
    };
    std::vector<std::thread> pool;
    // The calling thread also works, so only sweepWorkerCount minus one threads are started.
    for (int i = 1; i < sweepWorkerCount(settings.threads); ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const ChainCounts& c = counts[i];
        text += "block " + shortestText(points[tasks[i].point].axisDb()) + ' ' +
                std::to_string(tasks[i].block) + ' ' + std::to_string(c.symbols) + ' ' +
                std::to_string(c.frames) + ' ' + std::to_string(c.bits) + ' ' +
                std::to_string(c.bitErrors) + ' ' + std::to_string(c.errorEvents) + ' ' +
                std::to_string(c.eventErrorSquares) + ' ' + std::to_string(c.rawBits) + ' ' +
                std::to_string(c.rawBitErrors) + '\n';
    }
    return text;
}

SweepMerge mergeSweepParts(
    const std::vector<std::string>& partTexts, const std::vector<std::string>& names,
    const std::function<std::optional<BerSweepSettings>(const std::string&)>& readSettings) {
    SweepMerge merge;
    std::vector<Part> parts;
    for (std::size_t i = 0; i < partTexts.size(); ++i) {
        std::optional<Part> part = readPart(partTexts[i], names[i], merge.error);
        if (!part) return merge;
        // Settings are compared as text, so two parts must carry identical option strings.
        if (!parts.empty() && part->settings != parts.front().settings) {
            merge.error = part->name + " and " + parts.front().name + " have different settings";
            return merge;
        }
        parts.push_back(std::move(*part));
    }
    if (parts.empty()) {
        merge.error = "no part file";
        return merge;
    }
    // After sorting by first block, each part must start where the previous ended: parts 0-9 and
    // 15-20 leave blocks 10 to 14 uncovered, while 0-9 and 5-12 repeat 5 to 9.
    std::sort(parts.begin(), parts.end(),
              [](const Part& a, const Part& b) { return a.first < b.first; });
    std::int64_t expected = 0;
    for (const Part& part : parts) {
        if (part.first > expected) {
            merge.error = "blocks " + std::to_string(expected) + " to " +
                          std::to_string(part.first - 1) + " are in no part";
            return merge;
        }
        if (part.first < expected) {
            merge.error = part.name + " repeats blocks " + std::to_string(part.first) + " to " +
                          std::to_string(std::min(part.last, expected - 1));
            return merge;
        }
        expected = part.last + 1;
    }
    // The caller's parser turns the options text back into settings; failing to parse it ends the
    // merge.
    const std::optional<BerSweepSettings> settings = readSettings(parts.front().settings);
    if (!settings) {
        merge.error = parts.front().name + ": its settings are not cofdm-ber's";
        return merge;
    }
    const std::vector<double> axis =
        sweepSnrPoints(settings->snrMinDb, settings->snrMaxDb, settings->snrStepDb);
    if (!anyCarrierOn(*settings) || axis.empty()) return merge;
    const LinkOperator link = sweepLinkOperator(*settings);
    for (double axisDb : axis) {
        const SweepPoint point(*settings, link, axisDb);
        ChainCounts total;
        bool done = false;
        // Blocks are added from 0 until addBlock reports the point done, so blocks after that are
        // never looked up.
        for (std::int64_t block = 0; !done; ++block) {
            const ChainCounts* counts = nullptr;
            for (const Part& part : parts) {
                const auto found = part.blocks.find({thousandths(axisDb), block});
                if (found != part.blocks.end()) counts = &found->second;
            }
            if (counts == nullptr) {
                merge.error = "the point at " + shortestText(axisDb) + " dB needs block " +
                              std::to_string(block) + ", which no part holds";
                // A missing block clears every point already merged, so no partial result is
                // returned.
                merge.points.clear();
                return merge;
            }
            done = point.addBlock(total, block, *counts);
        }
        merge.points.push_back(point.result(total));
    }
    return merge;
}

} // namespace cofdm
