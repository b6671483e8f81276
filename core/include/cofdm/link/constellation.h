#pragma once

// A square 16-point constellation: four levels per axis, the decision
// thresholds between them and the bit mapping. The transmitter's mapper, the
// receiver's decisions, the sweep's fast chain and the exact error rates all
// read their numbers from one of these, so another constellation (a Gray
// mapping, other levels) is one more value, not a change to the receiver.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cofdm/types.h"

namespace cofdm {

class Constellation {
public:
    static constexpr int kLevels = 4;
    static constexpr int kPoints = 16;
    static constexpr int kBitsPerPoint = 4;

    // Where pattern v (0..15, first bit most significant) sits: its level
    // index on each axis.
    struct LevelPair {
        int re = 0;
        int im = 0;
    };

    // levels ascending; thresholds between successive levels; mapping[v] for
    // each pattern, each of the sixteen pairs once.
    Constellation(std::string name, std::array<double, kLevels> levels,
                  std::array<double, kLevels - 1> thresholds,
                  std::array<LevelPair, kPoints> mapping);

    // The panel's points: levels ±0.3 and ±1, thresholds -0.65, 0, 0.65; the
    // first bit is the sign of the imaginary part, the second that of the real
    // part, the last two pick the magnitudes (not a Gray mapping).
    static const Constellation& panel();
    // Textbook Gray 16-QAM: levels ±1, ±3 over sqrt(10) (mean energy 1),
    // thresholds 0 and ±2 over sqrt(10); the first two bits pick the real
    // level and the last two the imaginary one, 00, 01, 11, 10 from the
    // lowest level to the highest, so nearest neighbours differ in one bit.
    static const Constellation& gray();

    const std::string& name() const { return name_; }
    const std::array<double, kLevels>& levels() const { return levels_; }
    const std::array<double, kLevels - 1>& thresholds() const { return thresholds_; }

    // Mean |point|^2 over the sixteen points, equally likely (Es of one
    // carrier-symbol), and its square root.
    double meanEnergy() const { return meanEnergy_; }
    double rms() const;

    ComplexPoint point(int value) const { return points_[static_cast<std::size_t>(value & 15)]; }
    LevelPair levelsOf(int value) const { return mapping_[static_cast<std::size_t>(value & 15)]; }
    // The pattern whose point has these level indices.
    int valueOfLevels(int re, int im) const { return valueOfLevels_[re][im]; }

    // Index of the level decided for one axis: a value on a threshold goes to
    // the level above it, NaN to the lowest.
    int levelIndex(double value) const {
        return static_cast<int>(value >= thresholds_[0]) +
               static_cast<int>(value >= thresholds_[1]) +
               static_cast<int>(value >= thresholds_[2]);
    }
    double decidedLevel(double value) const { return levels_[levelIndex(value)]; }
    // The pattern decided for a received point, axis by axis.
    int decidedValue(ComplexPoint received) const {
        return valueOfLevels(levelIndex(received.re), levelIndex(received.im));
    }

    // The pattern whose point is exactly `point`, or nothing.
    std::optional<int> valueOf(ComplexPoint point) const;
    // The pattern named by four characters "0"/"1", or nothing.
    static std::optional<int> valueOfBits(std::string_view text);

private:
    std::string name_;
    std::array<double, kLevels> levels_;
    std::array<double, kLevels - 1> thresholds_;
    std::array<LevelPair, kPoints> mapping_;
    std::array<ComplexPoint, kPoints> points_{};
    std::array<std::array<int, kLevels>, kLevels> valueOfLevels_{};
    double meanEnergy_ = 0.0;
};

enum class LinkConstellation;
// The Constellation a LinkConstellation names.
const Constellation& constellationOf(LinkConstellation choice);

// Bits that differ between two patterns (a table: the counting loops call
// it for every carrier-symbol, and a popcount without the instruction is a
// library call).
inline int bitDifferences(int a, int b) {
    constexpr int kOnes[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    return kOnes[(a ^ b) & 15];
}

} // namespace cofdm
