#pragma once

// Settings of the instruments that are not plain Qt properties: the keypad's
// hidden keys, the bar display's colours and bevels, the plots' titles and
// axes. Each function consumes the keys it knows from `settings` and leaves
// the rest to be applied as properties.

#include <QString>

#include "control_settings.h"

class BarSpectrum;
class PhonePad;
class XYPlot;

// hiddenKeys=0,9,10,11 (key codes); every key gets its standard caption.
void configureKeypad(PhonePad& pad, Settings& settings);

// colourPairs=green/lime,olive/yellow,maroon/red (low/high, bottom pair first);
// outerBevel=raised/1; innerBevel=lowered/2 (style/width).
void configureBars(BarSpectrum& bars, Settings& settings);

// xTitle, xSpan, yTitle, ySpan, channel (its name), axisTitles (0 or 1).
void configurePlot(XYPlot& plot, const QString& title, Settings& settings);
