#pragma once

// What the panel holds after a run of frames, kept the way the window shows
// them: the time trace since its last clear (segments appended, then cleared
// when a frame says the trace wraps), and the last frame for everything else.

#include <vector>

#include "cofdm/frame.h"

namespace cofdm::testing {

class PanelRecord {
public:
    void Take(Frame frame);

    // false: count the trace points without keeping them, for long runs.
    bool keepPoints = true;

    std::vector<PlotPoint> trace; // since the last clear, when keepPoints
    long long tracePointsSinceClear = 0;
    long long tracePointsTotal = 0;
    // X is expected to run on by one from 0 after each clear; each break in
    // that run is counted here.
    long long traceBreaks = 0;
    int traceClears = 0;
    int selectorResets = 0; // frames that put the selectors back on "0000"
    int frames = 0;
    Frame last;
};

} // namespace cofdm::testing
