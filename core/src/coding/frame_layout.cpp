#include "cofdm/coding/frame_layout.h"

#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/types.h"

namespace cofdm::coding {

static_assert(kSweepBlockSymbols % kFrameOfdmSymbols == 0, "a frame must not cross a sweep block");

FrameLayout layoutFrame(int activeCarriers, int bitsPerCarrierSymbol, CodeRate rate) {
    FrameLayout layout;
    layout.rate = rate;
    if (activeCarriers < 1 || activeCarriers > kCarrierCount || bitsPerCarrierSymbol < 1 ||
        bitsPerCarrierSymbol > 8)
        return layout;
    layout.activeCarriers = activeCarriers;
    layout.bitsPerCarrierSymbol = bitsPerCarrierSymbol;
    layout.ofdmSymbols = kFrameOfdmSymbols;
    layout.tailBits = kMemory;
    const int capacity = layout.channelBits();
    // The code word grows by one or two channel bits per input bit, so start
    // from the lower bound capacity * rate and step up while it still fits.
    const PuncturePattern& p = puncturePattern(rate);
    int input = capacity * p.numerator / p.denominator;
    while (puncturedLength(rate, input + 1) <= capacity)
        ++input;
    while (puncturedLength(rate, input) > capacity)
        --input;
    layout.infoBits = input - kMemory;
    layout.codedBits = static_cast<int>(puncturedLength(rate, input));
    layout.padBits = capacity - layout.codedBits;
    return layout;
}

} // namespace cofdm::coding
