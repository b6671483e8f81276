#pragma once

// How "Courbe TEB" names a sweep's settings: the line under its buttons and
// the legend of a kept curve.

#include <QLocale>
#include <QString>

#include "cofdm/sweep/ber_sweep_settings.h"

// Every setting of the link and the timing, for the settings line.
QString berSettingsLine(const cofdm::BerSweepSettings& settings, const QLocale& locale);

// Short, for a legend: the echo and the guard always ("écho 20 µs 0,5 ·
// zéros", "sans écho · préfixe cyclique"), then what differs from the
// defaults (carriers switched off, power not normalised, no equalisation,
// another timing).
QString berCurveLabel(const cofdm::BerSweepSettings& settings, const QLocale& locale);
