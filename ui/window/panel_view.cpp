#include "panel_view.h"

#include <stdexcept>

#include <QComboBox>
#include <QWidget>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "pattern_selector.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "readout_numbers.h"
#include "rotary_knob.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

using cofdm::kCarrierCount;
using readout_numbers::numbered;

namespace {

template <class T> T* find(QWidget& root, const QString& name) {
    T* found = root.findChild<T*>(name);
    if (found == nullptr)
        throw std::logic_error(QStringLiteral("Contrôle introuvable : %1").arg(name).toStdString());
    return found;
}

} // namespace

PanelView::PanelView(QWidget& root)
    : source_(find<RadioGroup>(root, QStringLiteral("RadioGroup1"))),
      symbolPeriod_(find<RotaryKnob>(root, QStringLiteral("iKnob1"))),
      guardPeriod_(find<RotaryKnob>(root, QStringLiteral("iKnob2"))),
      carrierBitRate_(find<SevenSegmentReal>(
          root, numbered("iSevenSegmentAnalog", readout_numbers::kCarrierBitRate))),
      totalBitRate_(find<SevenSegmentReal>(
          root, numbered("iSevenSegmentAnalog", readout_numbers::kTotalBitRate))),
      trace_(&find<XYPlot>(root, QStringLiteral("iXYPlot2"))->channel(0)),
      spectrum_(&find<XYPlot>(root, QStringLiteral("iXYPlot1"))->channel(0)),
      bars_(find<BarSpectrum>(root, QStringLiteral("VrSpectrum1"))),
      leds_(find<LedMatrix>(root, QStringLiteral("iLedMatrix1"))),
      keypad_(find<PhonePad>(root, QStringLiteral("iPhonePad1"))) {
    for (int k = 0; k < kCarrierCount; ++k) {
        const int carrier = k + 1;
        selectors_[k] = find<QComboBox>(root, numbered("ComboBox", carrier));
        bits_[k] = find<SevenSegmentBinary>(root, numbered("iSevenSegmentBinary", carrier));
        realParts_[k] = find<SevenSegmentReal>(root, readout_numbers::realPartName(carrier));
        imaginaryParts_[k] =
            find<SevenSegmentReal>(root, readout_numbers::imaginaryPartName(carrier));
        frequencies_[k] = find<SevenSegmentInteger>(root, readout_numbers::frequencyName(carrier));
    }
}

cofdm::TickInputs PanelView::inputs() const {
    cofdm::TickInputs in;
    in.sourceChoice = source_->itemIndex();
    // The random source never reads the selectors.
    if (in.sourceChoice != 0) {
        for (int k = 0; k < kCarrierCount; ++k)
            in.selectorTexts[k] = selectors_[k]->currentText().toStdString();
    }
    in.ts = symbolPeriod_->position();
    in.tg = guardPeriod_->position();
    return in;
}

void PanelView::show(const cofdm::Frame& frame) {
    showSelectorsAndBits(frame);
    for (int k = 0; k < kCarrierCount; ++k) {
        realParts_[k]->setValue(frame.constellation[k].re);
        imaginaryParts_[k]->setValue(frame.constellation[k].im);
    }
    carrierBitRate_->setValue(frame.carrierBitRate);
    totalBitRate_->setValue(frame.totalBitRate);
    showTrace(frame);
    showSpectrum(frame);
    showFrequencies(frame.carrierFrequencies);
    showCarrierLeds(frame.carrierLeds);
}

void PanelView::showFrequencies(const std::array<int, kCarrierCount>& frequencies) {
    for (int k = 0; k < kCarrierCount; ++k)
        frequencies_[k]->setValue(frequencies[k]);
}

void PanelView::showCarrierLeds(const std::array<bool, kCarrierCount>& lit) {
    for (int k = 0; k < kCarrierCount; ++k) {
        leds_->setIndicatorActive(0, k, lit[k]);
        // Keys 1 to 8 read as checked while their carrier takes part.
        keypad_->setButtonChecked(k + 1, lit[k]);
    }
}

void PanelView::showSelectorsAndBits(const cofdm::Frame& frame) {
    if (frame.resetSelectors) {
        for (QComboBox* box : selectors_)
            showFirstPattern(box);
    }
    for (int k = 0; k < kCarrierCount; ++k) {
        const cofdm::SelectorVerdict& verdict = frame.verdicts[k];
        const QString text = QString::fromStdString(frame.bitStrings[k]);
        // A text of 0s and 1s that fits is shown even when it names no
        // pattern ("11" shows as 0011); anything else leaves the readout as it was.
        if (verdict.onlyBits && text.size() <= bits_[k]->digitCount()) bits_[k]->setValue(text);
        showSelectorVerdict(selectors_[k], verdict.namesPattern);
    }
}

void PanelView::showTrace(const cofdm::Frame& frame) {
    points_.clear();
    for (const cofdm::PlotPoint& point : frame.traceSegment)
        points_.emplace_back(point.x, point.y);
    trace_->appendPoints(points_);
    if (frame.traceWraps) trace_->Clear();
}

void PanelView::showSpectrum(const cofdm::Frame& frame) {
    // The bars first, as the spectrum stage has always set them before its curve.
    for (int k = 0; k < kCarrierCount; ++k)
        bars_->setPosition(k, frame.barLevels[k]);
    points_.clear();
    for (std::size_t i = 0; i < frame.spectrum.size(); ++i)
        points_.emplace_back(double(i + 1), frame.spectrum[i]);
    spectrum_->setPoints(points_);
}
