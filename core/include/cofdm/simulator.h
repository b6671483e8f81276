#pragma once

#include <vector>

#include "cofdm/controls.h"
#include "cofdm/simulator_state.h"

namespace cofdm {

// The simulation behind the panel: owns the state, reads the operator's
// settings from the controls and writes every result straight into them.
// Every pointer in the PanelControls must stay valid for the simulator's life.
class Simulator {
public:
    // Fills the tables, shows the start frequencies and lights all eight LEDs.
    explicit Simulator(const PanelControls& controls);

    // One tick: symbols, readouts, rates, inverse FFT, time trace and its
    // wrap, spectrum, carrier frequencies, in that order.
    void calculsequence();

    // Switches carrier k (0..7) into or out of the spectrum sum, LED with it.
    // Any other k is ignored.
    void ToggleCarrier(int k);

    const SimulatorState& State() const { return state_; }

private:
    void ProduceSymbols();
    void ShowBitsAndPoints();
    void ShowRates();
    double SymbolPeriod() const { return controls_.symbolPeriod->Position(); }
    double GuardPeriod() const { return controls_.guardPeriod->Position(); }

    PanelControls controls_;
    SimulatorState state_;
    std::vector<double> spectrumWorkspace_;
};

} // namespace cofdm
