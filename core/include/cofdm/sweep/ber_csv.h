#pragma once

// The sweep's points as CSV, one line per point, '.' as decimal separator
// whatever the locale:
// `snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber`.
// snr_db is Es/N0; ber_theory the exact uncoded rate of the constellation in
// noise alone at the point's Eb/N0 (at its Es/N0 without a code); settings
// the point as cofdm-ber options; raw_ber the rate before decoding (ber
// itself without a code). With a code bits, errors, ber and the interval
// count information bits.

#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {

std::string berCsvHeader();                              // with its newline
std::string berCsvLine(const BerPoint& point);           // with its newline
std::string berCsv(const std::vector<BerPoint>& points); // header and lines

} // namespace cofdm
