// Arbitrary bytes typed into the eight selectors, read by constant-mode ticks.
// A text naming no pattern must leave its carrier's point alone and still reach
// the carrier's bit readout unchanged; nothing may crash or read out of bounds.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

#include "cofdm/simulator.h"
#include "cofdm/spectrum_sum.h"
#include "cofdm/symbol_mapper.h"
#include "fake_panel.h"
#include "fuzz_check.h"

using cofdm::ComplexPoint;
using cofdm::kCarrierCount;

namespace {

bool IsPattern(const std::string& text) {
    if (text.size() != 4) return false;
    for (char c : text) {
        if (c != '0' && c != '1') return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    cofdm::testing::FakePanel panel;
    panel.log.recording = false;
    panel.spectrum.keepPoints = false;
    panel.timeTrace.keepPoints = false;
    cofdm::Simulator simulator(panel.Controls());
    panel.source.index = 1;
    // The spectrum sums do not depend on the texts and are fuzzed elsewhere;
    // with every carrier switched off the ticks skip them and run far quicker.
    for (int k = 0; k < kCarrierCount; ++k)
        simulator.ToggleCarrier(k);

    // First a tick on the primed selectors, then one on patterns taken from the
    // input, so the carriers start from varied points.
    simulator.calculsequence();
    for (auto& selector : panel.selectors) {
        selector->text = cofdm::testing::kPatternList[input.ConsumeIntegralInRange(0, 15)];
    }
    simulator.calculsequence();
    const std::array<ComplexPoint, kCarrierCount> before = simulator.State().constellation;

    std::array<std::string, kCarrierCount> texts;
    for (int k = 0; k < kCarrierCount; ++k) {
        texts[k] = k + 1 < kCarrierCount ? input.ConsumeRandomLengthString(20000)
                                         : input.ConsumeRemainingBytesAsString();
        panel.selectors[k]->text = texts[k];
    }
    simulator.calculsequence();

    const cofdm::SimulatorState& state = simulator.State();
    for (int k = 0; k < kCarrierCount; ++k) {
        FUZZ_REQUIRE(state.bitStrings[k] == texts[k]);
        FUZZ_REQUIRE(panel.bitReadouts[k]->lastText == texts[k]);
        const auto pattern = cofdm::PatternPoint(texts[k]);
        FUZZ_REQUIRE(pattern.has_value() == IsPattern(texts[k]));
        const ComplexPoint expected = pattern ? *pattern : before[k];
        FUZZ_REQUIRE(state.constellation[k].re == expected.re);
        FUZZ_REQUIRE(state.constellation[k].im == expected.im);
        FUZZ_REQUIRE(panel.realReadouts[k]->value == expected.re);
        FUZZ_REQUIRE(panel.imaginaryReadouts[k]->value == expected.im);
    }
    FUZZ_REQUIRE(panel.spectrum.pointsSinceClear == cofdm::kSpectrumPointCount);
    return 0;
}
