#pragma once

// The distance spectrum of the 171/133 code found by walking its trellis,
// and the union bound on the bit error rate of soft-decision decoding on a
// BPSK channel that follows from it.

#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "cofdm/coding/convolutional_code.h"

namespace cofdm::coding::test {

struct DistanceSpectrum {
    // paths[d]: error events (paths leaving state 0 and first coming back to
    // it) whose code words weigh d; infoWeight[d]: their information bits,
    // summed over those events.
    std::vector<double> paths;
    std::vector<double> infoWeight;
};

// Walks every path that leaves state 0 step by step, keeping for each state
// and output weight so far how many paths are there and their information
// weight, and books a path when it comes back to 0. A path that has not come
// back within maxWeight is dropped; the code has no zero-weight loop outside
// state 0, so the weights grow and the walk ends.
inline DistanceSpectrum walkTrellis(int maxWeight) {
    struct Cell {
        double paths = 0.0;
        double infoWeight = 0.0;
    };
    using Layer = std::vector<std::array<Cell, kStateCount>>;
    const auto width = static_cast<std::size_t>(maxWeight + 1);
    DistanceSpectrum spectrum{std::vector<double>(width), std::vector<double>(width)};
    Layer layer(width);
    const unsigned first = nextState(0, 1);
    layer[static_cast<std::size_t>(std::popcount(branchOutput(0, 1)))][first] = {1.0, 1.0};
    for (bool alive = true; alive;) {
        alive = false;
        Layer next(width);
        for (std::size_t w = 0; w < width; ++w) {
            for (unsigned s = 1; s < kStateCount; ++s) {
                const Cell cell = layer[w][s];
                if (cell.paths == 0.0) continue;
                for (unsigned b = 0; b < 2; ++b) {
                    const std::size_t w2 =
                        w + static_cast<std::size_t>(std::popcount(branchOutput(s, b)));
                    if (w2 >= width) continue;
                    const unsigned n = nextState(s, b);
                    const double info = cell.infoWeight + b * cell.paths;
                    if (n == 0) {
                        spectrum.paths[w2] += cell.paths;
                        spectrum.infoWeight[w2] += info;
                    } else {
                        next[w2][n].paths += cell.paths;
                        next[w2][n].infoWeight += info;
                        alive = true;
                    }
                }
            }
        }
        layer.swap(next);
    }
    return spectrum;
}

inline double qFunction(double x) {
    return 0.5 * std::erfc(x / std::sqrt(2.0));
}

// Soft decisions on BPSK at Es/N0 per channel bit: an event of weight d is
// chosen over the sent path with probability Q(sqrt(2 d Es/N0)) and costs
// its information bits; one information bit enters per step.
inline double unionBoundBer(const DistanceSpectrum& spectrum, double esN0) {
    double ber = 0.0;
    for (std::size_t d = 1; d < spectrum.infoWeight.size(); ++d)
        ber += spectrum.infoWeight[d] * qFunction(std::sqrt(2.0 * static_cast<double>(d) * esN0));
    return ber;
}

} // namespace cofdm::coding::test
