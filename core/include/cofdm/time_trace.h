#pragma once

#include "cofdm/controls.h"
#include "cofdm/simulator_state.h"

namespace cofdm {

// X beyond which the time trace starts again from 0.
inline constexpr int kTraceWrapLimit = 50000;

// Appends the tick's eight held samples, each followed by its guard stretch of
// zeros, from traceX on. ts and tg are the knob positions in microseconds.
void AppendTimeTrace(SimulatorState& state, double ts, double tg, IPlotChannel& channel);

// Once the whole tick has been appended: past the limit, clear and restart at 0.
void WrapTimeTrace(SimulatorState& state, IPlotChannel& channel);

} // namespace cofdm
