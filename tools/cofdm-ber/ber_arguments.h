#pragma once

// The command line of cofdm-ber, read into sweep settings.

#include <string>
#include <vector>

#include "cofdm/sweep/ber_sweep_settings.h"

namespace cofdm {

struct BerCommand {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    BerSweepSettings settings;
    std::string message; // the one-line mistake for Error
};

// arguments without the program name.
BerCommand readBerArguments(const std::vector<std::string>& arguments);

std::string berUsage();

} // namespace cofdm
