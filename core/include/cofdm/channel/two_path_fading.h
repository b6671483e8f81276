#pragma once

// The moving two-path channel's gains: a direct path of mean power 1 and an
// echo of mean power g^2, independent Rayleigh processes with the same
// maximum Doppler frequency. The line carries
//
//     r(t) = h_direct(t) s(t) + h_echo(t) s(t - d) + n(t),
//
// both gains taken at the time t the sample arrives, one value per µs, so the
// gain also moves inside a symbol.
//
// One realisation per (seed, stream): a sweep block passes its own stream and
// draws its own channel. The draws come from the project's normal generator
// under a seed of their own (seed ^ kFadingSeedMix), so a block's channel is
// never drawn from the same sequence as its noise (NormalGenerator(seed, stream)).

#include <complex>
#include <cstdint>
#include <span>

#include "cofdm/channel/rayleigh_path.h"

namespace cofdm {

inline constexpr std::uint64_t kFadingSeedMix = 0x6A09E667F3BCC909ULL;

struct PathGains {
    std::complex<double> direct;
    std::complex<double> echo;
};

class TwoPathFading {
public:
    // echoGain g >= 0 (the echo's mean power is g^2), echoDelayUs d in µs.
    TwoPathFading(std::uint64_t seed, std::uint64_t stream, double echoGain, int echoDelayUs,
                  double dopplerHz);

    PathGains gainsAt(double tUs) const;

    // The gains of the run of consecutive µs startUs, startUs + 1, ...; the
    // two spans have the same length.
    void gainsFrom(double startUs, std::span<std::complex<double>> direct,
                   std::span<std::complex<double>> echo) const;

    int echoDelayUs() const { return echoDelayUs_; }
    const RayleighPath& directPath() const { return direct_; }
    const RayleighPath& echoPath() const { return echo_; }

private:
    TwoPathFading(NormalGenerator&& draws, double echoGain, int echoDelayUs, double dopplerHz);

    int echoDelayUs_;
    RayleighPath direct_;
    RayleighPath echo_;
};

} // namespace cofdm
