#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "cofdm/coding/soft_demapper.h"

namespace cofdm::coding {
namespace {

double distance2(ComplexPoint a, ComplexPoint b) {
    return (a.re - b.re) * (a.re - b.re) + (a.im - b.im) * (a.im - b.im);
}

// The exact LLR, ln sum over labels with the bit at 0 of exp(-w d^2) minus the
// same over the bit at 1, each sum taken relative to its largest term so that
// high weights do not underflow.
double exactLlr(const Constellation& table, ComplexPoint y, double w, int bit) {
    double best[2] = {INFINITY, INFINITY};
    for (int label = 0; label < 16; ++label) {
        const int v = (label >> (3 - bit)) & 1;
        best[v] = std::min(best[v], distance2(y, table.point(label)));
    }
    double sum[2] = {0.0, 0.0};
    for (int label = 0; label < 16; ++label) {
        const int v = (label >> (3 - bit)) & 1;
        sum[v] += std::exp(-w * (distance2(y, table.point(label)) - best[v]));
    }
    return (std::log(sum[0]) - w * best[0]) - (std::log(sum[1]) - w * best[1]);
}

struct TableCase {
    const char* name;
    const Constellation& table;
};

const TableCase kTables[] = {{"panel", Constellation::panel()}, {"gray", Constellation::gray()}};

// On each point, without noise, every bit's LLR has the sign of the label's
// bit (positive for 0), for both tables; weight 0 erases.
TEST(SoftDemapper, SignOfEveryBitOnEveryPoint) {
    for (const TableCase& c : kTables) {
        for (int label = 0; label < 16; ++label) {
            const ComplexPoint x = c.table.point(label);
            const auto llr = demapMaxLog(c.table, x, 3.0);
            const auto erased = demapMaxLog(c.table, x, 0.0);
            for (int bit = 0; bit < 4; ++bit) {
                const bool one = (label >> (3 - bit)) & 1;
                EXPECT_EQ(llr[static_cast<std::size_t>(bit)] < 0.0f, one)
                    << c.name << " label " << label << " bit " << bit;
                EXPECT_NE(llr[static_cast<std::size_t>(bit)], 0.0f);
                EXPECT_EQ(erased[static_cast<std::size_t>(bit)], 0.0f);
            }
        }
    }
}

// Max-log keeps the largest of 8 terms in each sum, so it is within ln 8 of
// the exact LLR at any weight, while the LLR itself grows with the weight:
// near a point (noise within 0.12, under half the closest spacing, 0.6) the
// squared distances to the two bit values differ by at least 0.2, so at
// w = 2000 the LLR is at least 400 and the gap under 0.6 % of it.
TEST(SoftDemapper, ConvergesToTheExactLlrAtHighSnr) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> offset(-0.12, 0.12);
    for (const TableCase& c : kTables) {
        for (int trial = 0; trial < 200; ++trial) {
            const ComplexPoint x = c.table.point(trial % 16);
            const ComplexPoint y{x.re + offset(rng), x.im + offset(rng)};
            for (double w : {0.5, 5.0, 2000.0}) {
                const auto llr = demapMaxLog(c.table, y, w);
                for (int bit = 0; bit < 4; ++bit) {
                    const double exact = exactLlr(c.table, y, w, bit);
                    const double approx = llr[static_cast<std::size_t>(bit)];
                    EXPECT_LE(std::fabs(approx - exact), std::log(8.0) + 1e-3 * std::fabs(exact))
                        << c.name << " w " << w;
                    if (w == 2000.0) {
                        EXPECT_NEAR(approx, exact, 1e-2 * std::fabs(exact))
                            << c.name << " label " << trial % 16 << " bit " << bit;
                    }
                }
            }
        }
    }
}

// The batched demapper gives demapMaxLog's LLRs, in single precision: over
// random points around and between the constellation's points, at weights
// from erasure to high SNR, within float rounding of each squared distance
// (a relative 1e-6 of the weight times the largest distance involved).
TEST(SoftDemapper, BatchGivesTheSameLlrs) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> coordinate(-1.5, 1.5);
    std::uniform_real_distribution<double> weight(0.0, 50.0);
    for (const TableCase& c : kTables) {
        std::vector<ComplexPoint> points(333);
        std::vector<float> weights(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = {coordinate(rng), coordinate(rng)};
            weights[i] = i % 7 == 0 ? 0.0f : static_cast<float>(weight(rng));
        }
        std::vector<float> llrs(4 * points.size());
        MaxLogDemapper demapper(c.table);
        demapper.demap(points, weights, llrs);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto expected = demapMaxLog(c.table, points[i], weights[i]);
            for (std::size_t b = 0; b < 4; ++b)
                EXPECT_NEAR(llrs[4 * i + b], expected[b], 1e-5 * (1.0 + weights[i] * 12.0))
                    << c.name << " point " << i << " bit " << b;
        }
    }
}

} // namespace
} // namespace cofdm::coding
