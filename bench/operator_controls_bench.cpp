// What one repaint of each operator control costs at its panel size: the
// knobs repaint on every drag step, key and wheel notch, so they must stay cheap.

#include <benchmark/benchmark.h>

#include "paint_repeatedly.h"
#include "phone_pad.h"
#include "rocker_switch.h"
#include "rotary_knob.h"

namespace {

void BM_PaintSymbolPeriodKnob(benchmark::State& state) {
    RotaryKnob knob;
    knob.resize(149, 134);
    knob.setPositionMin(600);
    knob.setPositionMax(1000);
    knob.setPosition(896);
    knob.setKnobRadius(22);
    paintRepeatedly(state, knob);
}
BENCHMARK(BM_PaintSymbolPeriodKnob)->Unit(benchmark::kMicrosecond);

void BM_PaintRockerSwitch(benchmark::State& state) {
    RockerSwitch rocker;
    rocker.resize(38, 73);
    paintRepeatedly(state, rocker);
}
BENCHMARK(BM_PaintRockerSwitch)->Unit(benchmark::kMicrosecond);

void BM_PaintPhonePad(benchmark::State& state) {
    PhonePad pad;
    pad.resize(90, 121);
    for (int key : {0, 9, PhonePad::kStar, PhonePad::kPound})
        pad.setButtonVisible(key, false);
    paintRepeatedly(state, pad);
}
BENCHMARK(BM_PaintPhonePad)->Unit(benchmark::kMicrosecond);

} // namespace
