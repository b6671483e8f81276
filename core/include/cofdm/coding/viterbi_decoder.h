#pragma once

// The fast soft-decision Viterbi decoder of the 171/133 code, for the link
// and the sweep; pinned by the tests to decodeViterbiReference.
//
// The LLRs of a frame are scaled so that their mean magnitude is
// kMeanLevel and rounded to integers within ±127 (Viterbi's choice does not
// change when every LLR is scaled alike, so only the rounding and the
// clipping of LLRs beyond 5.3 times the mean cost anything). The 64 path
// metrics are 16-bit integers, added with saturation and brought back near 0
// every 64 steps; with branch metrics within ±254 and metrics within
// 12 x 254 of each other (any state reaches any other in 6 steps), they
// stay within ±19,304 between renormalisations. One step's 64 decisions are
// one 64-bit word.

#include <cstdint>
#include <span>
#include <vector>

namespace cofdm::coding {

enum class ViterbiKernel { Automatic, Sse2, Avx2, Avx512 };

class ViterbiDecoder {
public:
    static constexpr float kMeanLevel = 24.0f;

    // Automatic takes the widest the processor has.
    explicit ViterbiDecoder(ViterbiKernel kernel = ViterbiKernel::Automatic);

    static bool supported(ViterbiKernel kernel);
    ViterbiKernel kernel() const { return kernel_; }

    // As decodeViterbiReference: two LLRs per trellis step, the frame closed
    // by kMemory tail steps; info.size() must be motherLlrs.size() / 2 - kMemory.
    void decode(std::span<const float> motherLlrs, std::span<std::uint8_t> info);

    // Two frames of the same length, decoded as decode() would each; the
    // AVX2 and AVX-512 kernels run their trellises side by side (SSE2 one
    // after the other), which is how the sweep should feed the decoder.
    void decodePair(std::span<const float> motherLlrsA, std::span<std::uint8_t> infoA,
                    std::span<const float> motherLlrsB, std::span<std::uint8_t> infoB);

private:
    void quantise(std::span<const float> motherLlrs, std::vector<std::int16_t>& llr);

    ViterbiKernel kernel_;
    std::vector<float> input_;
    std::vector<std::int16_t> llr_;
    std::vector<std::int16_t> llrB_;
    std::vector<std::uint64_t> decisions_;
    std::vector<std::uint64_t> decisionsB_;
};

} // namespace cofdm::coding
