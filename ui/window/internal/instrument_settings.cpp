/*
 * Applies the instrument settings that Qt properties cannot carry. Each function reads and removes
 * its keys with takeSetting, so only plain properties are left for the caller. Malformed values,
 * such as an unknown colour, a bevel not written as style/width, or a span that is not a number,
 * throw std::logic_error through refuse.
 */
#include "instrument_settings.h"

#include <stdexcept>

#include <QColor>
#include <QHash>
#include <QStringList>

#include "bar_spectrum.h"
#include "phone_pad.h"
#include "xy_plot.h"

namespace {

[[noreturn]] void refuse(const QString& what) {
    throw std::logic_error(QStringLiteral("Réglage refusé : %1").arg(what).toStdString());
}

QColor namedColour(const QString& name) {
    const QColor colour = QColor::fromString(name);
    // An invalid colour is refused rather than passed on.
    if (!colour.isValid()) refuse(QStringLiteral("couleur %1").arg(name));
    return colour;
}

void applyBevel(BarSpectrum& bars, const QString& value, bool outer) {
    if (value.isEmpty()) return;
    const QStringList parts = value.split(QLatin1Char('/'));
    static const QHash<QString, bars::Bevel> styles = {
        {QStringLiteral("none"), bars::Bevel::None},
        {QStringLiteral("lowered"), bars::Bevel::Lowered},
        {QStringLiteral("raised"), bars::Bevel::Raised}};
    // The value must be exactly style/width with a known style: raised/1 gives the raised style at
    // width 1. The width is read with toInt, so a non-numeric width reads as 0 and is not refused.
    if (parts.size() != 2 || !styles.contains(parts[0]))
        refuse(QStringLiteral("biseau %1").arg(value));
    if (outer)
        bars.setOuterBevel(styles.value(parts[0]), parts[1].toInt());
    else
        bars.setInnerBevel(styles.value(parts[0]), parts[1].toInt());
}

double number(const QString& text) {
    bool ok = false;
    // Empty text also fails, as when takeSetting finds no key, so xSpan and ySpan must both be
    // given.
    const double value = text.toDouble(&ok);
    if (!ok) refuse(QStringLiteral("nombre %1").arg(text));
    return value;
}

} // namespace

void configureKeypad(PhonePad& pad, Settings& settings) {
    for (int key = 0; key < PhonePad::kKeyCount; ++key)
        pad.setButtonCaption(key, QString(PhonePad::keyCharacter(key)));
    const QString hidden = takeSetting(settings, QStringLiteral("hiddenKeys"));
    // hiddenKeys=0,9 hides keys 0 and 9; empty items are skipped, so when the key is absent
    // nothing is hidden.
    for (const QString& key : hidden.split(QLatin1Char(','), Qt::SkipEmptyParts))
        pad.setButtonVisible(key.toInt(), false);
}

void configureBars(BarSpectrum& bars, Settings& settings) {
    const QString pairs = takeSetting(settings, QStringLiteral("colourPairs"));
    int index = 0;
    for (const QString& pair : pairs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList colours = pair.split(QLatin1Char('/'));
        // At most three pairs are allowed, at indices 0 to 2; a fourth pair, or a pair not written
        // as low/high, is refused.
        if (colours.size() != 2 || index > 2) refuse(QStringLiteral("couleurs %1").arg(pairs));
        bars.setColorPair(index++, namedColour(colours[0]), namedColour(colours[1]));
    }
    // An absent bevel key yields an empty value, which applyBevel ignores.
    applyBevel(bars, takeSetting(settings, QStringLiteral("outerBevel")), true);
    applyBevel(bars, takeSetting(settings, QStringLiteral("innerBevel")), false);
}

void configurePlot(XYPlot& plot, const QString& title, Settings& settings) {
    plot.setTitle(title);
    plot.xAxis().setTitle(takeSetting(settings, QStringLiteral("xTitle")));
    plot.xAxis().setSpan(number(takeSetting(settings, QStringLiteral("xSpan"))));
    plot.yAxis().setTitle(takeSetting(settings, QStringLiteral("yTitle")));
    plot.yAxis().setSpan(number(takeSetting(settings, QStringLiteral("ySpan"))));
    const bool axisTitles =
        takeSetting(settings, QStringLiteral("axisTitles")) == QLatin1String("1");
    plot.xAxis().setTitleVisible(axisTitles);
    plot.yAxis().setTitleVisible(axisTitles);
    // When the channel key is absent, the name is empty.
    plot.channel(0).setName(takeSetting(settings, QStringLiteral("channel")));
}
