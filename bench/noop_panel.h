/*
 * Implements every control interface the simulation core reads or writes, with writes discarded
 * and reads fixed. NoopPanel wires one instance of each into a PanelControls. Several slots share
 * one object: both bit-rate readouts and all real and imaginary readouts point at the same
 * NoopRealReadout, and both plots point at one NoopPlotChannel.
 */
#pragma once

// Controls that do nothing, so that a benchmark measures the simulation alone
// (plus the virtual call per write that the real panel costs as well).

#include <memory>
#include <string>

#include "cofdm/controls.h"

namespace cofdm::bench {

class NoopRadioGroup : public IRadioGroup {
public:
    // Always item 0, so the source choice resolves to its first item on every tick.
    int ItemIndex() const override { return 0; }
};

class NoopComboBox : public IComboBox {
public:
    void SetItemIndex(int) override {}
    // Every selector reports the same fixed text, whatever index was set.
    std::string Text() const override { return "0000"; }
};

class FixedKnob : public IKnob {
public:
    explicit FixedKnob(double position) : position_(position) {}
    double Position() const override { return position_; }

private:
    double position_;
};

class NoopBitReadout : public IBitReadout {
public:
    // Returns true for any input, so a caller that checks the result sees every write as accepted.
    bool SetValue(std::string_view) override { return true; }
};

class NoopRealReadout : public IRealReadout {
public:
    void SetValue(double) override {}
};

class NoopIntegerReadout : public IIntegerReadout {
public:
    void SetValue(int) override {}
};

class NoopPlotChannel : public IPlotChannel {
public:
    void AddXY(double, double) override {}
    void Clear() override {}
};

class NoopBar : public IBar {
public:
    void SetPosition(int) override {}
};

class NoopBarDisplay : public IBarDisplay {
public:
    // Any index, including one out of range, returns the same bar, so all bars share one object.
    IBar& GetItem(int) override { return bar_; }

private:
    NoopBar bar_;
};

class NoopLedMatrix : public ILedMatrix {
public:
    void SetIndicatorActive(int, int, bool) override {}
};

// One of each, knobs at their start positions.
struct NoopPanel {
    // The returned pointers refer to this object's members, so the panel must outlive the controls
    // and must not be copied or moved after this call.
    PanelControls Controls() {
        PanelControls c;
        c.sourceChoice = &radio;
        c.symbolPeriod = &ts;
        c.guardPeriod = &tg;
        c.carrierBitRate = &real;
        c.totalBitRate = &real;
        c.timeTrace = &plot;
        c.spectrum = &plot;
        c.bars = &bars;
        c.carrierLeds = &leds;
        c.selectors.fill(&combo);
        c.bitReadouts.fill(&bits);
        c.realReadouts.fill(&real);
        c.imaginaryReadouts.fill(&real);
        c.frequencyReadouts.fill(&integer);
        return c;
    }

    NoopRadioGroup radio;
    NoopComboBox combo;
    // These fixed positions match the 896 and 28 that the core benchmarks pass as Ts and Tg.
    FixedKnob ts{896.0};
    FixedKnob tg{28.0};
    NoopBitReadout bits;
    NoopRealReadout real;
    NoopIntegerReadout integer;
    NoopPlotChannel plot;
    NoopBarDisplay bars;
    NoopLedMatrix leds;
};

} // namespace cofdm::bench
