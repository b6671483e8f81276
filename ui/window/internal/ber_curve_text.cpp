/*
 * Writes the French text that describes an error-rate sweep: a full line that lists every link and
 * timing setting, and a short legend that always names the echo and the guard and then adds only
 * the settings that differ from the defaults. Fractional numbers go through the locale that is
 * passed in, so with a French locale their decimal mark is a comma. Pieces of the legend are
 * joined with a middle dot.
 */
#include "ber_curve_text.h"

#include <QStringList>

#include <cmath>

#include "cofdm/sweep/sweep_options.h"

namespace {

QString guardName(cofdm::GuardFill fill) {
    return fill == cofdm::GuardFill::CyclicPrefix ? QStringLiteral("préfixe cyclique")
                                                  : QStringLiteral("zéros");
}

// The knob moves the gain by hundredths: "0,5", "0,25", "1".
QString gainText(double gain, const QLocale& locale) {
    // Rounds to hundredths and then prints the shortest form, so with a French locale 0.499999
    // becomes 0,5, not 0,50.
    return locale.toString(std::round(gain * 100.0) / 100.0, 'g', QLocale::FloatingPointShortest);
}

QString microseconds(double us, const QLocale& locale) {
    // The shortest form prints 64 as 64 and 12.5 as 12,5.
    return locale.toString(us, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString berSettingsLine(const cofdm::BerSweepSettings& s, const QLocale& locale) {
    const cofdm::LinkSettings& link = s.link;
    // The echo delay and the seed go straight to arg, without the locale; the gain and the timings
    // use fixed decimals, so a gain of 0.5 shows as 0,50.
    return QStringLiteral("Écho %1 µs, gain %2 ; garde : %3 ; égalisation %4 ; puissance "
                          "normalisée %5 ; porteuses %6 ; graine %7 ; Ts %8 µs, Tg %9 µs")
        .arg(link.echoDelayUs)
        .arg(locale.toString(link.echoGain, 'f', 2))
        .arg(guardName(link.guardFill))
        .arg(link.equalise ? QStringLiteral("oui") : QStringLiteral("non"))
        .arg(link.normalise ? QStringLiteral("oui") : QStringLiteral("non"))
        .arg(QString::fromStdString(cofdm::carrierMaskText(link.carriersOn)))
        .arg(link.seed)
        .arg(locale.toString(s.tsUs, 'f', 1))
        .arg(locale.toString(s.tgUs, 'f', 1));
}

QString berCurveLabel(const cofdm::BerSweepSettings& s, const QLocale& locale) {
    const cofdm::LinkSettings& link = s.link;
    QStringList parts;
    // A zero delay and a zero gain both give the same label.
    if (link.echoDelayUs == 0 || link.echoGain == 0.0)
        parts << QStringLiteral("sans écho");
    else
        parts << QStringLiteral("écho %1 µs %2")
                     .arg(link.echoDelayUs)
                     .arg(gainText(link.echoGain, locale));
    parts << guardName(link.guardFill);
    if (link.carriersOn != cofdm::kAllCarriersOn)
        parts << QStringLiteral("porteuses %1")
                     .arg(QString::fromStdString(cofdm::carrierMaskText(link.carriersOn)));
    if (!link.normalise) parts << QStringLiteral("non normalisé");
    if (!link.equalise) parts << QStringLiteral("sans égalisation");
    // The timing appears only when it differs from a default-constructed SymbolTiming.
    if (s.timing() != cofdm::SymbolTiming{})
        parts << QStringLiteral("Ts %1 µs, Tg %2 µs")
                     .arg(microseconds(s.tsUs, locale), microseconds(s.tgUs, locale));
    return parts.join(QStringLiteral(" · "));
}
