#include "cofdm/sweep/fast_link_chain.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "cofdm/normal_generator.h"

namespace cofdm {

namespace {

constexpr int kN = kCarrierCount;
constexpr int kBatch = 64; // symbols per pass through each step

static_assert(kBatch % NormalGenerator::kLanes == 0 &&
              kBatch * kN % (2 * NormalGenerator::kLanes) == 0);

using Tables = FastLinkChain::Tables;

// 0 to 3: the number of thresholds at or below the value (NaN: 0), as a double
// so that the decision pass vectorises.
inline double levelNumber(double value, double t0, double t1, double t2) {
    return (value >= t0 ? 1.0 : 0.0) + (value >= t1 ? 1.0 : 0.0) + (value >= t2 ? 1.0 : 0.0);
}

Tables buildTables(const Constellation& c, const CarrierMask& on) {
    Tables t{};
    t.thresholds = c.thresholds();
    t.bitsPerSymbol = 0;
    for (int k = 0; k < kN; ++k) {
        t.offBit[k] = on[k] ? 0 : 16;
        if (on[k]) t.bitsPerSymbol += Constellation::kBitsPerPoint;
    }
    for (int v = 0; v < 16; ++v) {
        // A carrier off sends nothing: its column of the map is zero.
        t.re[v] = c.point(v).re;
        t.im[v] = c.point(v).im;
        for (int re = 0; re < 4; ++re) {
            for (int im = 0; im < 4; ++im) {
                const auto e =
                    static_cast<std::uint32_t>(bitDifferences(v, c.valueOfLevels(re, im)));
                t.errorWord[v][4 * re + im] = e | (e > 0 ? 1U : 0U) << 8 | (e * e) << 16;
            }
        }
    }
    return t;
}

// One batch of symbols, the row before the first holding the symbol before it.
struct Batch {
    alignas(64) std::uint8_t pattern[kBatch][kN];
    alignas(64) double xRe[kBatch + 1][kN];
    alignas(64) double xIm[kBatch + 1][kN];
    alignas(64) double yRe[kBatch][kN];
    alignas(64) double yIm[kBatch][kN];
    alignas(64) std::uint64_t words[kBatch];
    alignas(64) double noiseRe[kBatch][kN];
    alignas(64) double noiseIm[kBatch][kN];
    alignas(64) double decided[kBatch]
                              [kN]; // 4 * levelRe + levelIm, kept in doubles so the pass vectorises

    void setPoint(const Tables& t, int row, int k, std::uint8_t value) {
        xRe[row][k] = t.re[value];
        xIm[row][k] = t.im[value];
    }
    void carryLast(int n) {
        std::copy(std::begin(xRe[n]), std::end(xRe[n]), std::begin(xRe[0]));
        std::copy(std::begin(xIm[n]), std::end(xIm[n]), std::begin(xIm[0]));
    }
};

struct SplitMatrices {
    alignas(64) double aRe[kN][kN];
    alignas(64) double aIm[kN][kN];
    alignas(64) double bRe[kN][kN];
    alignas(64) double bIm[kN][kN];
};

SplitMatrices split(const LinkOperator& link) {
    SplitMatrices m{};
    for (int k = 0; k < kN; ++k) {
        for (int j = 0; j < kN; ++j) {
            m.aRe[k][j] = link.current[k][j].re;
            m.aIm[k][j] = link.current[k][j].im;
            m.bRe[k][j] = link.previous[k][j].re;
            m.bIm[k][j] = link.previous[k][j].im;
        }
    }
    return m;
}

void applyLink(const LinkOperator& link, const SplitMatrices& m, Batch& b, int n) {
    if (link.isIdentity) {
        for (int s = 0; s < n; ++s) {
            for (int k = 0; k < kN; ++k) {
                b.yRe[s][k] = b.xRe[s + 1][k];
                b.yIm[s][k] = b.xIm[s + 1][k];
            }
        }
        return;
    }
    for (int s = 0; s < n; ++s) {
        const double* cr = b.xRe[s + 1];
        const double* ci = b.xIm[s + 1];
        const double* pr = b.xRe[s];
        const double* pi = b.xIm[s];
        for (int k = 0; k < kN; ++k) {
            double re = 0.0;
            double im = 0.0;
            for (int j = 0; j < kN; ++j) {
                re += m.aRe[k][j] * cr[j] - m.aIm[k][j] * ci[j] + m.bRe[k][j] * pr[j] -
                      m.bIm[k][j] * pi[j];
                im += m.aRe[k][j] * ci[j] + m.aIm[k][j] * cr[j] + m.bRe[k][j] * pi[j] +
                      m.bIm[k][j] * pr[j];
            }
            b.yRe[s][k] = re;
            b.yIm[s][k] = im;
        }
    }
}

void addNoise(const std::array<double, kN>& sigma, NormalGenerator& generator, Batch& b, int n) {
    generator.fillNormals(&b.noiseRe[0][0], kBatch * kN);
    generator.fillNormals(&b.noiseIm[0][0], kBatch * kN);
    for (int s = 0; s < n; ++s) {
        for (int k = 0; k < kN; ++k) {
            b.yRe[s][k] += sigma[k] * b.noiseRe[s][k];
            b.yIm[s][k] += sigma[k] * b.noiseIm[s][k];
        }
    }
}

// Eight patterns from a word, carrier k in bits 4k to 4k + 3.
void setPatterns(const Tables& t, Batch& b, int row, std::uint64_t word) {
    for (int k = 0; k < kN; ++k) {
        const auto value = static_cast<std::uint8_t>((word >> (4 * k)) & 15U);
        if (row > 0) b.pattern[row - 1][k] = static_cast<std::uint8_t>(value | t.offBit[k]);
        b.setPoint(t, row, k, value);
    }
}

// The symbols of a batch: rows 1 to kBatch.
void drawPatterns(const Tables& t, NormalGenerator& generator, Batch& b) {
    generator.fillWords(b.words, kBatch);
    for (int row = 1; row <= kBatch; ++row)
        setPatterns(t, b, row, b.words[row - 1]);
}

// The symbol on the line before the first one counted: row 0.
void drawLineBefore(const Tables& t, NormalGenerator& generator, Batch& b) {
    generator.fillWords(b.words, kBatch);
    setPatterns(t, b, 0, b.words[0]);
}

} // namespace

ChainCounts& ChainCounts::operator+=(const ChainCounts& other) {
    symbols += other.symbols;
    bits += other.bits;
    bitErrors += other.bitErrors;
    errorEvents += other.errorEvents;
    eventErrorSquares += other.eventErrorSquares;
    frames += other.frames;
    rawBits += other.rawBits;
    rawBitErrors += other.rawBitErrors;
    return *this;
}

FastLinkChain::FastLinkChain(const LinkOperator& link, double esN0Db, bool noiseOn,
                             const Constellation& constellation)
    : link_(link), tables_(buildTables(constellation, link.carriersOn)), noiseOn_(noiseOn) {
    // Complex variance per carrier Es / 10^(Es/N0 / 10), half of it on each axis.
    const double axisVariance = constellation.meanEnergy() / std::pow(10.0, esN0Db / 10.0) / 2.0;
    for (int k = 0; k < kN; ++k)
        noiseSigma_[k] = std::sqrt(axisVariance) * link.noiseScale[k];
}

// Built for each x86-64 level, the widest its vector unit allows; the
// arithmetic is the same (no fused multiply-add), so are the counts.
__attribute__((target_clones("default", "avx2", "arch=x86-64-v4"))) ChainCounts
FastLinkChain::run(RandomStream stream, std::int64_t maxSymbols, std::int64_t errorLimit) const {
    ChainCounts counts;
    if (maxSymbols <= 0) return counts;
    const Tables& t = tables_;
    const double t0 = t.thresholds[0];
    const double t1 = t.thresholds[1];
    const double t2 = t.thresholds[2];
    const SplitMatrices m = split(link_);
    NormalGenerator generator(stream.seed, stream.stream);
    Batch b{};
    drawLineBefore(t, generator, b);
    for (std::int64_t done = 0; done < maxSymbols; done += kBatch) {
        // Whole batches are drawn even when fewer symbols are left, so that
        // symbol n gets the same patterns and noise whatever maxSymbols is.
        const int n = static_cast<int>(std::min<std::int64_t>(kBatch, maxSymbols - done));
        drawPatterns(t, generator, b);
        applyLink(link_, m, b, n);
        if (noiseOn_) addNoise(noiseSigma_, generator, b, n);
        // Decisions in one pass the compiler vectorises, then the counts.
        for (int s = 0; s < n; ++s) {
            for (int k = 0; k < kN; ++k) {
                b.decided[s][k] = 4.0 * levelNumber(b.yRe[s][k], t0, t1, t2) +
                                  levelNumber(b.yIm[s][k], t0, t1, t2);
            }
        }
        for (int s = 0; s < n; ++s) {
            // At most 8 x 4 = 32 bit errors, 8 events and 8 x 16 = 128 in
            // squares: each byte of the sum stays below 256.
            std::uint32_t sum = 0;
            for (int k = 0; k < kN; ++k)
                sum += t.errorWord[b.pattern[s][k]][static_cast<int>(b.decided[s][k])];
            const auto bitErrors = static_cast<std::int64_t>(sum & 0xFF);
            ++counts.symbols;
            counts.bits += t.bitsPerSymbol;
            counts.bitErrors += bitErrors;
            counts.errorEvents += static_cast<std::int64_t>((sum >> 8) & 0xFF);
            counts.eventErrorSquares += static_cast<std::int64_t>(sum >> 16);
            if (counts.bitErrors >= errorLimit) return counts;
        }
        b.carryLast(n);
    }
    return counts;
}

std::vector<ReceivedPoints> FastLinkChain::receive(const std::vector<SymbolPatterns>& symbols,
                                                   RandomStream stream) const {
    std::vector<ReceivedPoints> received;
    received.reserve(symbols.size());
    const Tables& t = tables_;
    const SplitMatrices m = split(link_);
    NormalGenerator generator(stream.seed, stream.stream);
    Batch b{};
    std::fill(std::begin(b.xRe[0]), std::end(b.xRe[0]), 0.0);
    std::fill(std::begin(b.xIm[0]), std::end(b.xIm[0]), 0.0);
    for (std::size_t done = 0; done < symbols.size(); done += kBatch) {
        const int n = static_cast<int>(std::min<std::size_t>(kBatch, symbols.size() - done));
        for (int s = 0; s < n; ++s) {
            for (int k = 0; k < kN; ++k)
                b.setPoint(t, s + 1, k, symbols[done + s][k] & 15U);
        }
        applyLink(link_, m, b, n);
        if (noiseOn_) addNoise(noiseSigma_, generator, b, n);
        for (int s = 0; s < n; ++s) {
            ReceivedPoints points{};
            for (int k = 0; k < kN; ++k)
                points[k] = {b.yRe[s][k], b.yIm[s][k]};
            received.push_back(points);
        }
        b.carryLast(n);
    }
    return received;
}

} // namespace cofdm
