#pragma once

// The panel as the simulation sees it: reads a tick's inputs from the
// operator's controls and writes a tick's frame onto the readouts and plots.

#include <array>
#include <vector>

#include <QPointF>

#include "cofdm/frame.h"
#include "panel_controls.h"

class XYPlotChannel;

class PanelView {
public:
    // Works on the controls the panel's builder created.
    explicit PanelView(const PanelControls& controls);

    cofdm::TickInputs inputs() const;

    // Writes a frame, stage after stage as the tick produced it.
    void show(const cofdm::Frame& frame);

    // Before the first tick: the start frequencies.
    void showFrequencies(const std::array<int, cofdm::kCarrierCount>& frequencies);
    void showCarrierLeds(const std::array<bool, cofdm::kCarrierCount>& lit);

private:
    void showSelectorsAndBits(const cofdm::Frame& frame);
    void showTrace(const cofdm::Frame& frame);
    void showSpectrum(const cofdm::Frame& frame);

    PanelControls c_;
    XYPlotChannel* trace_;
    XYPlotChannel* spectrum_;
    std::vector<QPointF> points_; // reused from tick to tick
};
