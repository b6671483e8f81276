#pragma once

// A panel made of fakes: the knobs, source choice and selectors hold whatever
// the test puts in them; every write the simulator makes is kept, in order.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cofdm/controls.h"

namespace cofdm::testing {

struct WriteEvent {
    std::string target; // object name of the control, e.g. "iSevenSegmentAnalog18"
    std::string action; // "SetValue", "AddXY", "Clear", "SetItemIndex", "SetPosition", ...
    double a = 0.0;     // number written (x for AddXY)
    double b = 0.0;     // y for AddXY, active flag for an LED
    std::string text;   // text written to a bit readout
};

class WriteLog {
public:
    bool recording = true;
    std::vector<WriteEvent> events;
    void Add(WriteEvent event) { events.push_back(std::move(event)); }
};

class FakeRadioGroup : public IRadioGroup {
public:
    int index = 0;
    int ItemIndex() const override { return index; }
};

class FakeComboBox : public IComboBox {
public:
    FakeComboBox(std::string name, std::string initialText, WriteLog& log);
    void SetItemIndex(int index) override;
    std::string Text() const override { return text; }
    std::string text;
    int itemIndexWrites = 0;

private:
    std::string name_;
    WriteLog& log_;
};

class FakeKnob : public IKnob {
public:
    explicit FakeKnob(double initial) : position(initial) {}
    double Position() const override { return position; }
    double position;
};

class FakeBitReadout : public IBitReadout {
public:
    FakeBitReadout(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    bool SetValue(std::string_view text) override;
    std::string lastText; // the last text handed over, accepted or not
    std::string shown = "1";
    int writes = 0;

private:
    std::string name_;
    WriteLog& log_;
};

class FakeRealReadout : public IRealReadout {
public:
    FakeRealReadout(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    void SetValue(double v) override;
    double value = 0.0;

private:
    std::string name_;
    WriteLog& log_;
};

class FakeIntegerReadout : public IIntegerReadout {
public:
    FakeIntegerReadout(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    void SetValue(int v) override;
    int value = 0;

private:
    std::string name_;
    WriteLog& log_;
};

struct PlotPoint {
    double x;
    double y;
};

class FakePlotChannel : public IPlotChannel {
public:
    // firstX: the X the points are expected to start from after each Clear.
    FakePlotChannel(std::string name, double firstX, WriteLog& log)
        : firstX_(firstX), name_(std::move(name)), log_(log) {}
    void AddXY(double x, double y) override;
    void Clear() override;
    long long TotalAdds() const { return addsBeforeLastClear_ + pointsSinceClear; }

    bool keepPoints = true;
    std::vector<PlotPoint> points; // since the last Clear, when keepPoints
    long long pointsSinceClear = 0;
    int clears = 0;
    // X values are expected to run on by one from firstX after each Clear;
    // any break in that run is counted here.
    long long xBreaks = 0;

private:
    void Keep(double x, double y);
    void Record(const char* action, double x, double y);

    double firstX_;
    long long addsBeforeLastClear_ = 0;
    std::string name_;
    WriteLog& log_;
};

class FakeBar : public IBar {
public:
    FakeBar(std::string name, WriteLog& log) : name_(std::move(name)), log_(log) {}
    void SetPosition(int level) override;
    int level = 0;

private:
    std::string name_;
    WriteLog& log_;
};

class FakeBarDisplay : public IBarDisplay {
public:
    explicit FakeBarDisplay(WriteLog& log);
    IBar& GetItem(int index) override { return *bars.at(index); }
    std::array<std::unique_ptr<FakeBar>, kCarrierCount> bars;
};

class FakeLedMatrix : public ILedMatrix {
public:
    explicit FakeLedMatrix(WriteLog& log) : log_(log) {}
    void SetIndicatorActive(int row, int col, bool active) override;
    std::array<bool, kCarrierCount> lit{};

private:
    WriteLog& log_;
};

// Every control of the panel, knobs at their start positions (Ts 896, Tg 28),
// random source chosen, selectors showing their opening captions.
class FakePanel {
public:
    FakePanel();
    FakePanel(const FakePanel&) = delete;
    FakePanel& operator=(const FakePanel&) = delete;

    PanelControls Controls();
    void SetKnobs(double ts, double tg);
    void SetAllSelectors(const std::string& text);
    // Keeps no events and no points, for long runs.
    void MakeLight();

    WriteLog log;
    FakeRadioGroup source;
    std::array<std::unique_ptr<FakeComboBox>, kCarrierCount> selectors;
    FakeKnob symbolPeriod{896.0};
    FakeKnob guardPeriod{28.0};
    std::array<std::unique_ptr<FakeBitReadout>, kCarrierCount> bitReadouts;
    std::array<std::unique_ptr<FakeRealReadout>, kCarrierCount> realReadouts;
    std::array<std::unique_ptr<FakeRealReadout>, kCarrierCount> imaginaryReadouts;
    FakeRealReadout carrierBitRate{"iSevenSegmentAnalog13", log};
    FakeRealReadout totalBitRate{"iSevenSegmentAnalog14", log};
    FakePlotChannel timeTrace{"iXYPlot2", 0.0, log};
    FakePlotChannel spectrum{"iXYPlot1", 1.0, log};
    FakeBarDisplay bars{log};
    std::array<std::unique_ptr<FakeIntegerReadout>, kCarrierCount> frequencyReadouts;
    FakeLedMatrix leds{log};
};

// The sixteen patterns in list order; index 0 is "0000".
extern const std::array<std::string, 16> kPatternList;

} // namespace cofdm::testing
