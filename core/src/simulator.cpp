#include "cofdm/simulator.h"

#include "cofdm/fft.h"
#include "cofdm/spectrum.h"
#include "cofdm/symbol_sources.h"
#include "cofdm/time_trace.h"

namespace cofdm {

namespace {

constexpr std::array<std::int32_t, kRandomWordCount> kWordsA{10345, 23368, 8422, 30200, 433, 1258};
constexpr std::array<std::int32_t, kRandomWordCount> kWordsB{4443, 723, 11888, 20163, 31390, 941};

// Until the first tick the frequency readouts show carriers spaced 1116 Hz apart.
constexpr int kStartFrequencyStep = 1116;

} // namespace

Simulator::Simulator(const PanelControls& controls)
    : controls_(controls), spectrumWorkspace_(kSpectrumPointCount) {
    for (int k = 0; k < kCarrierCount; ++k) {
        controls_.frequencyReadouts[k]->SetValue(kStartFrequencyStep * (k + 1));
    }
    state_.traceX = 0;
    state_.randomWordsA = kWordsA;
    state_.randomWordsB = kWordsB;
    state_.randomIndex = 0;
    state_.constantSourcePrimed = false;
    for (int k = 0; k < kCarrierCount; ++k) {
        state_.carrierWeights[k] = 1.0;
        controls_.carrierLeds->SetIndicatorActive(0, k, true);
    }
}

void Simulator::calculsequence() {
    ProduceSymbols();
    ShowBitsAndPoints();
    ShowRates();
    InverseFft(kCarrierCount, state_.timeSamples.data(), state_.constellation.data());
    AppendTimeTrace(state_, SymbolPeriod(), GuardPeriod(), *controls_.timeTrace);
    WrapTimeTrace(state_, *controls_.timeTrace);
    SynthesiseSpectrum(state_, SymbolPeriod(), GuardPeriod(), *controls_.spectrum, *controls_.bars,
                       SpectrumSpan(spectrumWorkspace_.data(), kSpectrumPointCount));
    UpdateCarrierFrequencyReadouts(SymbolPeriod(), GuardPeriod(), controls_.frequencyReadouts);
}

void Simulator::ToggleCarrier(int k) {
    if (k < 0 || k >= kCarrierCount) return;
    if (state_.carrierWeights[k] != 1.0) {
        state_.carrierWeights[k] = 1.0;
        controls_.carrierLeds->SetIndicatorActive(0, k, true);
    } else {
        state_.carrierWeights[k] = 0.0;
        controls_.carrierLeds->SetIndicatorActive(0, k, false);
    }
}

void Simulator::ProduceSymbols() {
    if (controls_.sourceChoice->ItemIndex() == 0) {
        RunRandomSource(state_);
    } else {
        RunConstantSource(state_, controls_.selectors);
    }
}

void Simulator::ShowBitsAndPoints() {
    // Texts that are not made of 0s and 1s are refused by the readout itself,
    // which keeps its previous value; the tick carries on either way.
    for (int k = 0; k < kCarrierCount; ++k)
        controls_.bitReadouts[k]->SetValue(state_.bitStrings[k]);
    for (int k = 0; k < kCarrierCount; ++k) {
        controls_.realReadouts[k]->SetValue(state_.constellation[k].re);
        controls_.imaginaryReadouts[k]->SetValue(state_.constellation[k].im);
    }
}

void Simulator::ShowRates() {
    state_.symbolRate = 1000000 / (SymbolPeriod() + GuardPeriod());
    controls_.carrierBitRate->SetValue(state_.symbolRate * 4);
    controls_.totalBitRate->SetValue(8 * state_.symbolRate * 4);
}

} // namespace cofdm
