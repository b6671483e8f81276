#include "cofdm/symbol_sources.h"

#include "cofdm/symbol_mapper.h"

namespace cofdm {

namespace {

constexpr int kCarriersPerWord = 4;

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

void RunConstantSource(SimulatorState& state,
                       const std::array<IComboBox*, kCarrierCount>& selectors) {
    // The selectors open on placeholder captions; they are put on a real
    // pattern the first time they matter, and never again, so the operator's
    // choices survive switching the source back and forth.
    if (!state.constantSourcePrimed) {
        state.constantSourcePrimed = true;
        for (IComboBox* selector : selectors)
            selector->SetItemIndex(0);
    }
    for (int k = 0; k < kCarrierCount; ++k) {
        state.bitStrings[k] = selectors[k]->Text();
        MapSymbol(state.bitStrings[k], k, state);
    }
}

} // namespace cofdm
