#include "cofdm/sweep/fast_link_chain.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "cofdm/normal_generator.h"
#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm {

namespace {

constexpr int kN = kCarrierCount;
constexpr int kBatch = 64;  // symbols per pass through each step

static_assert(kBatch % NormalGenerator::kLanes == 0 && kBatch * kN % (2 * NormalGenerator::kLanes) == 0);

// The panel's mapping read once: each pattern's point, and for each pair
// (sent pattern, decided levels) the number of differing bits.
struct QamTables {
    std::array<double, 16> re{};
    std::array<double, 16> im{};
    std::array<std::array<std::uint8_t, 16>, 16> errorBits{};  // [sent][4 * levelRe + levelIm]
};

// Index of the nearest of -1, -0.3, 0.3, 1; a value on a boundary goes to the
// level above it and NaN to -1, as the receiver decides.
inline int levelIndex(double value) {
    return static_cast<int>(value >= -0.65) + static_cast<int>(value >= 0.0) +
           static_cast<int>(value >= 0.65);
}

inline double levelNumber(double value) {
    return (value >= -0.65 ? 1.0 : 0.0) + (value >= 0.0 ? 1.0 : 0.0) + (value >= 0.65 ? 1.0 : 0.0);
}

QamTables buildTables() {
    QamTables t;
    std::array<int, 16> patternOfLevels{};
    for (int v = 0; v < 16; ++v) {
        const ComplexPoint p = PatternPoint(NibbleToBitString(v)).value_or(ComplexPoint{});
        t.re[v] = p.re;
        t.im[v] = p.im;
        patternOfLevels[4 * levelIndex(p.re) + levelIndex(p.im)] = v;
    }
    for (int v = 0; v < 16; ++v) {
        for (int d = 0; d < 16; ++d) {
            t.errorBits[v][d] = static_cast<std::uint8_t>(
                std::popcount(static_cast<unsigned>(v ^ patternOfLevels[d])));
        }
    }
    return t;
}

const QamTables& tables() {
    static const QamTables t = buildTables();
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
    alignas(64) double decided[kBatch][kN];  // 4 * levelRe + levelIm, kept in doubles so the pass vectorises

    void setPoint(const QamTables& t, int row, int k, std::uint8_t value) {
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
            m.aRe[k][j] = link.current[k][j].real();
            m.aIm[k][j] = link.current[k][j].imag();
            m.bRe[k][j] = link.previous[k][j].real();
            m.bIm[k][j] = link.previous[k][j].imag();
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
                re += m.aRe[k][j] * cr[j] - m.aIm[k][j] * ci[j] + m.bRe[k][j] * pr[j] - m.bIm[k][j] * pi[j];
                im += m.aRe[k][j] * ci[j] + m.aIm[k][j] * cr[j] + m.bRe[k][j] * pi[j] + m.bIm[k][j] * pr[j];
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
void setPatterns(const QamTables& t, Batch& b, int row, std::uint64_t word) {
    for (int k = 0; k < kN; ++k) {
        const auto value = static_cast<std::uint8_t>((word >> (4 * k)) & 15U);
        if (row > 0) b.pattern[row - 1][k] = value;
        b.setPoint(t, row, k, value);
    }
}

// The symbols of a batch: rows 1 to kBatch.
void drawPatterns(const QamTables& t, NormalGenerator& generator, Batch& b) {
    generator.fillWords(b.words, kBatch);
    for (int row = 1; row <= kBatch; ++row) setPatterns(t, b, row, b.words[row - 1]);
}

// The symbol on the line before the first one counted: row 0.
void drawLineBefore(const QamTables& t, NormalGenerator& generator, Batch& b) {
    generator.fillWords(b.words, kBatch);
    setPatterns(t, b, 0, b.words[0]);
}

} // namespace

ChainCounts& ChainCounts::operator+=(const ChainCounts& other) {
    symbols += other.symbols;
    bitErrors += other.bitErrors;
    symbolErrors += other.symbolErrors;
    return *this;
}

FastLinkChain::FastLinkChain(const LinkOperator& link, double snrDb, bool noiseOn)
    : link_(link), noiseOn_(noiseOn) {
    // Complex variance per carrier 1.09 / 10^(snr/10), half of it on each axis.
    const double axisVariance = 1.09 / std::pow(10.0, snrDb / 10.0) / 2.0;
    for (int k = 0; k < kN; ++k) noiseSigma_[k] = std::sqrt(axisVariance) * link.noiseScale[k];
}

// Built for each x86-64 level, the widest its vector unit allows; the
// arithmetic is the same (no fused multiply-add), so are the counts.
__attribute__((target_clones("default", "avx2", "arch=x86-64-v4")))
ChainCounts FastLinkChain::run(RandomStream stream, std::int64_t maxSymbols, std::int64_t errorLimit) const {
    ChainCounts counts;
    if (maxSymbols <= 0) return counts;
    const QamTables& t = tables();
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
                b.decided[s][k] = 4.0 * levelNumber(b.yRe[s][k]) + levelNumber(b.yIm[s][k]);
            }
        }
        for (int s = 0; s < n; ++s) {
            int bitErrors = 0;
            int symbolErrors = 0;
            for (int k = 0; k < kN; ++k) {
                const int e = t.errorBits[b.pattern[s][k]][static_cast<int>(b.decided[s][k])];
                bitErrors += e;
                symbolErrors += static_cast<int>(e != 0);
            }
            ++counts.symbols;
            counts.bitErrors += bitErrors;
            counts.symbolErrors += symbolErrors;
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
    const QamTables& t = tables();
    const SplitMatrices m = split(link_);
    NormalGenerator generator(stream.seed, stream.stream);
    Batch b{};
    std::fill(std::begin(b.xRe[0]), std::end(b.xRe[0]), 0.0);
    std::fill(std::begin(b.xIm[0]), std::end(b.xIm[0]), 0.0);
    for (std::size_t done = 0; done < symbols.size(); done += kBatch) {
        const int n = static_cast<int>(std::min<std::size_t>(kBatch, symbols.size() - done));
        for (int s = 0; s < n; ++s) {
            for (int k = 0; k < kN; ++k) b.setPoint(t, s + 1, k, symbols[done + s][k] & 15U);
        }
        applyLink(link_, m, b, n);
        if (noiseOn_) addNoise(noiseSigma_, generator, b, n);
        for (int s = 0; s < n; ++s) {
            ReceivedPoints points{};
            for (int k = 0; k < kN; ++k) points[k] = {b.yRe[s][k], b.yIm[s][k]};
            received.push_back(points);
        }
        b.carryLast(n);
    }
    return received;
}

} // namespace cofdm
