#include "cofdm/coding/soft_demapper.h"

#include <limits>

namespace cofdm::coding {

std::array<float, 4> demapMaxLog(const Constellation& constellation, ComplexPoint equalised,
                                 double weight) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // nearest[bit][value]: the smallest squared distance among labels whose
    // bit `bit` has that value.
    double nearest[4][2] = {{kInf, kInf}, {kInf, kInf}, {kInf, kInf}, {kInf, kInf}};
    for (int label = 0; label < 16; ++label) {
        const ComplexPoint x = constellation.point(label);
        const double dRe = equalised.re - x.re;
        const double dIm = equalised.im - x.im;
        const double d2 = dRe * dRe + dIm * dIm;
        for (int bit = 0; bit < 4; ++bit) {
            double& slot = nearest[bit][(label >> (3 - bit)) & 1];
            if (d2 < slot) slot = d2;
        }
    }
    std::array<float, 4> llr{};
    for (int bit = 0; bit < 4; ++bit)
        llr[static_cast<std::size_t>(bit)] =
            weight == 0.0 ? 0.0f : static_cast<float>(weight * (nearest[bit][1] - nearest[bit][0]));
    return llr;
}

} // namespace cofdm::coding
