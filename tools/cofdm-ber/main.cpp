// cofdm-ber: the error-rate sweep without a window.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ber_arguments.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/sweep_parts.h"

#ifndef COFDM_VERSION
// Used when the build does not define COFDM_VERSION; --version then prints this text.
#define COFDM_VERSION "unknown"
#endif

namespace {

// "\r[#########...........]  45 %" on a terminal's standard error.
void drawProgress(double fraction) {
    constexpr int kWidth = 40;
    // The bar width and the percentage are both rounded to the nearest whole number. For example,
    // fraction 0.45 gives 0.45*40+0.5 = 18.5, which becomes 18 filled cells and 22 dots, shown as
    // 45 %.
    const int filled = static_cast<int>(fraction * kWidth + 0.5);
    std::string bar = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] ";
    std::fprintf(stderr, "%s%3d %%", bar.c_str(), static_cast<int>(fraction * 100.0 + 0.5));
    // Standard error may be buffered, so without a flush the bar could appear late or in bursts.
    std::fflush(stderr);
}

// A part's settings line read back the way the command line is.
std::optional<cofdm::BerSweepSettings> settingsOfLine(const std::string& line) {
    // The line is split on whitespace only, and each word becomes one argument, as if it had been
    // typed on the command line.
    std::istringstream words(line);
    std::vector<std::string> arguments;
    for (std::string word; words >> word;)
        arguments.push_back(word);
    const cofdm::BerCommand command = cofdm::readBerArguments(arguments);
    // Any other action, including Part, Help or Error, means the line does not describe a plain
    // run, so the part's settings are rejected.
    if (command.action != cofdm::BerCommand::Action::Run) return std::nullopt;
    return command.settings;
}

// Exits with 2 on unreadable or inconsistent parts and 1 if writing the table fails.
int merge(const std::vector<std::string>& files) {
    std::vector<std::string> texts;
    // Every file is read whole before any merging, so one unreadable file stops the merge before
    // anything is printed.
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "cofdm-ber: cannot read the part file " << file << '\n';
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    const cofdm::SweepMerge merged = cofdm::mergeSweepParts(texts, files, settingsOfLine);
    if (!merged.error.empty()) {
        std::cerr << "cofdm-ber: " << merged.error << '\n';
        return 2;
    }
    std::cout << cofdm::berCsv(merged.points) << std::flush;
    return std::cout ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Skips argv[0], because readBerArguments expects the arguments without the program name.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const cofdm::BerCommand command = cofdm::readBerArguments(arguments);
    // Exit codes are 0 on success, 2 for bad arguments or parts, and 1 when standard output could
    // not be written.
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
    case cofdm::BerCommand::Action::Merge:
        return merge(command.partFiles);
    case cofdm::BerCommand::Action::Part:
        std::cout << cofdm::sweepPartText(command.settings, command.firstBlock, command.lastBlock)
                  << std::flush;
        return std::cout ? 0 : 1;
    case cofdm::BerCommand::Action::Run:
        break;
    }

    cofdm::BerSweepObserver observer;
    // The progress bar is drawn only when standard error is a terminal, so a redirected log gets
    // no carriage-return lines.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) observer.progress = drawProgress;
    const std::vector<cofdm::BerPoint> points = cofdm::BerSweep(command.settings).run(observer);
    // "\r" moves back to the start of the line, and "\033[K" erases the bar before the table is
    // written.
    if (terminal) std::fputs("\r\033[K", stderr);
    // All at once at the end: a run that is cut short leaves no partial table.
    std::cout << cofdm::berCsv(points) << std::flush;
    return std::cout ? 0 : 1;
}
