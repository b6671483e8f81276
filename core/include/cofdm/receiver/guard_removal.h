#pragma once

// Receiver stage 1: the guard is dropped, the useful part kept (eight holds).

#include <span>
#include <vector>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

class GuardRemoval {
public:
    explicit GuardRemoval(SymbolTiming timing) : timing_(timing) {}

    // The usefulUs() values that follow the guard of one received symbol
    // (symbolUs() values, guard first).
    std::span<const ComplexPoint> usefulPart(const std::vector<ComplexPoint>& symbol) const {
        return std::span<const ComplexPoint>(symbol).subspan(
            static_cast<std::size_t>(timing_.guardUs),
            static_cast<std::size_t>(timing_.usefulUs()));
    }

private:
    SymbolTiming timing_;
};

} // namespace cofdm
