// What one 100 ms tick costs on the real panel: the simulation writing into
// every widget, the repaint of the controls it changed (BM_FullTick), and for
// comparison a render of the whole window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "simulator_application.h"
#include "tform2.h"

namespace {

TForm2& panel() {
    static TForm2* form = [] {
        auto* created = new TForm2;
        created->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        created->show();
        QApplication::processEvents();
        return created;
    }();
    return *form;
}

void BM_TickIntoWidgets(benchmark::State& state) {
    TForm2& form = panel();
    for (auto _ : state)
        form.calculsequence();
}
BENCHMARK(BM_TickIntoWidgets)->Unit(benchmark::kMillisecond);

// The tick as the running program sees it: the simulation writes into the
// widgets, then the event loop repaints exactly the controls that changed
// into the window's backing store.
void BM_FullTick(benchmark::State& state) {
    TForm2& form = panel();
    for (auto _ : state) {
        form.calculsequence();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FullTick)->Unit(benchmark::kMillisecond);

void BM_TickAndRepaintWindow(benchmark::State& state) {
    TForm2& form = panel();
    QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.calculsequence();
        QPainter painter(&image);
        form.render(&painter);
    }
}
BENCHMARK(BM_TickAndRepaintWindow)->Unit(benchmark::kMillisecond);

} // namespace
