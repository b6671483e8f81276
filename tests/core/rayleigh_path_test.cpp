// One path of the moving channel: its envelope follows the Rayleigh law and
// its autocorrelation J0(2 pi fD tau) over many realisations; Doppler 0 is a
// constant; a gain depends only on the realisation and the time, and a run of
// consecutive µs gives the direct values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

#include "cofdm/channel/rayleigh_path.h"

namespace cofdm {
namespace {

RayleighPath realisation(double meanPower, double dopplerHz, std::uint64_t seed,
                         std::uint64_t stream) {
    NormalGenerator draws(seed, stream);
    return RayleighPath(meanPower, dopplerHz, draws);
}

struct LawCase {
    double dopplerHz;
    double meanPower;
    double tUs;
};

// |h|^2 / Omega at one time over R independent realisations is exponential
// with mean 1 (|h| Rayleigh). Kolmogorov-Smirnov: at significance 1e-3 the
// largest distance between the empirical and exact distribution functions
// stays below c / sqrt(R), c = sqrt(-ln(1e-3 / 2) / 2) = 1.95. The mean power:
// the exponential's standard deviation is its mean, so 5 / sqrt(R) of Omega.
TEST(RayleighPath, EnvelopeFollowsTheRayleighLaw) {
    constexpr int kR = 20000;
    constexpr LawCase kCases[] = {{0.0, 1.0, 0.0}, {100.0, 1.0, 5.0e5}, {200.0, 0.25, 3.0e9 + 0.5}};
    for (const LawCase& c : kCases) {
        std::vector<double> power(kR);
        double sum = 0.0;
        for (int r = 0; r < kR; ++r) {
            power[r] =
                std::norm(realisation(c.meanPower, c.dopplerHz, 11, r).gainAt(c.tUs)) / c.meanPower;
            sum += power[r];
        }
        std::sort(power.begin(), power.end());
        double distance = 0.0;
        for (int i = 0; i < kR; ++i) {
            const double exact = 1.0 - std::exp(-power[i]);
            distance = std::max({distance, exact - static_cast<double>(i) / kR,
                                 static_cast<double>(i + 1) / kR - exact});
        }
        EXPECT_LT(distance, 1.95 / std::sqrt(kR)) << "fD " << c.dopplerHz;
        EXPECT_NEAR(sum / kR, 1.0, 5.0 / std::sqrt(kR)) << "fD " << c.dopplerHz;
    }
}

// E[h(t0 + tau) h*(t0)] / Omega over R realisations, at lags where
// x = 2 pi fD tau runs through J0's main lobe, first zero, minimum and the
// next maximum of its oscillation. Given the angles, h(t0 + tau) and h(t0)
// are jointly circular Gaussian, so E|h1 h2*|^2 = Omega^2 (1 + |rho|^2) <=
// 2 Omega^2: each average has a standard deviation below sqrt(2 / R) on
// either axis; 5 of them is the tolerance. The imaginary part is 0 because
// the Doppler spectrum is even.
TEST(RayleighPath, AutocorrelationFollowsBesselJ0) {
    constexpr int kR = 20000;
    constexpr double kX[] = {0.5, 1.5, 2.404825557695773, 3.831705970207512, 7.015586669815619};
    constexpr struct {
        double dopplerHz;
        double t0Us;
    } kCases[] = {{100.0, 5.0e5}, {7.5, 3.0e9}};
    const double tolerance = 5.0 * std::sqrt(2.0 / kR);
    for (const auto& c : kCases) {
        std::vector<std::complex<double>> sums(std::size(kX));
        for (int r = 0; r < kR; ++r) {
            const RayleighPath path = realisation(2.0, c.dopplerHz, 23, r);
            const std::complex<double> h0 = path.gainAt(c.t0Us);
            for (std::size_t i = 0; i < std::size(kX); ++i) {
                const double tauUs = kX[i] / (2.0 * std::numbers::pi * c.dopplerHz) * 1e6;
                sums[i] += path.gainAt(c.t0Us + tauUs) * std::conj(h0) / 2.0;
            }
        }
        for (std::size_t i = 0; i < std::size(kX); ++i) {
            const std::complex<double> rho = sums[i] / static_cast<double>(kR);
            EXPECT_NEAR(rho.real(), std::cyl_bessel_j(0.0, kX[i]), tolerance)
                << "fD " << c.dopplerHz << " x " << kX[i];
            EXPECT_NEAR(rho.imag(), 0.0, tolerance) << "fD " << c.dopplerHz << " x " << kX[i];
        }
    }
}

TEST(RayleighPath, DopplerZeroIsConstantInTime) {
    for (std::uint64_t stream = 0; stream < 4; ++stream) {
        const RayleighPath path = realisation(1.0, 0.0, 5, stream);
        const std::complex<double> first = path.gainAt(0.0);
        EXPECT_GT(std::abs(first), 0.0);
        for (double t : {1.0, 0.5, 924.0, 1.0e6 + 0.25, 3.7e9, -40.0})
            EXPECT_EQ(path.gainAt(t), first);
        std::vector<std::complex<double>> run(300);
        path.gainsFrom(1234.5, run);
        for (const std::complex<double>& h : run)
            EXPECT_EQ(h, first);
    }
}

TEST(RayleighPath, SettingsOutsideTheirRangesAreBroughtIn) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr struct {
        double meanPower, dopplerHz, keptPower, keptDoppler;
    } kCases[] = {{1.0, 250.0, 1.0, kMaxDopplerHz},
                  {1.0, -5.0, 1.0, 0.0},
                  {1.0, kNan, 1.0, 0.0},
                  {-2.0, 50.0, 0.0, 50.0},
                  {kNan, 50.0, 0.0, 50.0}};
    for (const auto& c : kCases) {
        const RayleighPath path = realisation(c.meanPower, c.dopplerHz, 1, 0);
        EXPECT_EQ(path.meanPower(), c.keptPower);
        EXPECT_EQ(path.dopplerHz(), c.keptDoppler);
        const std::complex<double> h = path.gainAt(1.0e5);
        EXPECT_TRUE(std::isfinite(h.real()) && std::isfinite(h.imag()));
        if (c.keptPower == 0.0) {
            EXPECT_EQ(h, std::complex<double>{});
        }
    }
}

// A gain is a function of (seed, stream, time) alone: two copies of a
// realisation asked in opposite orders, and after runs, agree to the bit.
TEST(RayleighPath, GainDependsOnlyOnTheRealisationAndTheTime) {
    const std::vector<double> times{0.0, 17.0, 924.0, 1.5e6, 99.25, 3.0e9, 924.0, 5.0};
    const RayleighPath forward = realisation(1.0, 150.0, 3, 8);
    const RayleighPath backward = realisation(1.0, 150.0, 3, 8);
    std::vector<std::complex<double>> scratch(500);
    backward.gainsFrom(1.0e6, scratch);
    std::vector<std::complex<double>> a(times.size()), b(times.size());
    for (std::size_t i = 0; i < times.size(); ++i)
        a[i] = forward.gainAt(times[i]);
    for (std::size_t i = times.size(); i-- > 0;)
        b[i] = backward.gainAt(times[i]);
    EXPECT_EQ(a, b);
    EXPECT_NE(realisation(1.0, 150.0, 3, 9).gainAt(17.0), a[1]);
    EXPECT_NE(realisation(1.0, 150.0, 4, 8).gainAt(17.0), a[1]);
}

// Runs start anywhere (fractional, late, negative times), end inside or on a
// chunk, and cross the exact re-anchoring; they must give the direct value
// within 1e-12 (mean power 1) at every µs.
TEST(RayleighPath, RunOfConsecutiveMicrosecondsGivesTheDirectValues) {
    constexpr struct {
        double dopplerHz;
        double startUs;
        int length;
    } kCases[] = {{200.0, 0.0, 2100},         {200.0, 123456.25, 1100}, {100.0, -5000.0, 65},
                  {3.5, 3.0e9 + 0.5, 924},    {200.0, 1.0e12, 1},       {50.0, 7.0, 64},
                  {200.0, 4.0e9 + 0.75, 1500}};
    for (const auto& c : kCases) {
        const RayleighPath path = realisation(1.0, c.dopplerHz, 31, 2);
        std::vector<std::complex<double>> run(c.length);
        path.gainsFrom(c.startUs, run);
        double largest = 0.0;
        for (int i = 0; i < c.length; ++i)
            largest = std::max(largest, std::abs(run[i] - path.gainAt(c.startUs + i)));
        EXPECT_LT(largest, 1e-12) << "fD " << c.dopplerHz << " from " << c.startUs;
    }
}

} // namespace
} // namespace cofdm
