#pragma once

// Numbers as the sweep writes them (CSV, options, part files): to_chars
// ignores the locale ('.' always) and gives the shortest text that reads
// back as the same double.

#include <charconv>
#include <string>

namespace cofdm {

inline std::string shortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

} // namespace cofdm
