/*
 * Writes sweep settings back out as command-line options text, either for the whole SNR range or
 * for one point. Most options are written only when they differ from a default-constructed
 * BerSweepSettings. Doubles go through shortestText, so the text reads back as the same values.
 */
#include "cofdm/sweep/sweep_options.h"

#include "sweep/number_text.h"

namespace cofdm {

std::string carrierMaskText(const CarrierMask& mask) {
    std::string text;
    // One character per carrier in mask order: carriers 0 to 3 on and 4 to 7 off give "11110000".
    for (bool on : mask)
        text += on ? '1' : '0';
    return text;
}

std::string sweepPointOptions(const BerSweepSettings& settings, double axisDb) {
    // A single point is a range that starts and ends at the same value with step 1, which
    // sweepSnrPoints turns into exactly one point.
    return "--snr " + shortestText(axisDb) + ':' + shortestText(axisDb) + ":1" +
           optionsAfterRange(settings);
}

std::string sweepRunOptions(const BerSweepSettings& settings) {
    return "--snr " + shortestText(settings.snrMinDb) + ':' + shortestText(settings.snrMaxDb) +
           ':' + shortestText(settings.snrStepDb) + optionsAfterRange(settings);
}

std::string optionsAfterRange(const BerSweepSettings& settings) {
    const BerSweepSettings defaults;
    const LinkSettings& link = settings.link;
    std::string options;
    // Echo, guard and carriers are always written; the rest are written only when they differ from
    // the defaults.
    if (settings.axis == SweepAxis::EbN0) options += " --axis ebn0";
    options += " --echo-delay " + std::to_string(link.echoDelayUs);
    options += " --echo-gain " + shortestText(link.echoGain);
    options += link.guardFill == GuardFill::CyclicPrefix ? " --guard cp" : " --guard zeros";
    options += " --carriers " + carrierMaskText(link.carriersOn);
    if (link.code) options += " --code " + std::string(coding::codeRateName(*link.code));
    // Interleaving and the state weight only mean something with a code, so they are written only
    // when a code is set.
    if (link.code && !link.interleave) options += " --no-interleave";
    if (link.constellation == LinkConstellation::Gray) options += " --constellation gray";
    if (link.code && link.stateWeight == StateWeight::NoiseOnly) options += " --weight noise";
    if (!link.equalise) options += " --no-equalise";
    if (!link.normalise) options += " --no-normalise";
    // Comparisons are against a default-constructed BerSweepSettings, so an option equal to its
    // default is left out.
    if (settings.tsUs != defaults.tsUs) options += " --ts " + shortestText(settings.tsUs);
    if (settings.tgUs != defaults.tgUs) options += " --tg " + shortestText(settings.tgUs);
    if (link.seed != defaults.link.seed) options += " --seed " + std::to_string(link.seed);
    if (settings.errorsPerPoint != defaults.errorsPerPoint)
        options += " --errors " + std::to_string(settings.errorsPerPoint);
    if (settings.maxBitsPerPoint != defaults.maxBitsPerPoint)
        options += " --max-bits " + std::to_string(settings.maxBitsPerPoint);
    return options;
}

} // namespace cofdm
