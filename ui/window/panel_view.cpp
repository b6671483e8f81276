/*
 * Connects the simulation to the panel's widgets in both directions. inputs() reads the source
 * choice, the selector texts and the two timing knobs into a tick's inputs. show() writes a frame
 * back stage by stage: selectors and bits, then constellation parts, bit rates, trace, spectrum,
 * frequencies and carrier LEDs. Both plots are written through their first channel, looked up once
 * at construction, and a single point buffer is refilled for each plot in turn.
 */
#include "panel_view.h"

#include <QComboBox>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "pattern_selector.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "rotary_knob.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

using cofdm::kCarrierCount;

// The plots are dereferenced here, so the builder must have created the controls before the view
// is made.
PanelView::PanelView(const PanelControls& controls)
    : c_(controls), trace_(&controls.trace->channel(0)), spectrum_(&controls.spectrum->channel(0)) {
}

cofdm::TickInputs PanelView::inputs() const {
    cofdm::TickInputs in;
    in.sourceChoice = c_.source->itemIndex();
    // The random source never reads the selectors.
    if (in.sourceChoice != 0) {
        for (int k = 0; k < kCarrierCount; ++k)
            in.selectorTexts[k] = c_.selectors[k]->currentText().toStdString();
    }
    in.ts = c_.symbolPeriod->position();
    in.tg = c_.guardPeriod->position();
    return in;
}

void PanelView::show(const cofdm::Frame& frame) {
    showSelectorsAndBits(frame);
    for (int k = 0; k < kCarrierCount; ++k) {
        c_.realParts[k]->setValue(frame.constellation[k].re);
        c_.imaginaryParts[k]->setValue(frame.constellation[k].im);
    }
    c_.carrierBitRate->setValue(frame.carrierBitRate);
    c_.totalBitRate->setValue(frame.totalBitRate);
    showTrace(frame);
    showSpectrum(frame);
    showFrequencies(frame.carrierFrequencies);
    showCarrierLeds(frame.carrierLeds);
}

void PanelView::showFrequencies(const std::array<int, kCarrierCount>& frequencies) {
    for (int k = 0; k < kCarrierCount; ++k)
        c_.frequencies[k]->setValue(frequencies[k]);
}

void PanelView::showCarrierLeds(const std::array<bool, kCarrierCount>& lit) {
    for (int k = 0; k < kCarrierCount; ++k) {
        // Row 0 of the LED matrix carries one indicator per carrier, with column k for carrier
        // k+1.
        c_.leds->setIndicatorActive(0, k, lit[k]);
        // Keys 1 to 8 read as checked while their carrier takes part.
        c_.keypad->setButtonChecked(k + 1, lit[k]);
    }
}

void PanelView::showSelectorsAndBits(const cofdm::Frame& frame) {
    if (frame.resetSelectors) {
        for (QComboBox* box : c_.selectors)
            showFirstPattern(box);
    }
    for (int k = 0; k < kCarrierCount; ++k) {
        const cofdm::SelectorVerdict& verdict = frame.verdicts[k];
        const QString text = QString::fromStdString(frame.bitStrings[k]);
        // A text of 0s and 1s that fits is shown even when it names no
        // pattern ("11" shows as 0011); anything else leaves the readout as it was.
        if (verdict.onlyBits && text.size() <= c_.bits[k]->digitCount()) c_.bits[k]->setValue(text);
        showSelectorVerdict(c_.selectors[k], verdict.namesPattern);
    }
}

void PanelView::showTrace(const cofdm::Frame& frame) {
    points_.clear();
    for (const cofdm::PlotPoint& point : frame.traceSegment)
        points_.emplace_back(point.x, point.y);
    trace_->appendPoints(points_);
    // On a wrapping frame the plot is cleared after the append, so the segment just added goes
    // with the rest and the next tick starts a fresh sweep.
    if (frame.traceWraps) trace_->Clear();
}

void PanelView::showSpectrum(const cofdm::Frame& frame) {
    // The bars first, as the spectrum stage has always set them before its curve.
    for (int k = 0; k < kCarrierCount; ++k)
        c_.bars->setPosition(k, frame.barLevels[k]);
    points_.clear();
    // Spectrum samples are numbered from 1. Three samples land at x = 1, 2, 3, so their positions
    // line up with the carrier bars.
    for (std::size_t i = 0; i < frame.spectrum.size(); ++i)
        points_.emplace_back(double(i + 1), frame.spectrum[i]);
    spectrum_->setPoints(points_);
}
