/*
 * Builds the pass-through link: a unit diagonal coupling and a unit noise scale on every carrier,
 * flagged as identity.
 */
#include "cofdm/link/link_operator.h"

namespace cofdm {

LinkOperator LinkOperator::identity() {
    LinkOperator op;
    for (int k = 0; k < kCarrierCount; ++k) {
        op.current[k][k] = {1.0, 0.0};
        op.noiseScale[k] = 1.0;
    }
    op.isIdentity = true;
    return op;
}

} // namespace cofdm
