/*
 * Runs one tick of the simulator: a random or constant source fills the per-carrier bit strings
 * and the constellation, an inverse FFT turns the constellation into time samples, and the time
 * trace, spectrum and frequency readouts are derived from Ts and Tg. All of this passes through
 * state_, which persists between ticks, so each tick carries on the trace and source state that
 * the previous tick left.
 */
#include "cofdm/simulator.h"

#include "cofdm/fft.h"
#include "cofdm/spectrum.h"
#include "cofdm/transmitter/symbol_mapper.h"
#include "symbol_sources.h"
#include "time_trace.h"

namespace cofdm {

namespace {

// Fixed starting words for the random source, copied into state_ on construction, so every
// Simulator starts from the same words.
constexpr std::array<std::int32_t, kRandomWordCount> kWordsA{10345, 23368, 8422, 30200, 433, 1258};
constexpr std::array<std::int32_t, kRandomWordCount> kWordsB{4443, 723, 11888, 20163, 31390, 941};

} // namespace

Simulator::Simulator() {
    state_.traceX = 0;
    state_.randomWordsA = kWordsA;
    state_.randomWordsB = kWordsB;
    state_.randomIndex = 0;
    state_.constantSourcePrimed = false;
    // Every carrier starts switched on, with weight 1.
    for (int k = 0; k < kCarrierCount; ++k)
        state_.carrierWeights[k] = 1.0;
}

Frame Simulator::calculsequence(const TickInputs& inputs) {
    Frame frame;
    const double ts = inputs.ts;
    const double tg = inputs.tg;

    // A source choice of 0 selects the random source; any other value takes the constant source,
    // whose result is passed on as frame.resetSelectors.
    if (inputs.sourceChoice == 0)
        RunRandomSource(state_);
    else
        frame.resetSelectors = RunConstantSource(state_, inputs.selectorTexts);
    frame.bitStrings = state_.bitStrings;
    for (int k = 0; k < kCarrierCount; ++k)
        frame.verdicts[k] = JudgeSelectorText(state_.bitStrings[k]);
    frame.constellation = state_.constellation;

    // Ts and Tg are in microseconds, so this is symbols per second: Ts 800 and Tg 200 give 1000.
    state_.symbolRate = 1000000 / (ts + tg);
    frame.carrierBitRate = state_.symbolRate * 4;
    // The total counts eight carriers at four bits each: 1000 symbols per second gives 4000 per
    // carrier and 32000 in all.
    frame.totalBitRate = 8 * state_.symbolRate * 4;

    InverseFft(kCarrierCount, state_.timeSamples.data(), state_.constellation.data());
    frame.timeSamples = state_.timeSamples;

    AppendTimeTrace(state_, ts, tg, frame.traceSegment);
    frame.traceWraps = WrapTimeTrace(state_);

    frame.spectrum.resize(kSpectrumPointCount);
    SynthesiseSpectrum(state_, ts, tg, spectrumLobes_,
                       SpectrumSpan(frame.spectrum.data(), kSpectrumPointCount), frame.barLevels);
    frame.carrierFrequencies = UpdateCarrierFrequencyReadouts(ts, tg);
    frame.carrierLeds = CarrierLeds();
    return frame;
}

void Simulator::ToggleCarrier(int k) {
    if (k < 0 || k >= kCarrierCount) return;
    // Any weight other than exactly 1 flips to 1, and a weight of 1 flips to 0; CarrierLeds lights
    // only weights of exactly 1.
    state_.carrierWeights[k] = state_.carrierWeights[k] != 1.0 ? 1.0 : 0.0;
}

std::array<bool, kCarrierCount> Simulator::CarrierLeds() const {
    std::array<bool, kCarrierCount> lit{};
    for (int k = 0; k < kCarrierCount; ++k)
        lit[k] = state_.carrierWeights[k] == 1.0;
    return lit;
}

} // namespace cofdm
