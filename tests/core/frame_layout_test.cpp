#include <gtest/gtest.h>

#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/coding/frame_layout.h"

namespace cofdm::coding {
namespace {

// For every carrier count and rate: the frame fills its OFDM symbols exactly,
// its code word is the terminated code of its information bits, the
// information length is the largest that fits (so at most one pad bit), and
// whole frames make a sweep block.
TEST(FrameLayout, FillsWholeSymbolsWithTheLongestCodeWordThatFits) {
    for (int carriers = 1; carriers <= 8; ++carriers) {
        for (CodeRate rate : kAllCodeRates) {
            const FrameLayout f = layoutFrame(carriers, 4, rate);
            SCOPED_TRACE(testing::Message()
                         << carriers << " carriers, rate " << codeRateName(rate));
            EXPECT_EQ(f.ofdmSymbols, kFrameOfdmSymbols);
            EXPECT_EQ(kSweepBlockSymbols % f.ofdmSymbols, 0);
            EXPECT_EQ(f.channelBits(), f.ofdmSymbols * carriers * 4);
            EXPECT_EQ(f.tailBits, kMemory);
            EXPECT_EQ(f.codedBits, puncturedLength(rate, f.infoBits + f.tailBits));
            EXPECT_EQ(f.codedBits + f.padBits, f.channelBits());
            EXPECT_GE(f.padBits, 0);
            EXPECT_LE(f.padBits, 1);
            EXPECT_GT(puncturedLength(rate, f.infoBits + f.tailBits + 1), f.channelBits());
            EXPECT_GT(f.infoBits, 0);
        }
    }
}

TEST(FrameLayout, RefusesImpossibleShapes) {
    for (const auto& [carriers, bits] : {std::pair{0, 4}, {9, 4}, {-1, 4}, {8, 0}, {8, 9}}) {
        const FrameLayout f = layoutFrame(carriers, bits, CodeRate::R1_2);
        EXPECT_EQ(f.channelBits(), 0) << carriers << " carriers, " << bits << " bits";
        EXPECT_EQ(f.infoBits, 0);
    }
}

} // namespace
} // namespace cofdm::coding
