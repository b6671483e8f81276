/*
 * Checks NibbleToBitString, which turns 0 to 15 into four bits and anything else into "0000". Also
 * checks MapSymbol, which writes the grid point of a four-character pattern onto one carrier of a
 * SimulatorState. MapSymbol leaves the state unchanged for any text that is not exactly a pattern
 * and for any carrier index outside 0 to 7.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>

#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm {
namespace {

TEST(NibbleToBitString, GivesFourBitsMostSignificantFirst) {
    const char* expected[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(NibbleToBitString(value), expected[value]) << "value " << value;
    }
}

TEST(NibbleToBitString, OutOfRangeGivesZeros) {
    // Values below 0 or above 15, including both ends of the int range.
    for (std::int32_t value : {-1, 16, 255, INT_MIN, INT_MAX}) {
        EXPECT_EQ(NibbleToBitString(value), "0000") << "value " << value;
    }
}

struct PatternCase {
    const char* pattern;
    double re;
    double im;
};

TEST(MapSymbol, StoresThePointOfEachPattern) {
    const PatternCase cases[] = {
        {"0000", -0.3, -0.3}, {"0001", -1.0, -0.3}, {"0010", -0.3, -1.0}, {"0011", -1.0, -1.0},
        {"0100", 0.3, -0.3},  {"0101", 0.3, -1.0},  {"0110", 1.0, -0.3},  {"0111", 1.0, -1.0},
        {"1000", -0.3, 0.3},  {"1001", -0.3, 1.0},  {"1010", -1.0, 0.3},  {"1011", -1.0, 1.0},
        {"1100", 0.3, 0.3},   {"1101", 1.0, 0.3},   {"1110", 0.3, 1.0},   {"1111", 1.0, 1.0},
    };
    // Collects the sixteen points so the test can show that no two patterns share one.
    std::set<std::pair<double, double>> seen;
    for (const PatternCase& c : cases) {
        for (int k = 0; k < kCarrierCount; ++k) {
            // A fresh state for each carrier, so every other carrier must still hold the zero
            // point of a new state.
            SimulatorState state;
            MapSymbol(c.pattern, k, state);
            EXPECT_EQ(state.constellation[k].re, c.re) << c.pattern << " carrier " << k;
            EXPECT_EQ(state.constellation[k].im, c.im) << c.pattern << " carrier " << k;
            for (int other = 0; other < kCarrierCount; ++other) {
                if (other == k) continue;
                EXPECT_EQ(state.constellation[other].re, 0.0);
                EXPECT_EQ(state.constellation[other].im, 0.0);
            }
        }
        seen.insert({c.re, c.im});
    }
    EXPECT_EQ(seen.size(), 16u) << "every grid point exactly once";
}

TEST(MapSymbol, TextNamingNoPatternLeavesThePoint) {
    // Texts that are not exactly four characters of 0 and 1: wrong lengths, spaces, other words,
    // invalid bytes, a trailing NUL that makes the length 5, and very long strings.
    const std::string texts[] = {
        "",
        "11",
        "000",
        "00000",
        "0000 ",
        " 0000",
        "séquence 1",
        "2",
        "0b0101",
        "\xC3\x28\xFF\xFE",       // not UTF-8
        std::string("0101\0", 5), // a pattern followed by a NUL byte
        std::string(10000, '1'),
        std::string("1111").append(9996, 'x'),
    };
    for (const std::string& text : texts) {
        SimulatorState state;
        // Carrier 2 starts at the point of "1011", (-1, 1), so any change made by the text would
        // show.
        MapSymbol("1011", 2, state);
        MapSymbol(text, 2, state);
        EXPECT_EQ(state.constellation[2].re, -1.0) << "text of length " << text.size();
        EXPECT_EQ(state.constellation[2].im, 1.0) << "text of length " << text.size();
    }
}

TEST(MapSymbol, CarrierOutsideTheEightIsIgnored) {
    SimulatorState state;
    // Negative, just past the last carrier, far out and the int minimum; none may write into the
    // eight points.
    for (int k : {-1, 8, 1000, INT_MIN})
        MapSymbol("1111", k, state);
    for (const ComplexPoint& p : state.constellation) {
        EXPECT_EQ(p.re, 0.0);
        EXPECT_EQ(p.im, 0.0);
    }
}

} // namespace
} // namespace cofdm
