// cofdm-ber: the error-rate sweep without a window.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ber_arguments.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"

#ifndef COFDM_VERSION
#define COFDM_VERSION "unknown"
#endif

namespace {

// "\r[#########...........]  45 %" on a terminal's standard error.
void drawProgress(double fraction) {
    constexpr int kWidth = 40;
    const int filled = static_cast<int>(fraction * kWidth + 0.5);
    std::string bar = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] ";
    std::fprintf(stderr, "%s%3d %%", bar.c_str(), static_cast<int>(fraction * 100.0 + 0.5));
    std::fflush(stderr);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cofdm::BerCommand command = cofdm::readBerArguments(arguments);
    switch (command.action) {
    case cofdm::BerCommand::Action::Help:
        std::cout << cofdm::berUsage();
        return 0;
    case cofdm::BerCommand::Action::Version:
        std::cout << "cofdm-ber " << COFDM_VERSION << '\n';
        return 0;
    case cofdm::BerCommand::Action::Error:
        std::cerr << "cofdm-ber: " << command.message << " (see cofdm-ber --help)\n";
        return 2;
    case cofdm::BerCommand::Action::Run:
        break;
    }

    cofdm::BerSweepObserver observer;
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) observer.progress = drawProgress;
    const std::vector<cofdm::BerPoint> points = cofdm::BerSweep(command.settings).run(observer);
    if (terminal) std::fputs("\r\033[K", stderr);
    // All at once at the end: a run that is cut short leaves no partial table.
    std::cout << cofdm::berCsv(points) << std::flush;
    return std::cout ? 0 : 1;
}
