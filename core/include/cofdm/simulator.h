#pragma once

#include <array>

#include "cofdm/frame.h"
#include "cofdm/simulator_state.h"
#include "cofdm/spectrum_sum.h"

namespace cofdm {

// The simulation behind the panel: owns the state between ticks, takes the
// operator's settings as TickInputs and returns each tick's results as a Frame.
class Simulator {
public:
    // Until the first tick the frequency readouts show carriers spaced 1116 Hz apart.
    static constexpr std::array<int, kCarrierCount> kStartFrequencies{1116, 2232, 3348, 4464,
                                                                      5580, 6696, 7812, 8928};

    // Fills the tables; every carrier starts switched on.
    Simulator();

    // One tick: symbols, readouts, rates, inverse FFT, time trace and its
    // wrap, spectrum, carrier frequencies, in that order.
    Frame calculsequence(const TickInputs& inputs);

    // Switches carrier k (0..7) into or out of the spectrum sum. Any other k
    // is ignored.
    void ToggleCarrier(int k);

    // One LED per carrier, lit while the carrier takes part in the spectrum.
    std::array<bool, kCarrierCount> CarrierLeds() const;

    const SimulatorState& State() const { return state_; }

private:
    SimulatorState state_;
    SpectrumLobes spectrumLobes_;
};

} // namespace cofdm
