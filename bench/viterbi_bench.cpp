#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "cofdm/coding/convolutional_code.h"
#include "cofdm/coding/viterbi_decoder.h"
#include "cofdm/coding/viterbi_reference.h"

namespace cofdm::bench {
namespace {

using namespace cofdm::coding;

// The frames the VOLK peer decodes: 2048 information bits closed by 6 tail
// zeros, rate 1/2, BPSK at Eb/N0 3 dB (tail not charged, as there), soft
// inputs. 64 different noisy frames are decoded in turn.
constexpr int kInfoBits = 2048;
constexpr int kFrames = 64;

struct NoisyFrames {
    std::vector<std::vector<float>> llrs;
};

const NoisyFrames& noisyFrames() {
    static const NoisyFrames frames = [] {
        NoisyFrames f;
        std::mt19937_64 rng(1);
        const double esN0 = std::pow(10.0, 3.0 / 10.0) * 0.5;
        const double sigma = std::sqrt(1.0 / (2.0 * esN0));
        std::normal_distribution<double> noise(0.0, sigma);
        for (int k = 0; k < kFrames; ++k) {
            std::vector<std::uint8_t> info(kInfoBits);
            for (auto& b : info)
                b = static_cast<std::uint8_t>(rng() & 1u);
            const std::vector<std::uint8_t> coded = encodeTerminated(CodeRate::R1_2, info);
            std::vector<float> llr(coded.size());
            for (std::size_t i = 0; i < coded.size(); ++i) {
                const double r = (coded[i] ? -1.0 : 1.0) + noise(rng);
                llr[i] = static_cast<float>(2.0 * r / (sigma * sigma));
            }
            f.llrs.push_back(std::move(llr));
        }
        return f;
    }();
    return frames;
}

// Decoded information bits per second on one core, soft decisions, rate 1/2;
// the argument picks the kernel (0 the widest available, 1 SSE2, 2 AVX2, 3 AVX-512).
// Wall-clock time, as the peer measures.
void BM_Viterbi(benchmark::State& st) {
    const auto kernel = static_cast<ViterbiKernel>(st.range(0));
    if (!ViterbiDecoder::supported(kernel)) {
        st.SkipWithError("kernel not supported here");
        return;
    }
    const NoisyFrames& frames = noisyFrames();
    ViterbiDecoder decoder(kernel);
    std::vector<std::uint8_t> info(kInfoBits);
    std::size_t k = 0;
    for (auto _ : st) {
        decoder.decode(frames.llrs[k], info);
        benchmark::DoNotOptimize(info.data());
        k = (k + 1) % frames.llrs.size();
    }
    st.SetItemsProcessed(st.iterations() * kInfoBits);
    st.counters["Mbit/s"] = benchmark::Counter(
        static_cast<double>(st.iterations()) * kInfoBits * 1e-6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Viterbi)
    ->DenseRange(0, 3)
    ->ArgName("kernel")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The same frames two at a time through decodePair (the wide kernels run the
// two trellises side by side), as the sweep can feed the decoder; the
// argument picks the kernel as above.
void BM_ViterbiPair(benchmark::State& st) {
    const auto kernel = static_cast<ViterbiKernel>(st.range(0));
    if (!ViterbiDecoder::supported(kernel)) {
        st.SkipWithError("kernel not supported here");
        return;
    }
    const NoisyFrames& frames = noisyFrames();
    ViterbiDecoder decoder(kernel);
    std::vector<std::uint8_t> infoA(kInfoBits), infoB(kInfoBits);
    std::size_t k = 0;
    for (auto _ : st) {
        decoder.decodePair(frames.llrs[k], infoA, frames.llrs[k + 1], infoB);
        benchmark::DoNotOptimize(infoA.data());
        benchmark::DoNotOptimize(infoB.data());
        k = (k + 2) % frames.llrs.size();
    }
    st.SetItemsProcessed(st.iterations() * 2 * kInfoBits);
    st.counters["Mbit/s"] = benchmark::Counter(
        static_cast<double>(st.iterations()) * 2 * kInfoBits * 1e-6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViterbiPair)
    ->DenseRange(0, 3)
    ->ArgName("kernel")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ViterbiReference(benchmark::State& st) {
    const NoisyFrames& frames = noisyFrames();
    std::size_t k = 0;
    for (auto _ : st) {
        const std::vector<std::uint8_t> info = decodeViterbiReference(frames.llrs[k]);
        benchmark::DoNotOptimize(info.data());
        k = (k + 1) % frames.llrs.size();
    }
    st.SetItemsProcessed(st.iterations() * kInfoBits);
    st.counters["Mbit/s"] = benchmark::Counter(
        static_cast<double>(st.iterations()) * kInfoBits * 1e-6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ViterbiReference)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace cofdm::bench
