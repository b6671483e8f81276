#pragma once

// The sweep's points as CSV, one line per point, '.' as decimal separator
// whatever the locale: `snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings`.
// snr_db is Es/N0, ber_theory the exact rate in noise alone at that Es/N0,
// settings the point as cofdm-ber options.

#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {

std::string berCsvHeader();                              // with its newline
std::string berCsvLine(const BerPoint& point);           // with its newline
std::string berCsv(const std::vector<BerPoint>& points); // header and lines

} // namespace cofdm
