// Es/N0 and Eb/N0: four bits per carrier-symbol, and with a cyclic prefix the
// energy of the guard, from the symbol's own durations.

#include <gtest/gtest.h>

#include <cmath>

#include "cofdm/link/eb_n0.h"

namespace cofdm {
namespace {

struct EbCase {
    GuardFill fill;
    SymbolTiming timing;
    double expectedDb; // Eb/N0 - Es/N0
};

class EbN0 : public ::testing::TestWithParam<EbCase> {};

TEST_P(EbN0, CountsEveryJouleSentPerInformationBit) {
    const EbCase c = GetParam();
    for (double esN0 : {-3.0, 0.0, 12.5}) {
        const double ebN0 = ebN0FromEsN0(esN0, c.fill, c.timing);
        EXPECT_NEAR(ebN0 - esN0, c.expectedDb, 1e-12);
        EXPECT_NEAR(esN0FromEbN0(ebN0, c.fill, c.timing), esN0, 1e-12);
    }
}

const double kFourBits = -10.0 * std::log10(4.0);

INSTANTIATE_TEST_SUITE_P(
    Rows, EbN0,
    ::testing::Values(
        EbCase{GuardFill::Zeros, {28, 112}, kFourBits},
        EbCase{GuardFill::Zeros, {21, 75}, kFourBits},
        EbCase{GuardFill::CyclicPrefix, {28, 112}, kFourBits + 10.0 * std::log10(924.0 / 896.0)},
        // Ts 607.9, Tg 21.5: the useful part is 8 x 75 = 600 µs, not Ts.
        EbCase{GuardFill::CyclicPrefix, {21, 75}, kFourBits + 10.0 * std::log10(621.0 / 600.0)}));

} // namespace
} // namespace cofdm
