#include "cofdm/coding/viterbi_decoder.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "cofdm/coding/convolutional_code.h"

namespace cofdm::coding {

namespace {

// Inside the decoder a state keeps its most recent bit in bit 0 (the reverse
// of the encoder's order), so that states i and i + 32 feed states 2i and
// 2i + 1: the lower and upper halves of the metric vectors are the two
// inputs of every butterfly, and only the outputs need interleaving.
constexpr unsigned reverse6(unsigned v) {
    unsigned r = 0;
    for (int k = 0; k < kMemory; ++k)
        r |= ((v >> k) & 1u) << (kMemory - 1 - k);
    return r;
}

constexpr int kHalf = kStateCount / 2;
constexpr int kRenormInterval = 64;
constexpr std::int16_t kUnreached = -20000;

// From state i (0..31) with input 0 the branch gains s0[i] LX + s1[i] LY
// (s = +1 where it sends 0, -1 where it sends 1). Both generators tap the
// current and the oldest bit, so the three other branches of the butterfly
// send the complement (from i with 1, from i + 32 with 0) or the same bits
// (from i + 32 with 1): they gain minus or plus that same metric.
struct Signs {
    alignas(64) std::int16_t s0[kHalf];
    alignas(64) std::int16_t s1[kHalf];
    std::uint32_t negative0 = 0; // bit i set where s0[i] = -1
    std::uint32_t negative1 = 0;
};

Signs buildSigns() {
    Signs signs{};
    for (unsigned i = 0; i < kHalf; ++i) {
        const unsigned out = branchOutput(reverse6(i), 0);
        signs.s0[i] = (out & 2u) ? -1 : 1;
        signs.s1[i] = (out & 1u) ? -1 : 1;
        if (out & 2u) signs.negative0 |= 1u << i;
        if (out & 1u) signs.negative1 |= 1u << i;
    }
    return signs;
}

const Signs& signs() {
    static const Signs s = buildSigns();
    return s;
}

// Where the decision of state n = 2i + p sits in a step's word.
// SSE2 and AVX2 leave it at bit 16 (i / 8) + 8 p + i mod 8 (each group of
// eight butterflies packs its even outputs, then its odd ones), and the
// traceback interleaves the two bytes of every 16-bit group; AVX-512 puts
// it at bit n (its two compare masks interleaved by pdep).
inline std::uint64_t interleaveGroupBytes(std::uint64_t w) {
    // Perfect shuffle within each 16 bits: abcdefgh ijklmnop -> aibjckdl emfngohp.
    std::uint64_t t = (w ^ (w >> 4)) & 0x00F000F000F000F0ull;
    w ^= t ^ (t << 4);
    t = (w ^ (w >> 2)) & 0x0C0C0C0C0C0C0C0Cull;
    w ^= t ^ (t << 2);
    t = (w ^ (w >> 1)) & 0x2222222222222222ull;
    w ^= t ^ (t << 1);
    return w;
}

// From state 0 at the end back to the start. A state's own bit 0 is the
// input that led to it; its decision says whether it came from the upper
// half (i + 32) or the lower half (i).
template <bool kGrouped>
void traceBack(const std::uint64_t* decisions, std::size_t steps, std::uint8_t* info,
               std::size_t infoCount) {
    unsigned state = 0;
    for (std::size_t t = steps; t-- > 0;) {
        std::uint64_t word = decisions[t];
        if constexpr (kGrouped) word = interleaveGroupBytes(word);
        if (t < infoCount) info[t] = static_cast<std::uint8_t>(state & 1u);
        const unsigned upper = static_cast<unsigned>(word >> state) & 1u;
        state = (state >> 1) | (upper << (kMemory - 1));
    }
}

// Two frames' tracebacks in one loop, their two dependent chains side by side.
template <bool kGrouped>
void traceBackPair(const std::uint64_t* decisionsA, const std::uint64_t* decisionsB,
                   std::size_t steps, std::uint8_t* infoA, std::uint8_t* infoB,
                   std::size_t infoCount) {
    unsigned stateA = 0;
    unsigned stateB = 0;
    for (std::size_t t = steps; t-- > 0;) {
        if (t < infoCount) {
            infoA[t] = static_cast<std::uint8_t>(stateA & 1u);
            infoB[t] = static_cast<std::uint8_t>(stateB & 1u);
        }
        std::uint64_t wordA = decisionsA[t];
        std::uint64_t wordB = decisionsB[t];
        if constexpr (kGrouped) {
            wordA = interleaveGroupBytes(wordA);
            wordB = interleaveGroupBytes(wordB);
        }
        const unsigned upperA = static_cast<unsigned>(wordA >> stateA) & 1u;
        const unsigned upperB = static_cast<unsigned>(wordB >> stateB) & 1u;
        stateA = (stateA >> 1) | (upperA << (kMemory - 1));
        stateB = (stateB >> 1) | (upperB << (kMemory - 1));
    }
}

void acsSse2(const std::int16_t* llr, int steps, std::uint64_t* decisions) {
    const Signs& sg = signs();
    __m128i pm[8];
    for (__m128i& v : pm)
        v = _mm_set1_epi16(kUnreached);
    pm[0] = _mm_insert_epi16(pm[0], 0, 0);
    __m128i s0[4], s1[4];
    for (int g = 0; g < 4; ++g) {
        s0[g] = _mm_load_si128(reinterpret_cast<const __m128i*>(sg.s0 + 8 * g));
        s1[g] = _mm_load_si128(reinterpret_cast<const __m128i*>(sg.s1 + 8 * g));
    }
    for (int t = 0; t < steps; ++t) {
        const __m128i lx = _mm_set1_epi16(llr[2 * t]);
        const __m128i ly = _mm_set1_epi16(llr[2 * t + 1]);
        __m128i next[8];
        std::uint64_t word = 0;
        for (int g = 0; g < 4; ++g) {
            const __m128i m = _mm_add_epi16(_mm_mullo_epi16(s0[g], lx), _mm_mullo_epi16(s1[g], ly));
            const __m128i lo = pm[g];
            const __m128i hi = pm[g + 4];
            const __m128i a = _mm_adds_epi16(lo, m);
            const __m128i b = _mm_subs_epi16(hi, m);
            const __m128i c = _mm_subs_epi16(lo, m);
            const __m128i d = _mm_adds_epi16(hi, m);
            const __m128i even = _mm_max_epi16(a, b);
            const __m128i odd = _mm_max_epi16(c, d);
            next[2 * g] = _mm_unpacklo_epi16(even, odd);
            next[2 * g + 1] = _mm_unpackhi_epi16(even, odd);
            const __m128i chosen = _mm_packs_epi16(_mm_cmpgt_epi16(b, a), _mm_cmpgt_epi16(d, c));
            word |=
                static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(chosen)))
                << (16 * g);
        }
        std::copy(std::begin(next), std::end(next), std::begin(pm));
        decisions[t] = word;
        if ((t + 1) % kRenormInterval == 0) {
            const __m128i base =
                _mm_set1_epi16(static_cast<std::int16_t>(_mm_cvtsi128_si32(pm[0])));
            for (__m128i& v : pm)
                v = _mm_subs_epi16(v, base);
        }
    }
}

struct Avx2Constants {
    __m256i s0[2];
    __m256i s1[2];
};

struct Avx2Trellis {
    __m256i pm[4]; // states 0..15, 16..31, 32..47, 48..63
};

__attribute__((target("avx2"))) inline Avx2Constants avx2Constants() {
    const Signs& sg = signs();
    Avx2Constants k;
    for (int h = 0; h < 2; ++h) {
        k.s0[h] = _mm256_load_si256(reinterpret_cast<const __m256i*>(sg.s0 + 16 * h));
        k.s1[h] = _mm256_load_si256(reinterpret_cast<const __m256i*>(sg.s1 + 16 * h));
    }
    return k;
}

__attribute__((target("avx2"))) inline Avx2Trellis avx2Start() {
    Avx2Trellis trellis;
    for (__m256i& v : trellis.pm)
        v = _mm256_set1_epi16(kUnreached);
    trellis.pm[0] = _mm256_insert_epi16(trellis.pm[0], 0, 0);
    return trellis;
}

__attribute__((target("avx2"), always_inline)) inline void avx2Step(const Avx2Constants& k,
                                                                    const std::int16_t* llr, int t,
                                                                    Avx2Trellis& trellis,
                                                                    std::uint64_t* decisions) {
    const __m256i lx = _mm256_set1_epi16(llr[2 * t]);
    const __m256i ly = _mm256_set1_epi16(llr[2 * t + 1]);
    __m256i next[4];
    std::uint64_t word = 0;
    for (int h = 0; h < 2; ++h) {
        const __m256i m =
            _mm256_add_epi16(_mm256_sign_epi16(lx, k.s0[h]), _mm256_sign_epi16(ly, k.s1[h]));
        const __m256i lo = trellis.pm[h];
        const __m256i hi = trellis.pm[h + 2];
        const __m256i a = _mm256_adds_epi16(lo, m);
        const __m256i b = _mm256_subs_epi16(hi, m);
        const __m256i c = _mm256_subs_epi16(lo, m);
        const __m256i d = _mm256_adds_epi16(hi, m);
        const __m256i even = _mm256_max_epi16(a, b);
        const __m256i odd = _mm256_max_epi16(c, d);
        // Unpacking works within 128-bit lanes: states 32h + (0..7 | 16..23)
        // and 32h + (8..15 | 24..31), put in order by the lane swaps.
        const __m256i first = _mm256_unpacklo_epi16(even, odd);
        const __m256i second = _mm256_unpackhi_epi16(even, odd);
        next[2 * h] = _mm256_permute2x128_si256(first, second, 0x20);
        next[2 * h + 1] = _mm256_permute2x128_si256(first, second, 0x31);
        const __m256i chosen =
            _mm256_packs_epi16(_mm256_cmpgt_epi16(b, a), _mm256_cmpgt_epi16(d, c));
        word |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(chosen)))
                << (32 * h);
    }
    std::copy(std::begin(next), std::end(next), std::begin(trellis.pm));
    decisions[t] = word;
    if ((t + 1) % kRenormInterval == 0) {
        const __m256i base = _mm256_set1_epi16(
            static_cast<std::int16_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(trellis.pm[0]))));
        for (__m256i& v : trellis.pm)
            v = _mm256_subs_epi16(v, base);
    }
}

__attribute__((target("avx2"))) void acsAvx2(const std::int16_t* llr, int steps,
                                             std::uint64_t* decisions) {
    const Avx2Constants k = avx2Constants();
    Avx2Trellis trellis = avx2Start();
    for (int t = 0; t < steps; ++t)
        avx2Step(k, llr, t, trellis, decisions);
}

__attribute__((target("avx2"))) void acsAvx2Pair(const std::int16_t* llrA, const std::int16_t* llrB,
                                                 int steps, std::uint64_t* decisionsA,
                                                 std::uint64_t* decisionsB) {
    const Avx2Constants k = avx2Constants();
    Avx2Trellis a = avx2Start();
    Avx2Trellis b = avx2Start();
    for (int t = 0; t < steps; ++t) {
        avx2Step(k, llrA, t, a, decisionsA);
        avx2Step(k, llrB, t, b, decisionsB);
    }
}

// The AVX-512 kernel: the 32 lower and the 32 upper states in one register
// each. In both wide kernels each step's metrics wait on the previous step's
// interleave across registers; two frames side by side keep the units busy
// while either waits.
struct Avx512Constants {
    __mmask32 negative0;
    __mmask32 negative1;
    __m512i interleaveLow;  // even output k with odd output k, k in 0..15 (states 0..31)
    __m512i interleaveHigh; // the same for k in 16..31 (states 32..63)
    __m512i zero;
};

struct Avx512Trellis {
    __m512i lo;
    __m512i hi;
};

__attribute__((target("avx512f,avx512bw,bmi2"))) inline Avx512Constants avx512Constants() {
    const Signs& sg = signs();
    alignas(64) std::int16_t lowIndex[kHalf];
    alignas(64) std::int16_t highIndex[kHalf];
    for (int k = 0; k < kHalf / 2; ++k) {
        lowIndex[2 * k] = static_cast<std::int16_t>(k);
        lowIndex[2 * k + 1] = static_cast<std::int16_t>(kHalf + k);
        highIndex[2 * k] = static_cast<std::int16_t>(kHalf / 2 + k);
        highIndex[2 * k + 1] = static_cast<std::int16_t>(kHalf + kHalf / 2 + k);
    }
    return {sg.negative0, sg.negative1, _mm512_load_si512(lowIndex), _mm512_load_si512(highIndex),
            _mm512_setzero_si512()};
}

__attribute__((target("avx512f,avx512bw,bmi2"))) inline Avx512Trellis avx512Start() {
    const __m512i unreached = _mm512_set1_epi16(kUnreached);
    return {_mm512_mask_mov_epi16(unreached, 1u, _mm512_setzero_si512()), unreached};
}

__attribute__((target("avx512f,avx512bw,bmi2"), always_inline)) inline void
avx512Step(const Avx512Constants& k, const std::int16_t* llr, int t, Avx512Trellis& trellis,
           std::uint64_t* decisions) {
    const __m512i lx = _mm512_set1_epi16(llr[2 * t]);
    const __m512i ly = _mm512_set1_epi16(llr[2 * t + 1]);
    const __m512i m = _mm512_add_epi16(_mm512_mask_sub_epi16(lx, k.negative0, k.zero, lx),
                                       _mm512_mask_sub_epi16(ly, k.negative1, k.zero, ly));
    const __m512i a = _mm512_adds_epi16(trellis.lo, m);
    const __m512i b = _mm512_subs_epi16(trellis.hi, m);
    const __m512i c = _mm512_subs_epi16(trellis.lo, m);
    const __m512i d = _mm512_adds_epi16(trellis.hi, m);
    const __m512i even = _mm512_max_epi16(a, b);
    const __m512i odd = _mm512_max_epi16(c, d);
    const std::uint64_t chosenEven = _mm512_cmpgt_epi16_mask(b, a);
    const std::uint64_t chosenOdd = _mm512_cmpgt_epi16_mask(d, c);
    decisions[t] =
        _pdep_u64(chosenEven, 0x5555555555555555ull) | _pdep_u64(chosenOdd, 0xAAAAAAAAAAAAAAAAull);
    trellis.lo = _mm512_permutex2var_epi16(even, k.interleaveLow, odd);
    trellis.hi = _mm512_permutex2var_epi16(even, k.interleaveHigh, odd);
    if ((t + 1) % kRenormInterval == 0) {
        alignas(64) std::int16_t metrics[kHalf];
        _mm512_store_si512(metrics, trellis.lo);
        const __m512i base = _mm512_set1_epi16(metrics[0]);
        trellis.lo = _mm512_subs_epi16(trellis.lo, base);
        trellis.hi = _mm512_subs_epi16(trellis.hi, base);
    }
}

__attribute__((target("avx512f,avx512bw,bmi2"))) void acsAvx512(const std::int16_t* llr, int steps,
                                                                std::uint64_t* decisions) {
    const Avx512Constants k = avx512Constants();
    Avx512Trellis trellis = avx512Start();
    for (int t = 0; t < steps; ++t)
        avx512Step(k, llr, t, trellis, decisions);
}

__attribute__((target("avx512f,avx512bw,bmi2"))) void
acsAvx512Pair(const std::int16_t* llrA, const std::int16_t* llrB, int steps,
              std::uint64_t* decisionsA, std::uint64_t* decisionsB) {
    const Avx512Constants k = avx512Constants();
    Avx512Trellis a = avx512Start();
    Avx512Trellis b = avx512Start();
    for (int t = 0; t < steps; ++t) {
        avx512Step(k, llrA, t, a, decisionsA);
        avx512Step(k, llrB, t, b, decisionsB);
    }
}

} // namespace

bool ViterbiDecoder::supported(ViterbiKernel kernel) {
    switch (kernel) {
    case ViterbiKernel::Automatic:
    case ViterbiKernel::Sse2:
        return true;
    case ViterbiKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case ViterbiKernel::Avx512:
        return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
    }
    return false;
}

ViterbiDecoder::ViterbiDecoder(ViterbiKernel kernel) : kernel_(kernel) {
    if (kernel_ == ViterbiKernel::Automatic || !supported(kernel_)) {
        kernel_ = supported(ViterbiKernel::Avx512) ? ViterbiKernel::Avx512
                  : supported(ViterbiKernel::Avx2) ? ViterbiKernel::Avx2
                                                   : ViterbiKernel::Sse2;
    }
}

void ViterbiDecoder::quantise(std::span<const float> motherLlrs, std::vector<std::int16_t>& llr) {
    const std::size_t n = motherLlrs.size();
    // Whole vectors of four, the tail padded with erasures (which change no
    // sum and decode as nothing).
    const std::size_t padded = (n + 7) / 8 * 8;
    llr.resize(padded);
    input_.assign(motherLlrs.begin(), motherLlrs.end());
    input_.resize(padded, 0.0f);
    const float* in = input_.data();
    const __m128 signBit = _mm_set1_ps(-0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 magnitude = _mm_setzero_ps();
    __m128 nonZero = _mm_setzero_ps();
    for (std::size_t i = 0; i < padded; i += 4) {
        const __m128 v = _mm_loadu_ps(in + i);
        magnitude = _mm_add_ps(magnitude, _mm_andnot_ps(signBit, v));
        nonZero = _mm_add_ps(nonZero, _mm_andnot_ps(_mm_cmpeq_ps(v, _mm_setzero_ps()), one));
    }
    alignas(16) float lanes[2][4];
    _mm_store_ps(lanes[0], magnitude);
    _mm_store_ps(lanes[1], nonZero);
    const float sum = (lanes[0][0] + lanes[0][1]) + (lanes[0][2] + lanes[0][3]);
    const float count = (lanes[1][0] + lanes[1][1]) + (lanes[1][2] + lanes[1][3]);
    // NaN or infinite LLRs make the scale meaningless: such a frame decodes
    // as if it carried nothing.
    if (!(sum > 0.0f) || !std::isfinite(sum)) {
        std::fill(llr.begin(), llr.end(), std::int16_t{0});
        return;
    }
    const float scale = kMeanLevel * count / sum;
    const __m128 factor = _mm_set1_ps(scale);
    const __m128 top = _mm_set1_ps(127.0f);
    const __m128 bottom = _mm_set1_ps(-127.0f);
    for (std::size_t i = 0; i < padded; i += 8) {
        // Rounded to the nearest integer, ties to even.
        const __m128 a =
            _mm_max_ps(_mm_min_ps(_mm_mul_ps(_mm_loadu_ps(in + i), factor), top), bottom);
        const __m128 b =
            _mm_max_ps(_mm_min_ps(_mm_mul_ps(_mm_loadu_ps(in + i + 4), factor), top), bottom);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(llr.data() + i),
                         _mm_packs_epi32(_mm_cvtps_epi32(a), _mm_cvtps_epi32(b)));
    }
}

void ViterbiDecoder::decode(std::span<const float> motherLlrs, std::span<std::uint8_t> info) {
    const std::size_t steps = motherLlrs.size() / 2;
    assert(steps >= static_cast<std::size_t>(kMemory) && info.size() == steps - kMemory);
    if (steps < static_cast<std::size_t>(kMemory)) return;
    quantise(motherLlrs, llr_);
    decisions_.resize(steps);
    const int count = static_cast<int>(steps);
    switch (kernel_) {
    case ViterbiKernel::Avx512:
        acsAvx512(llr_.data(), count, decisions_.data());
        break;
    case ViterbiKernel::Avx2:
        acsAvx2(llr_.data(), count, decisions_.data());
        break;
    default:
        acsSse2(llr_.data(), count, decisions_.data());
        break;
    }
    if (kernel_ == ViterbiKernel::Avx512)
        traceBack<false>(decisions_.data(), steps, info.data(), info.size());
    else
        traceBack<true>(decisions_.data(), steps, info.data(), info.size());
}

void ViterbiDecoder::decodePair(std::span<const float> motherLlrsA, std::span<std::uint8_t> infoA,
                                std::span<const float> motherLlrsB, std::span<std::uint8_t> infoB) {
    const std::size_t steps = motherLlrsA.size() / 2;
    if (kernel_ == ViterbiKernel::Sse2 || motherLlrsB.size() / 2 != steps ||
        infoA.size() != infoB.size() || steps < static_cast<std::size_t>(kMemory)) {
        decode(motherLlrsA, infoA);
        decode(motherLlrsB, infoB);
        return;
    }
    assert(infoA.size() == steps - kMemory);
    quantise(motherLlrsA, llr_);
    quantise(motherLlrsB, llrB_);
    decisions_.resize(steps);
    decisionsB_.resize(steps);
    const int count = static_cast<int>(steps);
    if (kernel_ == ViterbiKernel::Avx512) {
        acsAvx512Pair(llr_.data(), llrB_.data(), count, decisions_.data(), decisionsB_.data());
        traceBackPair<false>(decisions_.data(), decisionsB_.data(), steps, infoA.data(),
                             infoB.data(), infoA.size());
    } else {
        acsAvx2Pair(llr_.data(), llrB_.data(), count, decisions_.data(), decisionsB_.data());
        traceBackPair<true>(decisions_.data(), decisionsB_.data(), steps, infoA.data(),
                            infoB.data(), infoA.size());
    }
}

} // namespace cofdm::coding
