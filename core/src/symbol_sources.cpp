#include "symbol_sources.h"

#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm {

namespace {

constexpr int kCarriersPerWord = 4;

// What a selector shows once put on its item 0.
constexpr const char* kFirstSelectorItem = "0000";

std::int32_t Nibble(std::int32_t word, int position) {
    return (word >> (4 * position)) & 15;
}

} // namespace

void RunRandomSource(SimulatorState& state) {
    state.randomIndex = state.randomIndex + 1;
    if (state.randomIndex >= kRandomWordCount) state.randomIndex = 0;
    state.wordA = state.randomWordsA[state.randomIndex];
    state.wordB = state.randomWordsB[state.randomIndex];

    for (int k = 0; k < kCarrierCount; ++k) {
        const std::int32_t word = k < kCarriersPerWord ? state.wordA : state.wordB;
        state.bitStrings[k] = NibbleToBitString(Nibble(word, k % kCarriersPerWord));
        MapSymbol(state.bitStrings[k], k, state);
    }
}

bool RunConstantSource(SimulatorState& state,
                       const std::array<std::string, kCarrierCount>& selectorTexts) {
    // The selectors open on placeholder captions; they are put on a real
    // pattern the first time they matter, and never again, so the operator's
    // choices survive switching the source back and forth.
    const bool reset = !state.constantSourcePrimed;
    state.constantSourcePrimed = true;
    for (int k = 0; k < kCarrierCount; ++k) {
        state.bitStrings[k] = reset ? kFirstSelectorItem : selectorTexts[k];
        MapSymbol(state.bitStrings[k], k, state);
    }
    return reset;
}

} // namespace cofdm
