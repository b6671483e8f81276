#pragma once

// The command line of cofdm-ber, read into sweep settings.

#include <cstdint>
#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep_settings.h"

namespace cofdm {

struct BerCommand {
    enum class Action { Run, Part, Merge, Help, Version, Error };
    Action action = Action::Run;
    BerSweepSettings settings;
    std::string message; // the one-line mistake for Error
    // Part: each point's blocks firstBlock to lastBlock.
    std::int64_t firstBlock = 0;
    std::int64_t lastBlock = 0;
    std::vector<std::string> partFiles; // Merge
};

// arguments without the program name.
BerCommand readBerArguments(const std::vector<std::string>& arguments);

std::string berUsage();

} // namespace cofdm
