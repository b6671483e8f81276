/*
 * Formats BER sweep results as semicolon-separated text: a header line, then one line per point,
 * with rates in six-digit scientific notation and the dB values in shortestText form.
 */
#include "cofdm/sweep/ber_csv.h"

#include "sweep/number_text.h"

#include <charconv>

namespace cofdm {

namespace {

std::string scientific(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    return {buffer, result.ptr};
}

} // namespace

std::string berCsvHeader() {
    return "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber\n";
}

std::string berCsvLine(const BerPoint& point) {
    // Field order must match berCsvHeader; point.settings is written verbatim, so a semicolon
    // inside it adds a column.
    return shortestText(point.snrDb) + ';' + std::to_string(point.bits) + ';' +
           std::to_string(point.errors) + ';' + scientific(point.ber) + ';' +
           scientific(point.berTheory) + ';' + scientific(point.berLow) + ';' +
           scientific(point.berHigh) + ';' + shortestText(point.ebN0Db) + ';' + point.settings +
           ';' + scientific(point.rawBer) + '\n';
}

std::string berCsv(const std::vector<BerPoint>& points) {
    std::string text = berCsvHeader();
    for (const BerPoint& point : points)
        text += berCsvLine(point);
    return text;
}

} // namespace cofdm
