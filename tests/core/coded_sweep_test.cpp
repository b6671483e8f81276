// The sweep's coded points: the fast path against LinkModel's own coded
// source, their determinism, the stop rule on decoded frames and what the
// line reports.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cofdm/link/eb_n0.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/sweep_link.h"
#include "cofdm/sweep/sweep_point.h"

namespace cofdm {
namespace {

using coding::CodeRate;

constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

struct CodedCase {
    const char* name;
    double esN0Db;
    CodeRate rate;
    LinkConstellation constellation;
    bool interleave = true;
    int echoDelayUs = 0;
    double echoGain = 0.0;
    GuardFill guard = GuardFill::Zeros;
    const char* carriers = "11111111";
};

BerSweepSettings sweepOf(const CodedCase& c) {
    BerSweepSettings s;
    s.link.code = c.rate;
    s.link.constellation = c.constellation;
    s.link.interleave = c.interleave;
    s.link.echoDelayUs = c.echoDelayUs;
    s.link.echoGain = c.echoGain;
    s.link.guardFill = c.guard;
    for (int k = 0; k < kCarrierCount; ++k)
        s.link.carriersOn[k] = c.carriers[k] == '1';
    s.snrMinDb = s.snrMaxDb = c.esN0Db;
    return s;
}

class CodedFastChain : public testing::TestWithParam<CodedCase> {};

// The same coded link through LinkModel (samples on the line, its own
// source, one symbol a tick) and through the sweep's fast path, 128 frames
// each, independent noise. Compared: the frames decoded wrongly and the raw
// bit errors.
//
// Tolerances: frame errors are binomial over n = 128 frames, so the
// difference of two independent counts has variance 2 n p (1 - p) <= n / 2
// at the pooled rate p; 4.5 standard deviations of it (pooled p, plus one
// frame for the rounding of small counts) fail a correct chain about once in
// 10^5. Raw bit errors come in carrier-symbols of 1 to 4 wrong bits whose
// counts are Poisson-like, so each count's variance is at most 4 times the
// count; the difference is allowed 4.5 standard deviations of that.
TEST_P(CodedFastChain, DecodesLikeTheModel) {
    const CodedCase& c = GetParam();
    const BerSweepSettings s = sweepOf(c);
    constexpr int kFrames = 128;

    LinkSettings plainSettings = s.link;
    plainSettings.noiseOn = true;
    plainSettings.snrDb = c.esN0Db;
    plainSettings.seed = 77;
    LinkModel plain(plainSettings);
    for (int i = 0; i < kFrames * 64; ++i)
        plain.receiveOwnSymbol(s.timing());
    const DecodedCounters& d = plain.decodedCounters();
    ASSERT_EQ(d.frames, kFrames);

    const SweepPoint point(s, sweepLinkOperator(s), c.esN0Db);
    ChainCounts fast;
    for (int block = 0; block < kFrames / 64; ++block)
        fast += point.runBlock(block, kNoLimit);
    ASSERT_EQ(fast.frames, kFrames);
    EXPECT_EQ(fast.bits, d.infoBits);
    EXPECT_EQ(fast.rawBits, plain.counters().bits);

    const double a = static_cast<double>(d.frameErrors);
    const double b = static_cast<double>(fast.errorEvents);
    const double p = (a + b) / (2.0 * kFrames);
    EXPECT_LE(std::fabs(a - b), 4.5 * std::sqrt(2.0 * kFrames * p * (1.0 - p)) + 1.0)
        << "wrong frames: model " << a << ", fast " << b;
    const double ra = static_cast<double>(plain.counters().bitErrors);
    const double rb = static_cast<double>(fast.rawBitErrors);
    EXPECT_LE(std::fabs(ra - rb), 4.5 * std::sqrt(4.0 * (ra + rb)) + 1.0)
        << "raw errors: model " << ra << ", fast " << rb;
    // Neither side is trivially right: the settings are chosen where frames
    // fail now and then.
    EXPECT_GT(a + b, 4.0);
    EXPECT_LT(a + b, 2.0 * kFrames - 4.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CodedFastChain,
    testing::Values(CodedCase{"noise_gray_1_2", 8.0, CodeRate::R1_2, LinkConstellation::Gray},
                    CodedCase{"notch_panel_1_2", 20.0, CodeRate::R1_2, LinkConstellation::Panel,
                              true, 100, 1.0},
                    CodedCase{"notch_no_interleave", 24.0, CodeRate::R1_2, LinkConstellation::Panel,
                              false, 100, 1.0},
                    CodedCase{"carrier_off_3_4", 11.0, CodeRate::R3_4, LinkConstellation::Gray,
                              true, 0, 0.0, GuardFill::Zeros, "11011111"},
                    CodedCase{"prefix_echo_2_3", 10.0, CodeRate::R2_3, LinkConstellation::Gray,
                              true, 20, 0.5, GuardFill::CyclicPrefix}),
    [](const testing::TestParamInfo<CodedCase>& info) { return info.param.name; });

BerSweepSettings codedCurve() {
    BerSweepSettings s;
    s.axis = SweepAxis::EbN0;
    s.link.code = CodeRate::R1_2;
    s.link.constellation = LinkConstellation::Gray;
    s.snrMinDb = 3.0;
    s.snrMaxDb = 5.0;
    s.snrStepDb = 1.0;
    s.errorsPerPoint = 300;
    s.maxBitsPerPoint = 400'000; // 393 frames, 7 blocks
    return s;
}

TEST(CodedSweep, SameLinesWhateverTheWorkersAndTheSplit) {
    BerSweepSettings s = codedCurve();
    s.threads = 1;
    const std::string one = berCsv(BerSweep(s).run());
    s.threads = 3;
    EXPECT_EQ(berCsv(BerSweep(s).run()), one);
    BerSweepSettings low = s, high = s;
    low.snrMaxDb = 4.0;
    high.snrMinDb = 5.0;
    std::vector<BerPoint> joined = BerSweep(low).run();
    for (const BerPoint& p : BerSweep(high).run())
        joined.push_back(p);
    EXPECT_EQ(berCsv(joined), one);
}

// A coded point stops after the decoded frame that brings its errors to the
// target: its bits are whole frames, and without that frame it would be
// short of the target. The bit limit is met in whole frames too.
TEST(CodedSweep, StopRuleCountsDecodedFrames) {
    BerSweepSettings s = codedCurve();
    s.snrMinDb = s.snrMaxDb = 4.0;
    const SweepPoint point(s, sweepLinkOperator(s), 4.0);
    const std::int64_t frameBits = 1018; // 8 carriers at rate 1/2
    ChainCounts total;
    std::int64_t block = 0;
    while (!point.addBlock(total, block, point.runBlock(block, point.errorTarget())))
        ++block;
    const BerPoint p = BerSweep(s).run().at(0);
    EXPECT_EQ(p.bits, total.bits);
    EXPECT_EQ(p.errors, total.bitErrors);
    EXPECT_EQ(p.bits % frameBits, 0);
    EXPECT_GE(p.errors, s.errorsPerPoint);
    // One frame fewer: run the whole sweep with the frame count that ends
    // just before, through the bit limit.
    BerSweepSettings shorter = s;
    shorter.maxBitsPerPoint = p.bits - frameBits;
    const BerPoint q = BerSweep(shorter).run().at(0);
    EXPECT_EQ(q.bits, p.bits - frameBits);
    EXPECT_LT(q.errors, s.errorsPerPoint);

    s.errorsPerPoint = 1'000'000;
    s.maxBitsPerPoint = 5000; // 4.9 frames: 5 frames
    EXPECT_EQ(BerSweep(s).run().at(0).bits, 5 * frameBits);
}

// In noise alone, rate 1/2 with Gray 16-QAM at Eb/N0 = 6 dB decodes to about
// 2e-4 while the uncoded link at the same Eb/N0 has 2.8e-2 (ber_theory); the
// raw rate before decoding is that of Es/N0 = Eb/N0 + 10 log10(1018/512)
// uncoded. Asserted: the coded rate below a twentieth of the uncoded rate
// (a margin of 7: the 100 errors come in a handful of frames, so the rate
// is known to a factor of about 2, and the interval, which allows a whole
// frame of errors per event, is wider still), the theory column the uncoded rate at this Eb/N0, and
// the raw rate within its interval of the exact rate at the point's Es/N0.
TEST(CodedSweep, CodingGainShowsAgainstTheUncodedTheory) {
    BerSweepSettings s = codedCurve();
    s.snrMinDb = s.snrMaxDb = 6.0;
    s.errorsPerPoint = 100;
    s.maxBitsPerPoint = 2'000'000;
    const BerPoint p = BerSweep(s).run().at(0);
    const double uncodedEsN0 = 6.0 + 10.0 * std::log10(4.0);
    EXPECT_DOUBLE_EQ(p.berTheory, theoreticalBitErrorRate(uncodedEsN0, Constellation::gray()));
    EXPECT_LT(p.ber, p.berTheory / 20.0);
    EXPECT_NEAR(p.snrDb, 6.0 + 10.0 * std::log10(1018.0 / 512.0), 1e-12);
    const double rawExact = theoreticalBitErrorRate(p.snrDb, Constellation::gray());
    // Raw errors: at least ~200k channel bits at a rate near 8e-2, so over
    // 16k errors, each carrier-symbol's up to 4: 4.5 standard deviations
    // of sqrt(4 n) are within 4 % of the count.
    EXPECT_NEAR(p.rawBer, rawExact, 0.04 * rawExact);
}

} // namespace
} // namespace cofdm
