#pragma once

#include "cofdm/types.h"

namespace cofdm {

// Largest transform the scratch area of Fft can hold.
inline constexpr int kFftMaxPoints = 1024;

// Contract for all three: n is a power of two from 2 to kFftMaxPoints, and
// in, out (and work) are distinct arrays of at least n points. Nothing is checked.

// out[m] = sum over k of in[k] * e^(-2 pi i k m / n), natural order.
void Fft(int n, const ComplexPoint* in, ComplexPoint* out);

// Transforms in[offset + j*stride], j = 0..n-1, into out[offset + m*stride];
// work is scratch for the same positions. Each level swaps out and work.
void FftRecursive(int n, int offset, int stride, const ComplexPoint* in, ComplexPoint* out,
                  ComplexPoint* work);

// out[m] = (1/n) * sum over k of in[k] * e^(+2 pi i k m / n). Output first.
void InverseFft(int n, ComplexPoint* out, const ComplexPoint* in);

} // namespace cofdm
