// What one 100 ms tick costs on the real panel: the simulation writing into
// every widget, and then the repaint of the whole window it leads to.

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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SimulatorApplication application(argc, argv);
    preparePanelApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
