#include "cofdm/fft.h"

#include <cmath>
#include <cstddef>
#include <new>

namespace cofdm {

namespace {

// 2 pi to the full precision of long double, so that the twiddle angles carry
// no error beyond the final rounding of their cosine and sine to double.
constexpr long double kTwoPi = 6.283185307179586476925286766559L;

ComplexPoint Add(ComplexPoint a, ComplexPoint b) {
    return {a.re + b.re, a.im + b.im};
}
ComplexPoint Subtract(ComplexPoint a, ComplexPoint b) {
    return {a.re - b.re, a.im - b.im};
}
ComplexPoint Divide(ComplexPoint a, int n) {
    return {a.re / n, a.im / n};
}

} // namespace

void FftRecursive(int n, int offset, int stride, const ComplexPoint* in, ComplexPoint* out,
                  ComplexPoint* work) {
    const int half = n / 2;
    if (n == 2) {
        const ComplexPoint a = in[offset];
        const ComplexPoint b = in[offset + stride];
        out[offset + stride] = Subtract(a, b);
        out[offset] = Add(a, b);
        return;
    }

    FftRecursive(half, offset, 2 * stride, in, work, out);
    FftRecursive(half, offset + stride, 2 * stride, in, work, out);

    for (int i = 0; i < half; ++i) {
        const long double angle = static_cast<long double>(i) * kTwoPi / n;
        const double cw = static_cast<double>(std::cos(angle));
        const double sw = static_cast<double>(std::sin(angle));
        const ComplexPoint even = work[offset + 2 * i * stride];
        const ComplexPoint odd = work[offset + stride + 2 * i * stride];
        const ComplexPoint t{cw * odd.re + sw * odd.im, cw * odd.im - sw * odd.re};
        out[offset + (i + half) * stride] = Subtract(even, t);
        out[offset + i * stride] = Add(even, t);
    }
}

void Fft(int n, const ComplexPoint* in, ComplexPoint* out) {
    // Raw storage: the transform writes every scratch point before reading it,
    // so zero-filling 16 KiB on each call would be wasted work.
    alignas(ComplexPoint) std::byte storage[kFftMaxPoints * sizeof(ComplexPoint)];
    auto* scratch = std::launder(reinterpret_cast<ComplexPoint*>(storage));
    FftRecursive(n, 0, 1, in, out, scratch);
}

void InverseFft(int n, ComplexPoint* out, const ComplexPoint* in) {
    Fft(n, in, out);
    const int half = n / 2;
    out[0] = Divide(out[0], n);
    out[half] = Divide(out[half], n);
    for (int i = 1; i < half; ++i) {
        const ComplexPoint kept = Divide(out[i], n);
        out[i] = Divide(out[n - i], n);
        out[n - i] = kept;
    }
}

} // namespace cofdm
