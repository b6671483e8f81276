/*
 * Replays frames the way the panel draws them. Each trace point's x is checked against its running
 * count since the last clear, and a wrapping frame clears the trace only after its own segment has
 * been counted.
 */
#include "panel_record.h"

#include <utility>

namespace cofdm::testing {

void PanelRecord::Take(Frame frame) {
    ++frames;
    if (frame.resetSelectors) ++selectorResets;
    for (const PlotPoint& point : frame.traceSegment) {
        // The counter advances by one whatever x is. After points 0, 1 and 2, a segment starting
        // at x 5 breaks at 5 against 3, at 6 against 4, and so on until the next clear.
        if (point.x != static_cast<double>(tracePointsSinceClear)) ++traceBreaks;
        ++tracePointsSinceClear;
        if (keepPoints) trace.push_back(point);
    }
    tracePointsTotal += static_cast<long long>(frame.traceSegment.size());
    // The wrapping frame's own points are counted first and then dropped with the rest.
    if (frame.traceWraps) {
        ++traceClears;
        trace.clear();
        tracePointsSinceClear = 0;
    }
    last = std::move(frame);
}

} // namespace cofdm::testing
