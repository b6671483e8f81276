// The leak between carriers from the Doppler spread: the series against a
// direct quadrature of its integral and its small-Doppler term, and against a
// simulated symbol through a fading path.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "cofdm/channel/doppler_leak.h"
#include "cofdm/channel/rayleigh_path.h"
#include "cofdm/fft.h"

namespace cofdm {
namespace {

// 1 - 2 integral over 0..1 of (1 - x) J0(a x) dx by Simpson's rule on 2000
// intervals (error about h^4 max|f''''| / 180 < 1e-15 for a < 2).
double leakByQuadrature(double dopplerHz, double usefulUs) {
    const double a = 2.0 * std::numbers::pi * dopplerHz * usefulUs * 1e-6;
    constexpr int kIntervals = 2000;
    const double h = 1.0 / kIntervals;
    double sum = 0.0;
    for (int i = 0; i <= kIntervals; ++i) {
        const double x = i * h;
        const double weight = (i == 0 || i == kIntervals) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += weight * (1.0 - x) * std::cyl_bessel_j(0.0, a * x);
    }
    return 1.0 - 2.0 * sum * h / 3.0;
}

TEST(DopplerLeak, SeriesMatchesTheIntegralAndItsSmallDopplerTerm) {
    for (double fd : {1.0, 5.0, 50.0, 100.0, 200.0}) {
        for (double t : {896.0, 600.0, 1000.0}) {
            const double leak = dopplerLeakPower(fd, t);
            // 1 - P_own loses the digits of P_own: the quadrature is good to
            // about 1e-15 absolute.
            EXPECT_NEAR(leak, leakByQuadrature(fd, t), 1e-12) << fd << " Hz, " << t << " µs";
            // L = a^2/24 - a^4/960 + ..., an alternating series of falling terms.
            const double a = 2.0 * std::numbers::pi * fd * t * 1e-6;
            EXPECT_LE(leak, a * a / 24.0);
            EXPECT_GE(leak, a * a / 24.0 - std::pow(a, 4) / 960.0);
        }
    }
    // The figure of the link at 100 Hz against its 1.1 kHz spacing: about 19 dB.
    EXPECT_NEAR(dopplerLeakSirDb(100.0, 896.0), 19.0, 0.5);
    EXPECT_TRUE(std::isinf(dopplerLeakSirDb(0.0, 896.0)));
}

// One symbol, carrier 3 alone, eight holds of 112 µs through one fading path
// whose gain moves every µs; the receiver averages each hold and runs the
// 8-point FFT. By Parseval the eight bins hold (1/8) sum |mean of hold m|^2,
// whose expectation is 1 - L(112 µs) (the gain also moves inside a hold), and
// bin 3 holds |mean over the symbol|^2, expectation 1 - L(896 µs). So the
// other seven bins expect L(896) - L(112), the helper's leak less the part
// that stays inside the holds (1.6 % of it). The mean over R realisations is
// within 5 standard errors (from the sample's own spread) of it.
TEST(DopplerLeak, MatchesASimulatedSymbolThroughAFadingPath) {
    constexpr int kR = 10000;
    constexpr int kHold = 112;
    constexpr int kUseful = 8 * kHold;
    for (double fd : {50.0, 100.0, 200.0}) {
        double sum = 0.0, squares = 0.0;
        std::vector<std::complex<double>> gains(kUseful);
        for (int r = 0; r < kR; ++r) {
            NormalGenerator draws(41, r);
            const RayleighPath path(1.0, fd, draws);
            path.gainsFrom(1.0e4 * r + 28.0, gains);
            std::array<ComplexPoint, 8> holds{}, bins{};
            for (int m = 0; m < 8; ++m) {
                std::complex<double> mean;
                for (int i = 0; i < kHold; ++i)
                    mean += gains[m * kHold + i];
                mean /= static_cast<double>(kHold);
                const std::complex<double> sent =
                    std::polar(1.0, 2.0 * std::numbers::pi * 3 * m / 8);
                const std::complex<double> received = mean * sent;
                holds[m] = {received.real(), received.imag()};
            }
            Fft(8, holds.data(), bins.data());
            double leak = 0.0;
            for (int k = 0; k < 8; ++k) {
                if (k != 3) leak += (bins[k].re * bins[k].re + bins[k].im * bins[k].im) / 64.0;
            }
            sum += leak;
            squares += leak * leak;
        }
        const double mean = sum / kR;
        const double standardError = std::sqrt((squares / kR - mean * mean) / kR);
        const double expected = dopplerLeakPower(fd, kUseful) - dopplerLeakPower(fd, kHold);
        EXPECT_NEAR(mean, expected, 5.0 * standardError) << fd << " Hz";
    }
}

} // namespace
} // namespace cofdm
