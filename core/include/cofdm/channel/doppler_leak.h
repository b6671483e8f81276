#pragma once

// How much of a carrier's power the Doppler spread alone moves onto the other
// carriers of an OFDM symbol (the inter-carrier interference of a channel
// that moves during the symbol), for the classic (Jakes) Doppler spectrum.
//
// The receiver's FFT keeps, on the carrier's own bin, the gain averaged over
// the useful part of the symbol, (1/T) integral of h(t) dt, whose mean power is
//
//     P_own = (1/T^2) double integral of J0(2 pi fD (t - s)) dt ds
//           = 2 integral over 0..1 of (1 - x) J0(a x) dx,   a = 2 pi fD T,
//
// and the rest of the mean power 1 goes to the other bins (Parseval), so the
// leak is L = 1 - P_own and SIR = P_own / L for a carrier among equally loaded
// ones. With J0(z) = sum_k (-1)^k (z^2 / 4)^k / (k!)^2 and 2 integral of
// (1 - x) x^(2k) = 2 / ((2k + 1)(2k + 2)), term by term
//
//     L = sum_{k >= 1} (-1)^(k+1) (a^2 / 4)^k / (k!)^2 * 2 / ((2k + 1)(2k + 2))
//       = a^2 / 24 - a^4 / 960 + ...,
//
// whose first term is (pi fD T)^2 / 6. To that order the leak is (2 pi T)^2 / 12
// times the mean square Doppler shift, which is fD^2 / 2 for Jakes' spectrum
// (the mean of cos^2 over the angles of arrival); with all the power at +-fD it
// becomes the general bound (2 pi fD T)^2 / 12 of Li and Cimini (IEEE Trans.
// Commun., 2001). At fD = 100 Hz, T = 896 µs: L = 0.01310, SIR = 18.8 dB.

namespace cofdm {

// L, the fraction of a carrier's mean power leaked to the other carriers;
// usefulUs is T in µs.
double dopplerLeakPower(double dopplerHz, double usefulUs);

// 10 log10((1 - L) / L); infinite at fD = 0.
double dopplerLeakSirDb(double dopplerHz, double usefulUs);

} // namespace cofdm
