#include "time_trace.h"

#include "cofdm/truncate.h"

namespace cofdm {

void AppendTimeTrace(SimulatorState& state, double ts, double tg, std::vector<PlotPoint>& segment) {
    state.samplesPerOutput = TruncToInt32(ts) / 8;
    // The guard end is added in whole numbers: adding Tg to traceX as doubles
    // can round up to the next integer (Tg = 26.999999999999986 for instance).
    const std::int32_t guardLength = TruncToInt32(tg);

    for (const ComplexPoint& sample : state.timeSamples) {
        state.segmentEnd = state.traceX + state.samplesPerOutput;
        while (state.traceX <= state.segmentEnd) {
            segment.push_back({double(state.traceX), sample.re});
            state.traceX = state.traceX + 1;
        }
        state.segmentEnd = state.traceX + guardLength;
        while (state.traceX <= state.segmentEnd) {
            segment.push_back({double(state.traceX), 0.0});
            state.traceX = state.traceX + 1;
        }
    }
}

bool WrapTimeTrace(SimulatorState& state) {
    if (state.traceX <= kTraceWrapLimit) return false;
    state.traceX = 0;
    return true;
}

} // namespace cofdm
