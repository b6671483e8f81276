#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cofdm/simulator.h"
#include "panel_record.h"
#include "patterns.h"

namespace cofdm::testing {

// A simulator with the panel's start settings as its inputs (knobs at Ts 896
// and Tg 28, random source, selectors showing their opening captions); every
// frame goes into `panel`.
class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() {
        for (int k = 0; k < kCarrierCount; ++k)
            inputs.selectorTexts[k] = "séquence " + std::to_string(k + 1);
    }

    // Runs `count` ticks; a frame that resets the selectors puts them on
    // "0000", as the window does.
    const Frame& Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frame frame = simulator.calculsequence(inputs);
            if (frame.resetSelectors) inputs.selectorTexts.fill(kPatternList[0]);
            panel.Take(std::move(frame));
        }
        return panel.last;
    }
    void UseConstantSource() { inputs.sourceChoice = 1; }
    void UseRandomSource() { inputs.sourceChoice = 0; }
    void SetKnobs(double ts, double tg) {
        inputs.ts = ts;
        inputs.tg = tg;
    }
    const SimulatorState& State() const { return simulator.State(); }

    TickInputs inputs;
    Simulator simulator;
    PanelRecord panel;
};

} // namespace cofdm::testing
