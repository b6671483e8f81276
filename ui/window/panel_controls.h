#pragma once

// The panel's controls the program works with, as the builder created them.
// Held once; the tick, the handlers and the other windows go through these.

#include <array>

#include "cofdm/types.h"

class BarSpectrum;
class LedMatrix;
class PhonePad;
class QComboBox;
class RadioGroup;
class RockerSwitch;
class RotaryKnob;
class SevenSegmentBinary;
class SevenSegmentInteger;
class SevenSegmentReal;
class XYPlot;

struct PanelControls {
    template <class T> using PerCarrier = std::array<T*, cofdm::kCarrierCount>; // carrier 1 first

    // The operator's settings.
    RadioGroup* source = nullptr;
    PerCarrier<QComboBox> selectors{};
    RotaryKnob* symbolPeriod = nullptr; // Ts
    RotaryKnob* guardPeriod = nullptr;  // Tg
    RockerSwitch* acquisition = nullptr;
    PhonePad* keypad = nullptr;

    // What a tick shows.
    PerCarrier<SevenSegmentBinary> bits{};
    PerCarrier<SevenSegmentReal> realParts{};
    PerCarrier<SevenSegmentReal> imaginaryParts{};
    PerCarrier<SevenSegmentInteger> frequencies{};
    SevenSegmentReal* carrierBitRate = nullptr;
    SevenSegmentReal* totalBitRate = nullptr;
    XYPlot* trace = nullptr;
    XYPlot* spectrum = nullptr;
    BarSpectrum* bars = nullptr;
    LedMatrix* leds = nullptr;
};
