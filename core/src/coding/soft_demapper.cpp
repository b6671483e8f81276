#include "cofdm/coding/soft_demapper.h"

#include <algorithm>
#include <limits>

namespace cofdm::coding {

std::array<float, 4> demapMaxLog(const Constellation& constellation, ComplexPoint equalised,
                                 double weight) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The sixteen squared distances first, then for each bit the smallest
    // among the labels with that bit at 0 and at 1. Written with constant
    // bounds and std::min so that the compiler unrolls it without a branch:
    // which label wins is data-dependent and would be mispredicted, and the
    // demapper is the coded sweep's largest cost after that (BM_CodedSweepPoint).
    double d2[16];
    for (int label = 0; label < 16; ++label) {
        const ComplexPoint x = constellation.point(label);
        const double dRe = equalised.re - x.re;
        const double dIm = equalised.im - x.im;
        d2[label] = dRe * dRe + dIm * dIm;
    }
    double nearest[4][2];
    for (int bit = 0; bit < 4; ++bit) {
        double zero = kInf;
        double one = kInf;
        for (int label = 0; label < 16; ++label) {
            if ((label >> (3 - bit)) & 1)
                one = std::min(one, d2[label]);
            else
                zero = std::min(zero, d2[label]);
        }
        nearest[bit][0] = zero;
        nearest[bit][1] = one;
    }
    std::array<float, 4> llr{};
    for (int bit = 0; bit < 4; ++bit)
        llr[static_cast<std::size_t>(bit)] =
            weight == 0.0 ? 0.0f : static_cast<float>(weight * (nearest[bit][1] - nearest[bit][0]));
    return llr;
}

namespace {

// One label's squared distance to every point, kept where it is the nearest
// so far for each of the label's four bit values. The four rows are
// different (one per bit), so nothing aliases and the loop runs in vector
// lanes.
inline void nearestUpdate(const float* __restrict re, const float* __restrict im, float xRe,
                          float xIm, float* __restrict s0, float* __restrict s1,
                          float* __restrict s2, float* __restrict s3, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const float dRe = re[i] - xRe;
        const float dIm = im[i] - xIm;
        const float d2 = dRe * dRe + dIm * dIm;
        s0[i] = s0[i] < d2 ? s0[i] : d2;
        s1[i] = s1[i] < d2 ? s1[i] : d2;
        s2[i] = s2[i] < d2 ? s2[i] : d2;
        s3[i] = s3[i] < d2 ? s3[i] : d2;
    }
}

} // namespace

MaxLogDemapper::MaxLogDemapper(const Constellation& constellation) {
    for (int label = 0; label < 16; ++label) {
        re_[static_cast<std::size_t>(label)] = static_cast<float>(constellation.point(label).re);
        im_[static_cast<std::size_t>(label)] = static_cast<float>(constellation.point(label).im);
    }
}

__attribute__((target_clones("default", "avx2", "arch=x86-64-v4"))) void
MaxLogDemapper::demap(std::span<const ComplexPoint> points, std::span<const float> weights,
                      std::span<float> llrs) {
    const std::size_t n = points.size();
    yRe_.resize(n);
    yIm_.resize(n);
    nearest_.assign(8 * n, std::numeric_limits<float>::infinity());
    float* yRe = yRe_.data();
    float* yIm = yIm_.data();
    for (std::size_t i = 0; i < n; ++i) {
        yRe[i] = static_cast<float>(points[i].re);
        yIm[i] = static_cast<float>(points[i].im);
    }
    for (int label = 0; label < 16; ++label) {
        const float xRe = re_[static_cast<std::size_t>(label)];
        const float xIm = im_[static_cast<std::size_t>(label)];
        float* slot[4];
        for (int bit = 0; bit < 4; ++bit)
            slot[bit] = nearest_.data() + (2 * bit + ((label >> (3 - bit)) & 1)) * n;
        nearestUpdate(yRe, yIm, xRe, xIm, slot[0], slot[1], slot[2], slot[3], n);
    }
    for (int bit = 0; bit < 4; ++bit) {
        const float* zero = nearest_.data() + (2 * bit) * n;
        const float* one = zero + n;
        for (std::size_t i = 0; i < n; ++i)
            llrs[4 * i + static_cast<std::size_t>(bit)] = weights[i] * (one[i] - zero[i]);
    }
}

} // namespace cofdm::coding
