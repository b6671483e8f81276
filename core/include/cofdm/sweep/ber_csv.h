#pragma once

// The sweep's points as CSV: `snr_db;bits;errors;ber;ber_theory`, one line
// per point, '.' as decimal separator whatever the locale.

#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {

std::string berCsvHeader();             // with its newline
std::string berCsvLine(const BerPoint& point);  // with its newline
std::string berCsv(const std::vector<BerPoint>& points);  // header and lines

} // namespace cofdm
