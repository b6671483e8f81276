// What one panel tick costs in "Canal et récepteur": the panel hands its frame
// over, the window runs it through the channel and the receiver and writes
// the constellation, the received signal, the counters and the channel's
// response (BM_ReceiverTick); then with the repaint of what changed
// (BM_ReceiverTickAndRepaint).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "cofdm/simulator.h"
#include "receiver_window.h"
#include "tform2.h"

namespace {

struct Shown {
    TForm2* panel;
    cofdm::TickInputs inputs;
    cofdm::Frame frame;
};

// The panel with its timer stopped and the receiver window open and shown,
// and one frame of the random source at the panel's start timing.
Shown& shown() {
    static Shown state = [] {
        auto* panel = new TForm2;
        panel->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        panel->show();
        panel->openReceiverWindow();
        QApplication::processEvents();
        cofdm::Simulator simulator;
        const cofdm::TickInputs inputs;
        return Shown{panel, inputs, simulator.calculsequence(inputs)};
    }();
    return state;
}

void BM_ReceiverTick(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state)
        emit s.panel->tickCompleted(s.inputs, s.frame);
}
BENCHMARK(BM_ReceiverTick)->Unit(benchmark::kMicrosecond);

void BM_ReceiverTickAndRepaint(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) {
        emit s.panel->tickCompleted(s.inputs, s.frame);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReceiverTickAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
