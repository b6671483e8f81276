// What the readouts cost on every tick: 34 of them get a new value and the
// bar display gets eight new levels ten times a second, and each change
// repaints. Measured at the panel sizes.

#include <benchmark/benchmark.h>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "paint_repeatedly.h"
#include "seven_segment_binary.h"
#include "seven_segment_format.h"
#include "seven_segment_real.h"

namespace {

void BM_FormatReal(benchmark::State& state) {
    double value = -0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(segments::formatReal(value, 4, 2, u'.'));
        value += 0.01;
    }
}
BENCHMARK(BM_FormatReal);

void BM_PaintRealReadout(benchmark::State& state) {
    SevenSegmentReal readout;
    readout.resize(85, 35);
    readout.setValue(-0.3);
    paintRepeatedly(state, readout);
}
BENCHMARK(BM_PaintRealReadout)->Unit(benchmark::kMicrosecond);

void BM_PaintBitReadout(benchmark::State& state) {
    SevenSegmentBinary readout;
    readout.resize(84, 37);
    readout.setValue("1011");
    paintRepeatedly(state, readout);
}
BENCHMARK(BM_PaintBitReadout)->Unit(benchmark::kMicrosecond);

void BM_PaintLedRow(benchmark::State& state) {
    LedMatrix leds;
    leds.resize(266, 24);
    leds.setSpacingHorizontal(20);
    for (int col = 0; col < 8; col += 2)
        leds.setIndicatorActive(0, col, true);
    paintRepeatedly(state, leds);
}
BENCHMARK(BM_PaintLedRow)->Unit(benchmark::kMicrosecond);

void BM_PaintBarDisplay(benchmark::State& state) {
    BarSpectrum bars;
    bars.resize(81, 301);
    const int levels[] = {42, 104, 141, 0, 75, 20, 99, 60};
    for (int bar = 0; bar < 8; ++bar)
        bars.setPosition(bar, levels[bar]);
    paintRepeatedly(state, bars);
}
BENCHMARK(BM_PaintBarDisplay)->Unit(benchmark::kMicrosecond);

} // namespace
