/*
 * Turns the cofdm-ber command line into a BerCommand and supplies its help text. readBerArguments
 * walks the arguments in order. It splits "--option=value" at the first '=', or else takes the
 * next argument as the value. Help and version return at once, the three --no- flags clear link
 * settings, --merge must come first and takes all remaining arguments as part files, and --blocks
 * writes into the command itself. Other options are looked up in a table of readers, which parse
 * into BerSweepSettings through number, numberIn and wholeIn and throw BadArgument; the one catch
 * turns it into the Error action with its message.
 */
#include "ber_arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace cofdm {

namespace {

// A mistake on the command line, with the text the user sees.
struct BadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// strtod must consume the whole text, so "12abc" stops at 'a' and is refused. Empty text, an
// overflow flagged by ERANGE, and inf or nan (caught by isfinite) are refused too. errno is
// cleared first because strtod sets it only on failure.
double number(const std::string& option, const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE ||
        !std::isfinite(value)) {
        throw BadArgument(option + " expects a number, not '" + text + "'");
    }
    return value;
}

// The bounds are inclusive. The message prints them with %g, e.g. "--snr must lie between -50 and
// 100, not 120".
double numberIn(const std::string& option, const std::string& text, double low, double high) {
    const double value = number(option, text);
    if (value < low || value > high) {
        char range[96];
        std::snprintf(range, sizeof range, " must lie between %g and %g", low, high);
        throw BadArgument(option + range + ", not " + text);
    }
    return value;
}

// A whole number (1e7 is one) from low to high.
std::int64_t wholeIn(const std::string& option, const std::string& text, double low, double high) {
    // Range is checked before wholeness, so "2.5" for --threads fails as not whole while "2000"
    // fails on range. The upper bounds passed here all fit in int64, so the cast keeps the value.
    const double value = numberIn(option, text, low, high);
    if (value != std::floor(value))
        throw BadArgument(option + " expects a whole number, not " + text);
    return static_cast<std::int64_t>(value);
}

void readSnrRange(const std::string& text, BerSweepSettings& s) {
    // second stays npos when there is no first colon, so one test covers both cases and exactly
    // two colons are required. For "0:20:1", first is 1 and second is 4, giving min "0", max "20"
    // and step "1".
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) {
        throw BadArgument("--snr expects min:max:step, not '" + text + "'");
    }
    s.snrMinDb = numberIn("--snr", text.substr(0, first), -50.0, 100.0);
    s.snrMaxDb = numberIn("--snr", text.substr(first + 1, second - first - 1), -50.0, 100.0);
    // The step gets no numberIn range; the checks below bound it instead.
    s.snrStepDb = number("--snr", text.substr(second + 1));
    // The checks run in order: min not above max, step positive, step at least 0.001 dB, and at
    // most 100000 steps. For example, -50:100:0.001 gives 150000 steps and is refused.
    if (s.snrMinDb > s.snrMaxDb)
        throw BadArgument("--snr: the minimum " + text.substr(0, first) + " is above the maximum");
    if (!(s.snrStepDb > 0.0)) throw BadArgument("--snr: the step must be above 0");
    if (s.snrStepDb < 0.001) throw BadArgument("--snr: the step must be at least 0.001 dB");
    if ((s.snrMaxDb - s.snrMinDb) / s.snrStepDb > 100000.0)
        throw BadArgument("--snr: more than 100000 points");
}

// Eight 0/1, "Porteuse 1" first, at least one carrier on.
void readCarrierMask(const std::string& text, BerSweepSettings& s) {
    // The mask needs exactly kCarrierCount characters, each 0 or 1. The k-th character sets
    // carrier k, "Porteuse 1" first, and an all-zero mask is refused.
    if (text.size() != kCarrierCount || text.find_first_not_of("01") != std::string::npos) {
        throw BadArgument("--carriers expects eight 0 or 1, not '" + text + "'");
    }
    if (text.find('1') == std::string::npos) throw BadArgument("--carriers: no carrier is on");
    for (int k = 0; k < kCarrierCount; ++k)
        s.link.carriersOn[k] = text[k] == '1';
}

// FIRST:LAST, whole block numbers, FIRST <= LAST.
void readBlocks(const std::string& text, BerCommand& command) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos)
        throw BadArgument("--blocks expects FIRST:LAST, not '" + text + "'");
    // Both ends are whole numbers from 0 to 1e12, and equal ends select a single block. Parsing
    // --blocks also switches the action to Part.
    command.firstBlock = wholeIn("--blocks", text.substr(0, colon), 0, 1e12);
    command.lastBlock = wholeIn("--blocks", text.substr(colon + 1), 0, 1e12);
    if (command.firstBlock > command.lastBlock)
        throw BadArgument("--blocks: the first block " + text.substr(0, colon) +
                          " is after the last");
    command.action = BerCommand::Action::Part;
}

using Reader = std::function<void(const std::string&, BerSweepSettings&)>;

// The table is built once, on the first call, as a function-local static, and every later lookup
// shares it. Keys are option names without any "=value". Each reader gets only the sweep settings,
// which is why --blocks, which writes to the command, is handled outside the table.
const std::map<std::string, Reader>& valueOptions() {
    static const std::map<std::string, Reader> options{
        {"--snr", readSnrRange},
        {"--errors",
         [](const std::string& v, BerSweepSettings& s) {
             s.errorsPerPoint = wholeIn("--errors", v, 1, 1e15);
         }},
        {"--max-bits",
         [](const std::string& v, BerSweepSettings& s) {
             s.maxBitsPerPoint = wholeIn("--max-bits", v, 1, 1e15);
         }},
        {"--echo-delay",
         [](const std::string& v, BerSweepSettings& s) {
             s.link.echoDelayUs = static_cast<int>(wholeIn("--echo-delay", v, 0, 100));
         }},
        {"--echo-gain",
         [](const std::string& v, BerSweepSettings& s) {
             s.link.echoGain = numberIn("--echo-gain", v, 0, 1);
         }},
        {"--guard",
         [](const std::string& v, BerSweepSettings& s) {
             if (v == "cp")
                 s.link.guardFill = GuardFill::CyclicPrefix;
             else if (v == "zeros")
                 s.link.guardFill = GuardFill::Zeros;
             else
                 throw BadArgument("--guard expects cp or zeros, not '" + v + "'");
         }},
        {"--carriers", readCarrierMask},
        {"--axis",
         [](const std::string& v, BerSweepSettings& s) {
             if (v == "esn0")
                 s.axis = SweepAxis::EsN0;
             else if (v == "ebn0")
                 s.axis = SweepAxis::EbN0;
             else
                 throw BadArgument("--axis expects esn0 or ebn0, not '" + v + "'");
         }},
        {"--ts", [](const std::string& v,
                    BerSweepSettings& s) { s.tsUs = numberIn("--ts", v, 600, 1000); }},
        {"--tg",
         [](const std::string& v, BerSweepSettings& s) { s.tgUs = numberIn("--tg", v, 20, 30); }},
        {"--seed",
         [](const std::string& v, BerSweepSettings& s) {
             s.link.seed = static_cast<std::uint64_t>(wholeIn("--seed", v, 1, 9007199254740992.0));
         }},
        {"--code",
         [](const std::string& v, BerSweepSettings& s) {
             // "none" clears the optional code. Any other value must equal the name of one of
             // kAllCodeRates, or the reader throws.
             if (v == "none") {
                 s.link.code.reset();
                 return;
             }
             for (coding::CodeRate rate : coding::kAllCodeRates) {
                 if (v == coding::codeRateName(rate)) {
                     s.link.code = rate;
                     return;
                 }
             }
             throw BadArgument("--code expects none, 1/2, 2/3, 3/4, 5/6 or 7/8, not '" + v + "'");
         }},
        {"--constellation",
         [](const std::string& v, BerSweepSettings& s) {
             if (v == "panel")
                 s.link.constellation = LinkConstellation::Panel;
             else if (v == "gray")
                 s.link.constellation = LinkConstellation::Gray;
             else
                 throw BadArgument("--constellation expects panel or gray, not '" + v + "'");
         }},
        {"--weight",
         [](const std::string& v, BerSweepSettings& s) {
             if (v == "noise")
                 s.link.stateWeight = StateWeight::NoiseOnly;
             else if (v == "interference")
                 s.link.stateWeight = StateWeight::NoiseAndInterference;
             else
                 throw BadArgument("--weight expects noise or interference, not '" + v + "'");
         }},
        {"--threads",
         [](const std::string& v, BerSweepSettings& s) {
             s.threads = static_cast<int>(wholeIn("--threads", v, 1, 1024));
         }},
    };
    return options;
}

} // namespace

std::string berUsage() {
    return "Usage: cofdm-ber [options]\n"
           "Bit error rate against Es/N0 or Eb/N0 of the eight-carrier 16-QAM link,\n"
           "measured on every core; writes snr_db;bits;errors;ber;ber_theory;ber_low;\n"
           "ber_high;ebn0_db;settings;raw_ber to standard output (snr_db is Es/N0, ber_low\n"
           "and ber_high the 95 % interval on ber, ber_theory the uncoded rate at the\n"
           "same Eb/N0).\n"
           "\n"
           "  --snr MIN:MAX:STEP   points in dB on the axis (default 0:20:1)\n"
           "  --axis esn0|ebn0     what --snr is read in (default esn0)\n"
           "  --errors N           a point stops at N bit errors (default 100)\n"
           "  --max-bits N         ... or at N bits, whichever comes first (default 1e7)\n"
           "  --echo-delay US      echo delay, 0 to 100 whole µs (default 0)\n"
           "  --echo-gain G        echo gain, 0 to 1 (default 0)\n"
           "  --guard cp|zeros     guard interval: cyclic prefix or zeros (default zeros)\n"
           "  --carriers MASK      eight 0/1, Porteuse 1 first (default 11111111)\n"
           "  --no-equalise        no division by each carrier's gain\n"
           "  --no-normalise       the echo adds power (no scaling of the channel)\n"
           "  --ts US              symbol period Ts, 600 to 1000 µs (default 896)\n"
           "  --tg US              guard period Tg, 20 to 30 µs (default 28)\n"
           "  --seed N             noise seed, 1 and above (default 1)\n"
           "  --code RATE          convolutional code: none, 1/2, 2/3, 3/4, 5/6 or 7/8\n"
           "                       (default none); bits, errors and ber then count\n"
           "                       information bits, raw_ber the bits before decoding\n"
           "  --no-interleave      coded bits sent in order, without the interleaver\n"
           "  --constellation C    panel (the panel's points, default) or gray (16-QAM Gray)\n"
           "  --weight W           the demapper's channel-state weight: interference\n"
           "                       (noise plus the echo's interference, default) or noise\n"
           "  --blocks FIRST:LAST  only blocks FIRST to LAST of each point, written as a\n"
           "                       part file for --merge\n"
           "  --merge PART...      add up part files into the table of one run (all the\n"
           "                       arguments after it are part files)\n"
           "  --threads N          workers (default: one per core)\n"
           "  --help               this text\n"
           "  --version            the version\n"
           "\n"
           "The same settings and seed give the same lines whatever the number of\n"
           "workers, and a range split over several runs gives the lines of one run.\n"
           "Exit status: 0, or 2 for a bad argument.\n";
}

BerCommand readBerArguments(const std::vector<std::string>& arguments) {
    // The command starts from its default action and settings. Each option overwrites what it
    // names, so if an option is repeated, the later one wins.
    BerCommand command;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            std::string option = arguments[i];
            std::optional<std::string> value;
            // Only arguments starting with "--" are split at their first '=': "--snr=0:10:2"
            // becomes option "--snr" with value "0:10:2". "-h=x" is not split and ends up as an
            // unknown option.
            if (const std::size_t equals = option.find('=');
                option.rfind("--", 0) == 0 && equals != std::string::npos) {
                value = option.substr(equals + 1);
                option.resize(equals);
            }
            // Help and version return at once and ignore later arguments. Earlier arguments are
            // already parsed, so an earlier bad one has already produced Error.
            if (option == "--help" || option == "-h") {
                command.action = BerCommand::Action::Help;
                return command;
            }
            if (option == "--version") {
                command.action = BerCommand::Action::Version;
                return command;
            }
            // A flag written with a value, such as "--no-equalise=1", is not matched here. It
            // falls through to the table and is reported as unknown.
            if (option == "--no-equalise" && !value) {
                command.settings.link.equalise = false;
                continue;
            }
            if (option == "--no-normalise" && !value) {
                command.settings.link.normalise = false;
                continue;
            }
            if (option == "--no-interleave" && !value) {
                command.settings.link.interleave = false;
                continue;
            }
            if (option == "--merge" && !value) {
                // --merge is accepted only as the first argument. Everything after it is taken as
                // it is as part files, even text that looks like an option.
                if (i != 0) throw BadArgument("--merge takes part files only, no other option");
                command.partFiles.assign(arguments.begin() + 1, arguments.end());
                if (command.partFiles.empty()) throw BadArgument("--merge needs part files");
                command.action = BerCommand::Action::Merge;
                return command;
            }
            if (option == "--blocks") {
                if (!value) {
                    // A missing value at the end of the list is an error. Otherwise the next
                    // argument is consumed whatever it looks like, so "--blocks --snr" takes
                    // "--snr" as the block text.
                    if (i + 1 >= arguments.size()) throw BadArgument("--blocks needs a value");
                    value = arguments[++i];
                }
                readBlocks(*value, command);
                continue;
            }
            const auto reader = valueOptions().find(option);
            // The message quotes the argument as typed, including any "=value".
            if (reader == valueOptions().end())
                throw BadArgument("unknown option '" + arguments[i] + "'");
            if (!value) {
                // As with --blocks, a value option at the end of the list has no value and is
                // refused; otherwise the next argument becomes its value, even one starting with
                // "--".
                if (i + 1 >= arguments.size()) throw BadArgument(option + " needs a value");
                value = arguments[++i];
            }
            reader->second(*value, command.settings);
        }
    } catch (const BadArgument& mistake) {
        // Settings applied before the mistake stay in the command, but the action becomes Error
        // and message holds the text for the user.
        command.action = BerCommand::Action::Error;
        command.message = mistake.what();
    }
    return command;
}

} // namespace cofdm
