#pragma once

#include <vector>

#include "cofdm/frame.h"
#include "cofdm/simulator_state.h"

namespace cofdm {

// X beyond which the time trace starts again from 0.
inline constexpr int kTraceWrapLimit = 50000;

// Appends the tick's eight held samples, each followed by its guard stretch of
// zeros, from traceX on, to `segment`. ts and tg are the knob positions in
// microseconds.
void AppendTimeTrace(SimulatorState& state, double ts, double tg, std::vector<PlotPoint>& segment);

// Once the whole tick has been appended: past the limit, restart at 0 and
// return true (the trace is to be cleared).
bool WrapTimeTrace(SimulatorState& state);

} // namespace cofdm
