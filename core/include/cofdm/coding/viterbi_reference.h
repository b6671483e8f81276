#pragma once

// The plain soft-decision Viterbi decoder of the 171/133 code: double path
// metrics, every state and branch written out. It is the yardstick the fast
// decoder is pinned to, not the one the link uses.

#include <cstdint>
#include <span>
#include <vector>

namespace cofdm::coding {

// motherLlrs: two LLRs per trellis step (X then Y, positive meaning 0, 0 for
// an erased or punctured bit) of a frame that starts and ends in state 0, the
// last kMemory steps being the tail. Returns the information bits (the steps
// before the tail) of the most likely path.
std::vector<std::uint8_t> decodeViterbiReference(std::span<const float> motherLlrs);

} // namespace cofdm::coding
