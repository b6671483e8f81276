// Arbitrary knob positions (clamped as the knob widget clamps them, NaN landing
// on the minimum) through a few ticks, mixed with source switches and carrier
// toggles. Checks the trace lengths and wrap, the rates and frequencies, the
// bars, and every spectrum point against the plain formula.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cofdm/simulator.h"
#include "cofdm/spectrum_sum.h"
#include "cofdm/truncate.h"
#include "fuzz_check.h"
#include "panel_record.h"

namespace {

// The knob's own clamp: max(min, min(max, v)) written with its comparisons,
// so that NaN comes out as the minimum.
double KnobClamp(double value, double low, double high) {
    const double upper = high < value ? high : value;
    return low < upper ? upper : low;
}

double KnobPosition(FuzzedDataProvider& input, double low, double high, double start) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: // any bit pattern: NaN, infinities, denormals, huge
        return KnobClamp(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()), low, high);
    case 1:
        return input.ConsumeFloatingPointInRange(low, high);
    default: { // arrow-key steps of 0.1 from the start position, as the operator makes them
        double position = start;
        const int steps = input.ConsumeIntegralInRange(-4000, 4000);
        for (int i = 0; i < std::abs(steps); ++i) {
            position = KnobClamp(position + (steps > 0 ? 0.1 : -0.1), low, high);
        }
        return position;
    }
    }
}

void CheckSpectrum(const cofdm::Frame& frame, const cofdm::SimulatorState& state, double period) {
    const std::vector<double>& points = frame.spectrum;
    FUZZ_REQUIRE(points.size() == static_cast<std::size_t>(cofdm::kSpectrumPointCount));
    const cofdm::CarrierValues magnitudes = cofdm::CarrierMagnitudes(state.constellation);
    std::vector<double> plain(cofdm::kSpectrumPointCount);
    cofdm::ComputeSpectrumReference(magnitudes, state.carrierWeights, period,
                                    cofdm::SpectrumSpan(plain.data(), cofdm::kSpectrumPointCount));
    for (std::size_t i = 0; i < points.size(); ++i) {
        FUZZ_REQUIRE(std::isfinite(points[i]));
        FUZZ_REQUIRE(std::fabs(points[i] - plain[i]) <= 1e-12);
    }
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        FUZZ_REQUIRE(frame.barLevels[k] == cofdm::TruncToInt32(magnitudes[k] * 100));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    cofdm::testing::PanelRecord panel;
    panel.keepPoints = false;
    cofdm::TickInputs inputs;
    cofdm::Simulator simulator;

    const int ticks = input.ConsumeIntegralInRange(1, 4);
    for (int tick = 0; tick < ticks; ++tick) {
        const double ts = KnobPosition(input, 600.0, 1000.0, 896.0);
        const double tg = KnobPosition(input, 20.0, 30.0, 28.0);
        inputs.ts = ts;
        inputs.tg = tg;
        inputs.sourceChoice = input.ConsumeBool() ? 1 : 0;
        const auto toggles = input.ConsumeIntegral<std::uint8_t>();
        for (int k = 0; k < cofdm::kCarrierCount; ++k) {
            if (toggles & (1u << k)) simulator.ToggleCarrier(k);
        }
        // Jump the trace ahead with a run of ticks now and then, so the wrap is
        // reached with many different lengths. Those ticks run with every
        // carrier switched off, which spares their spectrum sums.
        const int skip = input.ConsumeIntegralInRange(0, 60);
        if (skip > 0) {
            const cofdm::CarrierValues weights = simulator.State().carrierWeights;
            for (int k = 0; k < cofdm::kCarrierCount; ++k) {
                if (weights[k] != 0.0) simulator.ToggleCarrier(k);
            }
            for (int i = 0; i < skip; ++i)
                panel.Take(simulator.calculsequence(inputs));
            for (int k = 0; k < cofdm::kCarrierCount; ++k) {
                if (weights[k] != 0.0) simulator.ToggleCarrier(k);
            }
        }

        const int before = simulator.State().traceX;
        const long long addsBefore = panel.tracePointsTotal;
        const int clearsBefore = panel.traceClears;
        panel.Take(simulator.calculsequence(inputs));
        const cofdm::SimulatorState& state = simulator.State();

        const int held = cofdm::TruncToInt32(ts) / 8 + 1;
        const int appended = 8 * (held + cofdm::TruncToInt32(tg) + 1);
        const bool wraps = before + appended > 50000;
        FUZZ_REQUIRE(state.samplesPerOutput == held - 1);
        FUZZ_REQUIRE(panel.tracePointsTotal - addsBefore == appended);
        FUZZ_REQUIRE((panel.traceClears != clearsBefore) == wraps);
        FUZZ_REQUIRE(panel.last.traceWraps == wraps);
        FUZZ_REQUIRE(state.traceX == (wraps ? 0 : before + appended));
        FUZZ_REQUIRE(panel.traceBreaks == 0);

        const double period = ts + tg;
        FUZZ_REQUIRE(state.symbolRate == 1000000 / period);
        FUZZ_REQUIRE(panel.last.carrierBitRate == state.symbolRate * 4);
        for (int k = 0; k < cofdm::kCarrierCount; ++k) {
            FUZZ_REQUIRE(panel.last.carrierFrequencies[k] ==
                         cofdm::TruncToInt32((k + 1) / (period * 1e-6)));
        }
        CheckSpectrum(panel.last, state, period);
    }
    return 0;
}
