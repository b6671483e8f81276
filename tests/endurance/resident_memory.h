#pragma once

// The process's resident set size, from /proc/self/status (VmRSS), in bytes;
// 0 when it cannot be read.

#include <fstream>
#include <string>

inline long long residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024; // the kernel writes kB
    return 0;
}
