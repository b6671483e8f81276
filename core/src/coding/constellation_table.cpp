/*
 * Provides two 16-point constellation tables indexed by 4-bit label, each built once on first use
 * and held in a function-local static. One table is read from the transmitter's pattern point for
 * each label; the other is a Gray-coded 16-QAM.
 */
#include "cofdm/coding/constellation_table.h"

#include <cmath>

#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm::coding {

namespace {

ConstellationTable readPanel() {
    ConstellationTable table;
    for (int label = 0; label < 16; ++label)
        table.points[static_cast<std::size_t>(label)] =
            PatternPoint(NibbleToBitString(label)).value_or(ComplexPoint{});
    return table;
}

// Levels in units of 1/sqrt(10), the unit of a mean energy of 1.
struct GrayEntry {
    int label;
    int re;
    int im;
};

// The high two label bits pick the real level and the low two the imaginary one. Each pair runs
// 00, 01, 11, 10 for -3, -1, 1, 3, so neighbouring points differ in one bit. Per-axis mean square
// 5 makes the mean energy 10 units, i.e. 1.
constexpr GrayEntry kGray[16] = {
    {0b0000, -3, -3}, {0b0001, -3, -1}, {0b0011, -3, 1}, {0b0010, -3, 3},
    {0b0100, -1, -3}, {0b0101, -1, -1}, {0b0111, -1, 1}, {0b0110, -1, 3},
    {0b1100, 1, -3},  {0b1101, 1, -1},  {0b1111, 1, 1},  {0b1110, 1, 3},
    {0b1000, 3, -3},  {0b1001, 3, -1},  {0b1011, 3, 1},  {0b1010, 3, 3},
};

ConstellationTable readGray() {
    const double unit = 1.0 / std::sqrt(10.0);
    ConstellationTable table;
    for (const GrayEntry& e : kGray)
        table.points[static_cast<std::size_t>(e.label)] = {e.re * unit, e.im * unit};
    return table;
}

} // namespace

const ConstellationTable& panelConstellation() {
    static const ConstellationTable table = readPanel();
    return table;
}

const ConstellationTable& gray16QamConstellation() {
    static const ConstellationTable table = readGray();
    return table;
}

} // namespace cofdm::coding
