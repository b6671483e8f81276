#pragma once

// What one tick needs of the panel, one small interface per control kind.
// The window's widgets implement these; core tests use fakes that record calls.
// Method names follow the panel's own vocabulary (ItemIndex, Text, Position,
// Value, AddXY, Clear, GetItem, SetPosition) so the tick reads like its description.

#include <array>
#include <string>
#include <string_view>

#include "cofdm/types.h"

namespace cofdm {

class IRadioGroup {
public:
    virtual ~IRadioGroup() = default;
    virtual int ItemIndex() const = 0; // 0: random words, 1: operator patterns
};

class IComboBox {
public:
    virtual ~IComboBox() = default;
    virtual void SetItemIndex(int index) = 0; // index 0 shows "0000"
    virtual std::string Text() const = 0;     // whatever the box shows, UTF-8
};

class IKnob {
public:
    virtual ~IKnob() = default;
    virtual double Position() const = 0; // within PositionMin..PositionMax
};

class IBitReadout {
public:
    virtual ~IBitReadout() = default;
    // Shows a text of "0"/"1" characters; any other text is refused and the
    // readout keeps what it showed. Returns whether the text was accepted.
    virtual bool SetValue(std::string_view text) = 0;
};

class IRealReadout {
public:
    virtual ~IRealReadout() = default;
    virtual void SetValue(double value) = 0;
};

class IIntegerReadout {
public:
    virtual ~IIntegerReadout() = default;
    virtual void SetValue(int value) = 0;
};

class IPlotChannel {
public:
    virtual ~IPlotChannel() = default;
    virtual void AddXY(double x, double y) = 0;
    virtual void Clear() = 0; // removes the points; the axes keep their ranges
};

class IBar {
public:
    virtual ~IBar() = default;
    virtual void SetPosition(int level) = 0;
};

class IBarDisplay {
public:
    virtual ~IBarDisplay() = default;
    virtual IBar& GetItem(int index) = 0; // bar 0 is the leftmost
};

class ILedMatrix {
public:
    virtual ~ILedMatrix() = default;
    virtual void SetIndicatorActive(int row, int col, bool active) = 0;
};

// Every control the simulation reads or writes, by its role on the panel.
struct PanelControls {
    IRadioGroup* sourceChoice = nullptr;                   // RadioGroup1
    std::array<IComboBox*, kCarrierCount> selectors{};     // ComboBox1..8
    IKnob* symbolPeriod = nullptr;                         // iKnob1, Ts in microseconds
    IKnob* guardPeriod = nullptr;                          // iKnob2, Tg in microseconds
    std::array<IBitReadout*, kCarrierCount> bitReadouts{}; // iSevenSegmentBinary1..8
    std::array<IRealReadout*, kCarrierCount> realReadouts{};
    std::array<IRealReadout*, kCarrierCount> imaginaryReadouts{};
    IRealReadout* carrierBitRate = nullptr;                // iSevenSegmentAnalog13
    IRealReadout* totalBitRate = nullptr;                  // iSevenSegmentAnalog14
    IPlotChannel* timeTrace = nullptr;                     // iXYPlot2, channel 0
    IPlotChannel* spectrum = nullptr;                      // iXYPlot1, channel 0
    IBarDisplay* bars = nullptr;                           // VrSpectrum1
    std::array<IIntegerReadout*, kCarrierCount> frequencyReadouts{};
    ILedMatrix* carrierLeds = nullptr;                     // iLedMatrix1
};

} // namespace cofdm
