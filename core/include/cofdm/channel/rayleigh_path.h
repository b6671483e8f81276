#pragma once

// The complex gain of one path of a mobile channel: a circular complex
// Gaussian process of mean power Omega with the classic (Jakes/Clarke)
// Doppler spectrum of maximum frequency fD, whose value at any simulation
// time is computed directly, so it never depends on the order of the calls.
//
// Model: a sum of N = kSinusoids cisoids with random angles of arrival and
// complex Gaussian weights,
//
//     h(t) = sqrt(Omega / N) sum_n c_n exp(2 pi i fD cos(alpha_n) t),
//
// c_n independent CN(0, 1) (a Rayleigh amplitude and a uniform phase), and
// alpha_n uniform in the n-th of N equal sectors of the circle (one random
// angle per sector, as in the stratified sum-of-sinusoids models, so that
// every realisation spreads its lines over the whole Doppler band).
//
// Why Gaussian weights rather than equal amplitudes: given the angles, h(t)
// at any one time is a sum of independent CN(0, Omega / N) values, hence
// exactly CN(0, Omega): the envelope is exactly Rayleigh for any N, and
// anything that depends on one instant (an uncoded error rate averaged over
// realisations) has exactly its flat-fading expectation. Each alpha_n is
// uniform on its sector, so E[h(t + tau) h*(t)] = Omega (1 / 2 pi) integral
// of exp(2 pi i fD cos(a) tau) da = Omega J0(2 pi fD tau) exactly: the
// averaged autocorrelation and every second-order figure (leak between
// carriers, interpolation error) are exact as well. N only shapes how one
// realisation moves in time; with N = 32 the lines are 11.25 degrees of
// arrival angle apart, and the time-averaged power of one realisation,
// (Omega / N) sum |c_n|^2, has a relative spread of 1 / sqrt(N) = 18 %
// (0.7 dB) around Omega, which the average over blocks removes.
//
// fD = 0 makes every cisoid constant: a static random channel, h = sqrt(Omega
// / N) sum c_n, exactly CN(0, Omega).

#include <array>
#include <complex>
#include <span>

#include "cofdm/normal_generator.h"

namespace cofdm {

inline constexpr double kMaxDopplerHz = 200.0;

class RayleighPath {
public:
    static constexpr int kSinusoids = 32;

    // Draws the realisation from `draws`: 2 N words for the angles, then 2 N
    // normals for the weights. dopplerHz is brought into 0 .. kMaxDopplerHz
    // and a negative meanPower to 0, NaN to 0 for both.
    RayleighPath(double meanPower, double dopplerHz, NormalGenerator& draws);

    // h(tUs), tUs in µs of simulation time, any value (the phases are
    // reduced exactly, so a late start loses no accuracy).
    std::complex<double> gainAt(double tUs) const;

    // out[i] = gainAt(startUs + i): the same values within 1e-12 (the mean
    // power being 1), at a fraction of the cost (see gainsFrom's comment in
    // the source).
    void gainsFrom(double startUs, std::span<std::complex<double>> out) const;

    double meanPower() const { return meanPower_; }
    double dopplerHz() const { return dopplerHz_; }

private:
    static constexpr int kChunkUs = 64;
    using Lines = std::array<double, kSinusoids>;

    // The weights turned to time tUs: b_n = w_n exp(2 pi i f_n t).
    void turnedWeights(double tUs, Lines& re, Lines& im) const;

    double meanPower_ = 0.0;
    double dopplerHz_ = 0.0;
    Lines cyclesPerUs_{}; // f_n = fD cos(alpha_n) 1e-6
    Lines weightRe_{};    // w_n = sqrt(Omega / N) c_n
    Lines weightIm_{};
    // For gainsFrom: 2 pi f_n, and exp(2 pi i f_n kChunkUs), the turn of a
    // weight from one chunk's centre to the next.
    Lines radiansPerUs_{};
    Lines chunkTurnRe_{};
    Lines chunkTurnIm_{};
};

} // namespace cofdm
