/*
 * Builds square constellations from four levels per axis and a table giving each bit pattern a
 * pair of level indices, then answers lookups between patterns, points and bit strings. The
 * constructor checks that no two patterns share a grid point and that every index is in range. It
 * then fills the forward point table and the reverse valueOfLevels_ table, and computes the mean
 * energy that rms takes the root of. panel and gray each build their constellation once as a
 * function-local static, and constellationOf picks one of them from the link settings.
 */
#include "cofdm/link/constellation.h"

#include "cofdm/link/link_settings.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace cofdm {

Constellation::Constellation(std::string name, std::array<double, kLevels> levels,
                             std::array<double, kLevels - 1> thresholds,
                             std::array<LevelPair, kPoints> mapping)
    : name_(std::move(name)), levels_(levels), thresholds_(thresholds), mapping_(mapping) {
    // taken marks each grid cell already used, so an index out of range or a repeated cell throws
    // before any lookup table can hold a collision.
    std::array<std::array<bool, kLevels>, kLevels> taken{};
    for (int v = 0; v < kPoints; ++v) {
        const LevelPair pair = mapping_[static_cast<std::size_t>(v)];
        if (pair.re < 0 || pair.re >= kLevels || pair.im < 0 || pair.im >= kLevels ||
            taken[pair.re][pair.im])
            throw std::invalid_argument("a constellation maps each pattern to its own point");
        taken[pair.re][pair.im] = true;
        // This is the reverse of mapping_: a pair of level indices gives back the pattern that
        // sends it.
        valueOfLevels_[pair.re][pair.im] = v;
        points_[static_cast<std::size_t>(v)] = {levels_[pair.re], levels_[pair.im]};
    }
    // Every pair of levels is a point, so the mean energy is twice the mean
    // square level of one axis (summed this way 1.09 stays exactly 1.09).
    double sum = 0.0;
    for (double level : levels_)
        sum += level * level;
    // For the panel levels: 1 + 0.09 + 0.09 + 1 = 2.18, divided by 4 is 0.545, doubled is 1.09.
    meanEnergy_ = 2.0 * sum / kLevels;
}

const Constellation& Constellation::panel() {
    // Level indices: 0 = -1, 1 = -0.3, 2 = 0.3, 3 = 1.
    static const Constellation constellation("panel", {-1.0, -0.3, 0.3, 1.0}, {-0.65, 0.0, 0.65},
                                             {{
                                                 {1, 1}, // 0000: -0.3 - 0.3i
                                                 {0, 1}, // 0001: -1   - 0.3i
                                                 {1, 0}, // 0010: -0.3 - i
                                                 {0, 0}, // 0011: -1   - i
                                                 {2, 1}, // 0100:  0.3 - 0.3i
                                                 {2, 0}, // 0101:  0.3 - i
                                                 {3, 1}, // 0110:  1   - 0.3i
                                                 {3, 0}, // 0111:  1   - i
                                                 {1, 2}, // 1000: -0.3 + 0.3i
                                                 {1, 3}, // 1001: -0.3 + i
                                                 {0, 2}, // 1010: -1   + 0.3i
                                                 {0, 3}, // 1011: -1   + i
                                                 {2, 2}, // 1100:  0.3 + 0.3i
                                                 {3, 2}, // 1101:  1   + 0.3i
                                                 {2, 3}, // 1110:  0.3 + i
                                                 {3, 3}, // 1111:  1   + i
                                             }});
    return constellation;
}

namespace {

// Level index of each two-bit Gray word 00, 01, 10, 11.
constexpr int kGrayLevelOf[4] = {0, 1, 3, 2};

// The high two bits choose the real level and the low two bits the imaginary level, each through
// the Gray table, so neighbouring levels differ in one bit. For example, 0110 gives real word 01,
// which is level 1 (-unit), and imaginary word 10, which is level 3 (3 unit). Scaling by
// 1/sqrt(10) gives mean energy 2 * (9 + 1 + 1 + 9) * 0.1 / 4 = 1.
Constellation makeGray() {
    const double unit = 1.0 / std::sqrt(10.0);
    std::array<Constellation::LevelPair, Constellation::kPoints> mapping{};
    for (int v = 0; v < Constellation::kPoints; ++v)
        mapping[static_cast<std::size_t>(v)] = {kGrayLevelOf[v >> 2], kGrayLevelOf[v & 3]};
    return Constellation("gray", {-3.0 * unit, -unit, unit, 3.0 * unit},
                         {-2.0 * unit, 0.0, 2.0 * unit}, mapping);
}

} // namespace

const Constellation& Constellation::gray() {
    static const Constellation constellation = makeGray();
    return constellation;
}

double Constellation::rms() const {
    return std::sqrt(meanEnergy_);
}

// The comparison is exact equality, so only points taken from this constellation's own table
// match. Any other point yields nullopt.
std::optional<int> Constellation::valueOf(ComplexPoint point) const {
    for (int v = 0; v < kPoints; ++v) {
        if (points_[static_cast<std::size_t>(v)] == point) return v;
    }
    return std::nullopt;
}

// Reads the bits most significant first, so "0110" gives 6. A wrong length or any character other
// than 0 or 1 gives nullopt.
std::optional<int> Constellation::valueOfBits(std::string_view text) {
    if (text.size() != kBitsPerPoint) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        value = 2 * value + (c - '0');
    }
    return value;
}

// Any choice other than Gray gives the panel constellation.
const Constellation& constellationOf(LinkConstellation choice) {
    return choice == LinkConstellation::Gray ? Constellation::gray() : Constellation::panel();
}

} // namespace cofdm
