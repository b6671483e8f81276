#include "cofdm/channel/rayleigh_path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace cofdm {

namespace {

constexpr int kN = RayleighPath::kSinusoids;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The two halves of Veltkamp's split: a = high + low, each with at most 26
// significant bits, so their products are exact.
void split(double a, double& high, double& low) {
    const double scaled = 134217729.0 * a; // 2^27 + 1
    high = scaled - (scaled - a);
    low = a - high;
}

// f t - round(f t): the fraction of a turn the line has made at time t.
// Dekker's product gives f t = p + e exactly, and p - round(p) is exact, so
// the phase keeps its full precision however late t is (a plain f * t would
// lose 1e-10 of a turn at t = 1e9 µs).
double turnFraction(double f, double t) {
    const double p = f * t;
    double fh, fl, th, tl;
    split(f, fh, fl);
    split(t, th, tl);
    const double e = ((fh * th - p) + fh * tl + fl * th) + fl * tl;
    return (p - std::nearbyint(p)) + e;
}

// Unit words to a double in [0, 1) with 53 bits.
double unitInterval(std::uint64_t word) {
    return static_cast<double>(word >> 11) * 0x1p-53;
}

} // namespace

RayleighPath::RayleighPath(double meanPower, double dopplerHz, NormalGenerator& draws)
    : meanPower_(meanPower > 0.0 ? meanPower : 0.0),
      dopplerHz_(dopplerHz > 0.0 ? std::min(dopplerHz, kMaxDopplerHz) : 0.0) {
    std::array<std::uint64_t, 2 * kN> words{};
    draws.fillWords(words.data(), 2 * kN);
    std::array<double, 2 * kN> normals{};
    draws.fillNormals(normals.data(), 2 * kN);
    // fillNormals gives unit-variance reals: a CN(0, 1) weight has 1/2 on each axis.
    const double scale = std::sqrt(meanPower_ / kN / 2.0);
    for (int n = 0; n < kN; ++n) {
        const double angle = kTwoPi * (n + unitInterval(words[n])) / kN;
        cyclesPerUs_[n] = dopplerHz_ * 1e-6 * std::cos(angle);
        weightRe_[n] = scale * normals[2 * n];
        weightIm_[n] = scale * normals[2 * n + 1];
        radiansPerUs_[n] = kTwoPi * cyclesPerUs_[n];
        const double turn = kTwoPi * turnFraction(cyclesPerUs_[n], kChunkUs);
        chunkTurnRe_[n] = std::cos(turn);
        chunkTurnIm_[n] = std::sin(turn);
    }
}

void RayleighPath::turnedWeights(double tUs, Lines& re, Lines& im) const {
    for (int n = 0; n < kN; ++n) {
        const double phase = kTwoPi * turnFraction(cyclesPerUs_[n], tUs);
        const double c = std::cos(phase);
        const double s = std::sin(phase);
        re[n] = weightRe_[n] * c - weightIm_[n] * s;
        im[n] = weightRe_[n] * s + weightIm_[n] * c;
    }
}

std::complex<double> RayleighPath::gainAt(double tUs) const {
    Lines re, im;
    turnedWeights(tUs, re, im);
    double sumRe = 0.0, sumIm = 0.0;
    for (int n = 0; n < kN; ++n) {
        sumRe += re[n];
        sumIm += im[n];
    }
    return {sumRe, sumIm};
}

// A run of consecutive µs comes from a Taylor polynomial of h about the centre
// of each chunk of kChunkUs µs: h(c + s) = sum_k a_k s^k with
// a_k = sum_n b_n (2 pi i f_n)^k / k!, b_n the weights turned to time c. Per µs
// that is kDegree complex-by-real steps instead of 32 sines and cosines.
//
// Accuracy, for a mean power of 1, with S = sum |w_n| (about 5, its mean being
// 32 sqrt(pi / 4) / sqrt(32)): |2 pi f_n s| <= x = 2 pi 200e-6 31.5 = 0.0396,
// so the series cut after s^7 leaves at most x^8 / 8! S = 1.5e-16 S. The b_n
// move from one chunk centre to the next by a rotation (relative error a few
// 1e-16 a step) and are recomputed exactly every kChunksPerAnchor chunks: at
// most 16 x 3e-16 S of drift. Horner's rounding adds a few 1e-16 S. All told
// about 5e-15 S, below 1e-13 (2.8e-15 measured over 600000 µs at 200 Hz).
void RayleighPath::gainsFrom(double startUs, std::span<std::complex<double>> out) const {
    constexpr int kDegree = 7;
    constexpr int kChunksPerAnchor = 16;
    constexpr double kHalfChunk = (kChunkUs - 1) / 2.0;
    constexpr std::array<double, kDegree + 2> kInverses{
        0.0, 1.0, 1.0 / 2.0, 1.0 / 3.0, 1.0 / 4.0, 1.0 / 5.0, 1.0 / 6.0, 1.0 / 7.0, 1.0 / 8.0};
    const int count = static_cast<int>(out.size());
    if (dopplerHz_ == 0.0) {
        std::fill(out.begin(), out.end(), gainAt(startUs));
        return;
    }
    Lines bRe, bIm;
    for (int chunk = 0, first = 0; first < count; ++chunk, first += kChunkUs) {
        if (chunk % kChunksPerAnchor == 0) {
            turnedWeights(startUs + first + kHalfChunk, bRe, bIm);
        } else {
            for (int n = 0; n < kN; ++n) {
                const double re = bRe[n] * chunkTurnRe_[n] - bIm[n] * chunkTurnIm_[n];
                bIm[n] = bRe[n] * chunkTurnIm_[n] + bIm[n] * chunkTurnRe_[n];
                bRe[n] = re;
            }
        }
        // Line by line, so that the sums over the lines are independent chains.
        std::array<double, kDegree + 1> aRe{}, aIm{};
        for (int n = 0; n < kN; ++n) {
            double pRe = bRe[n], pIm = bIm[n]; // b_n (i omega_n)^k / k!
            for (int k = 0; k <= kDegree; ++k) {
                aRe[k] += pRe;
                aIm[k] += pIm;
                const double factor = radiansPerUs_[n] * kInverses[k + 1];
                const double re = -pIm * factor;
                pIm = pRe * factor;
                pRe = re;
            }
        }
        const int length = std::min(kChunkUs, count - first);
        for (int j = 0; j < length; ++j) {
            const double s = j - kHalfChunk;
            double re = aRe[kDegree], im = aIm[kDegree];
            for (int k = kDegree - 1; k >= 0; --k) {
                re = re * s + aRe[k];
                im = im * s + aIm[k];
            }
            out[first + j] = {re, im};
        }
    }
}

} // namespace cofdm
