#pragma once

// The panel as the simulation sees it: reads a tick's inputs from the
// operator's controls and writes a tick's frame onto the readouts and plots.

#include <array>
#include <vector>

#include <QPointF>

#include "cofdm/frame.h"

class BarSpectrum;
class LedMatrix;
class PhonePad;
class QComboBox;
class QWidget;
class RadioGroup;
class RotaryKnob;
class SevenSegmentBinary;
class SevenSegmentInteger;
class SevenSegmentReal;
class XYPlotChannel;

class PanelView {
public:
    // Finds every control by name under `root`; throws std::logic_error when
    // one is missing.
    explicit PanelView(QWidget& root);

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

    RadioGroup* source_;
    std::array<QComboBox*, cofdm::kCarrierCount> selectors_{};
    RotaryKnob* symbolPeriod_;
    RotaryKnob* guardPeriod_;
    std::array<SevenSegmentBinary*, cofdm::kCarrierCount> bits_{};
    std::array<SevenSegmentReal*, cofdm::kCarrierCount> realParts_{};
    std::array<SevenSegmentReal*, cofdm::kCarrierCount> imaginaryParts_{};
    SevenSegmentReal* carrierBitRate_;
    SevenSegmentReal* totalBitRate_;
    XYPlotChannel* trace_;
    XYPlotChannel* spectrum_;
    BarSpectrum* bars_;
    std::array<SevenSegmentInteger*, cofdm::kCarrierCount> frequencies_{};
    LedMatrix* leds_;
    PhonePad* keypad_;
    std::vector<QPointF> points_; // reused from tick to tick
};
