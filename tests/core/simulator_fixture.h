#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cofdm/simulator.h"
#include "fake_panel.h"

namespace cofdm::testing {

// A simulator wired to a fresh fake panel; the construction's writes stay in
// the log until a test clears it.
class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() : simulator(std::make_unique<Simulator>(panel.Controls())) {}

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            simulator->calculsequence();
    }
    void UseConstantSource() { panel.source.index = 1; }
    void UseRandomSource() { panel.source.index = 0; }
    const SimulatorState& State() const { return simulator->State(); }

    FakePanel panel;
    std::unique_ptr<Simulator> simulator;
};

} // namespace cofdm::testing
