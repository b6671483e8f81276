#pragma once

#include <array>
#include <string>

namespace cofdm::testing {

// The sixteen patterns in the selectors' list order; index 0 is "0000".
inline const std::array<std::string, 16> kPatternList{
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

} // namespace cofdm::testing
