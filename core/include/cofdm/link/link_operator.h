#pragma once

// The channel and the receiver without noise, as the linear map they are on
// the carriers' points: what carrier k receives from symbol n is
//   sum over j of current[k][j] x_n[j] + previous[k][j] x_(n-1)[j]
// (the echo is at most 100 µs, shorter than any symbol, so it reaches back one
// symbol at most), normalisation and equalisation included. The noise, white
// at the FFT output, reaches carrier k scaled by noiseScale[k] (what the
// equaliser does to it). Carriers off send nothing and are not counted.

#include <array>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

struct LinkOperator {
    using Matrix = std::array<std::array<ComplexPoint, kCarrierCount>, kCarrierCount>;

    Matrix current{};
    Matrix previous{};
    std::array<double, kCarrierCount> noiseScale{};
    CarrierMask carriersOn = kAllCarriersOn;
    bool isIdentity = false; // clean channel: each carrier gets its own point back

    static LinkOperator identity();
};

} // namespace cofdm
