/*
 * Fake panel controls that keep what the simulator writes to them. Each fake updates its own
 * public state and, while the shared WriteLog is recording, appends an event naming the control
 * and the action. FakePanel owns one of each control, named as the panel's controls are.
 * Controls() hands the simulator non-owning pointers to them, and MakeLight turns off recording
 * and point keeping for long runs.
 */
#include "fake_panel.h"

namespace cofdm::testing {

// The index equals the four-bit value, so SetItemIndex(5) shows "0101".
const std::array<std::string, 16> kPatternList{"0000", "0001", "0010", "0011", "0100", "0101",
                                               "0110", "0111", "1000", "1001", "1010", "1011",
                                               "1100", "1101", "1110", "1111"};

namespace {

// Carrier k's readouts take entry k as the number in their names: carrier 0's real part goes to
// iSevenSegmentAnalog1, and its frequency to iSevenSegmentInteger13.
constexpr std::array<int, kCarrierCount> kRealReadoutNumbers{1, 3, 5, 7, 9, 11, 15, 18};
constexpr std::array<int, kCarrierCount> kImaginaryReadoutNumbers{2, 4, 6, 8, 10, 12, 16, 17};
constexpr std::array<int, kCarrierCount> kFrequencyReadoutNumbers{13, 14, 15, 16, 17, 18, 1, 2};

bool IsBitText(std::string_view text) {
    // An empty text has no character to reject, so it counts as bit text and is shown.
    for (char c : text) {
        if (c != '0' && c != '1') return false;
    }
    return true;
}

} // namespace

FakeComboBox::FakeComboBox(std::string name, std::string initialText, WriteLog& log)
    : text(std::move(initialText)), name_(std::move(name)), log_(log) {}

void FakeComboBox::SetItemIndex(int index) {
    ++itemIndexWrites;
    // at() throws std::out_of_range for an index outside 0-15.
    text = kPatternList.at(index);
    if (log_.recording) log_.Add({name_, "SetItemIndex", double(index), 0.0, {}});
}

bool FakeBitReadout::SetValue(std::string_view text) {
    ++writes;
    lastText = std::string(text);
    if (log_.recording) log_.Add({name_, "SetValue", 0.0, 0.0, lastText});
    // writes and lastText record every call. shown changes only when the text is all 0s and 1s,
    // and the result tells the caller which case happened.
    if (!IsBitText(text)) return false;
    shown = lastText;
    return true;
}

void FakeRealReadout::SetValue(double v) {
    value = v;
    if (log_.recording) log_.Add({name_, "SetValue", v, 0.0, {}});
}

void FakeIntegerReadout::SetValue(int v) {
    value = v;
    if (log_.recording) log_.Add({name_, "SetValue", double(v), 0.0, {}});
}

void FakePlotChannel::AddXY(double x, double y) {
    // After each Clear the run restarts at firstX, so the time trace expects 0, 1, 2, ... and the
    // spectrum expects 1, 2, 3, .... Any other x counts one break.
    if (x != firstX_ + static_cast<double>(pointsSinceClear)) ++xBreaks;
    ++pointsSinceClear;
    if (keepPoints || log_.recording) Keep(x, y);
}

// Kept out of AddXY so that the light fake's hot path stays a few instructions.
[[gnu::noinline]] void FakePlotChannel::Keep(double x, double y) {
    // Keep is also reached when only recording, so points grow only while keepPoints is set.
    if (keepPoints) points.push_back({x, y});
    if (log_.recording) Record("AddXY", x, y);
}

void FakePlotChannel::Clear() {
    ++clears;
    points.clear();
    // Folding the count in before zeroing it keeps TotalAdds cumulative across clears.
    addsBeforeLastClear_ += pointsSinceClear;
    pointsSinceClear = 0;
    if (log_.recording) Record("Clear", 0.0, 0.0);
}

[[gnu::noinline]] void FakePlotChannel::Record(const char* action, double x, double y) {
    log_.Add({name_, action, x, y, {}});
}

void FakeBar::SetPosition(int newLevel) {
    level = newLevel;
    if (log_.recording) log_.Add({name_, "SetPosition", double(newLevel), 0.0, {}});
}

FakeBarDisplay::FakeBarDisplay(WriteLog& log) {
    for (int k = 0; k < kCarrierCount; ++k) {
        // Bars are numbered from 0 in their names, while FakePanel numbers the carrier controls
        // from 1.
        bars[k] = std::make_unique<FakeBar>("VrSpectrum1[" + std::to_string(k) + "]", log);
    }
}

void FakeLedMatrix::SetIndicatorActive(int row, int col, bool active) {
    // Only row 0 is mirrored in lit, and columns outside the carriers are dropped. The log keeps
    // the column and the flag but not the row.
    if (row == 0 && col >= 0 && col < kCarrierCount) lit[col] = active;
    if (log_.recording)
        log_.Add({"iLedMatrix1", "SetIndicatorActive", double(col), active ? 1.0 : 0.0, {}});
}

FakePanel::FakePanel() {
    for (int k = 0; k < kCarrierCount; ++k) {
        const std::string number = std::to_string(k + 1);
        selectors[k] =
            std::make_unique<FakeComboBox>("ComboBox" + number, "séquence " + number, log);
        bitReadouts[k] = std::make_unique<FakeBitReadout>("iSevenSegmentBinary" + number, log);
        realReadouts[k] = std::make_unique<FakeRealReadout>(
            "iSevenSegmentAnalog" + std::to_string(kRealReadoutNumbers[k]), log);
        imaginaryReadouts[k] = std::make_unique<FakeRealReadout>(
            "iSevenSegmentAnalog" + std::to_string(kImaginaryReadoutNumbers[k]), log);
        frequencyReadouts[k] = std::make_unique<FakeIntegerReadout>(
            "iSevenSegmentInteger" + std::to_string(kFrequencyReadoutNumbers[k]), log);
    }
}

PanelControls FakePanel::Controls() {
    PanelControls c;
    // These are non-owning pointers to this panel's members and owned controls, valid only while
    // the panel lives.
    c.sourceChoice = &source;
    c.symbolPeriod = &symbolPeriod;
    c.guardPeriod = &guardPeriod;
    c.carrierBitRate = &carrierBitRate;
    c.totalBitRate = &totalBitRate;
    c.timeTrace = &timeTrace;
    c.spectrum = &spectrum;
    c.bars = &bars;
    c.carrierLeds = &leds;
    for (int k = 0; k < kCarrierCount; ++k) {
        c.selectors[k] = selectors[k].get();
        c.bitReadouts[k] = bitReadouts[k].get();
        c.realReadouts[k] = realReadouts[k].get();
        c.imaginaryReadouts[k] = imaginaryReadouts[k].get();
        c.frequencyReadouts[k] = frequencyReadouts[k].get();
    }
    return c;
}

void FakePanel::SetKnobs(double ts, double tg) {
    symbolPeriod.position = ts;
    guardPeriod.position = tg;
}

void FakePanel::SetAllSelectors(const std::string& text) {
    for (auto& selector : selectors)
        selector->text = text;
}

void FakePanel::MakeLight() {
    // Events already logged are dropped too, so later checks on log see nothing from this run.
    log.recording = false;
    log.events.clear();
    timeTrace.keepPoints = false;
    spectrum.keepPoints = false;
}

} // namespace cofdm::testing
