// Arbitrary bytes typed into the eight selectors, read by constant-mode ticks.
// A text naming no pattern must leave its carrier's point alone and still reach
// the frame unchanged, judged as naming no pattern; nothing may crash or read
// out of bounds.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

#include "cofdm/simulator.h"
#include "cofdm/spectrum_sum.h"
#include "cofdm/transmitter/symbol_mapper.h"
#include "fuzz_check.h"
#include "patterns.h"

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
    cofdm::Simulator simulator;
    cofdm::TickInputs inputs;
    inputs.sourceChoice = 1;
    // The spectrum sums do not depend on the texts and are fuzzed elsewhere;
    // with every carrier switched off the ticks skip them and run far quicker.
    for (int k = 0; k < kCarrierCount; ++k)
        simulator.ToggleCarrier(k);

    // First a tick on the primed selectors, then one on patterns taken from the
    // input, so the carriers start from varied points.
    simulator.calculsequence(inputs);
    for (std::string& text : inputs.selectorTexts)
        text = cofdm::testing::kPatternList[input.ConsumeIntegralInRange(0, 15)];
    simulator.calculsequence(inputs);
    const std::array<ComplexPoint, kCarrierCount> before = simulator.State().constellation;

    std::array<std::string, kCarrierCount> texts;
    for (int k = 0; k < kCarrierCount; ++k) {
        texts[k] = k + 1 < kCarrierCount ? input.ConsumeRandomLengthString(20000)
                                         : input.ConsumeRemainingBytesAsString();
        inputs.selectorTexts[k] = texts[k];
    }
    const cofdm::Frame frame = simulator.calculsequence(inputs);

    const cofdm::SimulatorState& state = simulator.State();
    for (int k = 0; k < kCarrierCount; ++k) {
        FUZZ_REQUIRE(state.bitStrings[k] == texts[k]);
        FUZZ_REQUIRE(frame.bitStrings[k] == texts[k]);
        const auto pattern = cofdm::PatternPoint(texts[k]);
        FUZZ_REQUIRE(pattern.has_value() == IsPattern(texts[k]));
        FUZZ_REQUIRE(frame.verdicts[k].namesPattern == IsPattern(texts[k]));
        FUZZ_REQUIRE(frame.verdicts[k].onlyBits ==
                     (texts[k].find_first_not_of("01") == std::string::npos));
        const ComplexPoint expected = pattern ? *pattern : before[k];
        FUZZ_REQUIRE(state.constellation[k].re == expected.re);
        FUZZ_REQUIRE(state.constellation[k].im == expected.im);
        FUZZ_REQUIRE(frame.constellation[k].re == expected.re);
        FUZZ_REQUIRE(frame.constellation[k].im == expected.im);
    }
    FUZZ_REQUIRE(frame.spectrum.size() == static_cast<std::size_t>(cofdm::kSpectrumPointCount));
    return 0;
}
