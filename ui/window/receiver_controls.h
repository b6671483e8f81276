#pragma once

// The controls of "Canal et récepteur" the window works with, as the builder
// created them. Held once; the tick and the handlers go through these.

#include <array>

#include "cofdm/types.h"

class ChannelResponseView;
class ConstellationView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class RadioGroup;
class ReceivedSignalView;
class RotaryKnob;
class ScientificReadout;
class SevenSegmentInteger;
class SevenSegmentReal;

struct ReceiverControls {
    // Channel and receiver settings.
    QCheckBox* noise = nullptr;
    RotaryKnob* snr = nullptr;
    RotaryKnob* echoDelay = nullptr;
    RotaryKnob* echoGain = nullptr;
    RadioGroup* guardFill = nullptr;
    QCheckBox* equalisation = nullptr;
    QCheckBox* normalise = nullptr; // "Puissance normalisée"
    QSpinBox* seed = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* berCurve = nullptr;

    // Channel coding: the link's own source when coding or the Gray
    // constellation is chosen.
    QCheckBox* coding = nullptr;
    QComboBox* codeRate = nullptr; // 1/2 .. 7/8
    QCheckBox* interleaving = nullptr;
    QComboBox* linkConstellation = nullptr; // panneau, 16-QAM Gray
    QLabel* source = nullptr;               // which source the window shows

    // Displays.
    ConstellationView* constellation = nullptr;
    ChannelResponseView* response = nullptr;
    ReceivedSignalView* receivedSignal = nullptr;

    // Counters.
    SevenSegmentInteger* bits = nullptr;
    SevenSegmentInteger* bitErrors = nullptr;
    ScientificReadout* bitErrorRate = nullptr;
    SevenSegmentInteger* symbols = nullptr;
    SevenSegmentInteger* symbolErrors = nullptr;
    SevenSegmentReal* evm = nullptr;
    std::array<SevenSegmentInteger*, cofdm::kCarrierCount> carrierBitErrors{}; // carrier 1 first
    // After decoding the link's own source.
    ScientificReadout* decodedBitErrorRate = nullptr;
    SevenSegmentInteger* informationBits = nullptr;
};
