/*
 * Builds the sweep's SNR axis on a grid of kSnrUnitsPerDb steps per dB, converts an axis value to
 * Es/N0 or Eb/N0, and derives each point's random stream key from the seed and the same rounded
 * SNR. Because points and keys use one rounding, a point read back from text gets the same key.
 */
#include "cofdm/sweep/ber_sweep_settings.h"

#include <cmath>

#include "cofdm/link/eb_n0.h"

namespace cofdm {

namespace {

std::int64_t snrInThousandths(double snrDb) {
    return std::llround(snrDb * kSnrUnitsPerDb);
}

} // namespace

std::vector<double> sweepSnrPoints(double minDb, double maxDb, double stepDb) {
    std::vector<double> points;
    // A zero, negative or NaN step, or a NaN or reversed range, gives an empty axis.
    if (!(stepDb > 0.0) || !(minDb <= maxDb)) return points;
    // A small allowance so that 0:1:0.1 ends on 1 despite rounding of 0.1.
    const auto count = static_cast<std::int64_t>(std::floor((maxDb - minDb) / stepDb + 1e-9)) + 1;
    points.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double snrDb = minDb + static_cast<double>(i) * stepDb;
        // Rounding to the grid stops drift: with step 0.1, i = 3 gives 0.30000000000000004 before
        // rounding and 0.3 after.
        points.push_back(static_cast<double>(snrInThousandths(snrDb)) / kSnrUnitsPerDb);
    }
    return points;
}

double BerSweepSettings::esN0Of(double axisDb) const {
    // On an Eb/N0 axis, Es/N0 is the axis value less the link's Eb/N0-over-Es/N0 ratio in dB.
    return axis == SweepAxis::EsN0 ? axisDb : axisDb - ebN0OverEsN0Db(link, timing());
}

double BerSweepSettings::ebN0Of(double axisDb) const {
    return axis == SweepAxis::EbN0 ? axisDb : axisDb + ebN0OverEsN0Db(link, timing());
}

// Two axis values that round to the same thousandth share a key and so the same streams.
std::uint64_t pointStreamKey(std::uint64_t seed, double axisDb) {
    // splitmix64's finaliser over the seed and the SNR in thousandths of a dB.
    std::uint64_t z =
        seed * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(snrInThousandths(axisDb));
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace cofdm
