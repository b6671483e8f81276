// Endurance of the real window, offscreen: many ticks as fast as they run,
// with an operator playing on the panel and repaints in between. The time
// plot must wrap every time its position passes 50000, and the resident
// memory must stay flat once the first 1,000 ticks have filled the caches.
//
// The tick count comes from COFDM_ENDURANCE_TICKS (20,000 by default), so
// the sanitizer build can run a shorter round of the same test.

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "control_lookup.h"
#include "led_matrix.h"
#include "panel_exerciser.h"
#include "resident_memory.h"
#include "simulator_application.h"
#include "tform2.h"
#include "xy_plot.h"
#include "xy_plot_canvas.h"

namespace {

constexpr int kWarmUpTicks = 1000;
constexpr long long kAllowedGrowth = 1024 * 1024;
constexpr int kTraceLimit = 50000;
constexpr int kSpectrumPoints = 13999;
constexpr int kFewestPointsPerTick = 776; // Ts = 600, Tg = 20
constexpr int kMostPointsPerTick = 1256;  // Ts = 1000, Tg = 30

int tickCount() {
    const char* text = std::getenv("COFDM_ENDURANCE_TICKS");
    return text ? std::atoi(text) : 20000;
}

// Counts the paints a widget receives, to be sure the run repaints for real.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

bool memoryIsMeasurable() {
#if defined(__SANITIZE_ADDRESS__)
    return false; // the sanitizer's quarantine holds freed blocks on purpose
#else
    return true;
#endif
}

} // namespace

class WindowEnduranceTest : public QObject {
    Q_OBJECT

private slots:
    void ticksWithOperatorPlayKeepMemoryFlatAndTheTraceWrapping() {
        const int ticks = tickCount();
        QVERIFY(ticks > kWarmUpTicks);
        TForm2 form;
        form.show();
        control<QTimer>(form, QStringLiteral("Timer1"))->stop();
        XYPlotChannel& trace = control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0);
        XYPlotChannel& spectrum = control<XYPlot>(form, QStringLiteral("iXYPlot1"))->channel(0);
        PanelExerciser operatorPlay(form, 20240601);
        PaintCounter tracePaints;
        control<XYPlot>(form, QStringLiteral("iXYPlot2"))
            ->canvas()
            ->installEventFilter(&tracePaints);

        long long afterWarmUp = 0;
        int wraps = 0;
        for (int tick = 1; tick <= ticks; ++tick) {
            const int before = trace.count();
            form.calculsequence();
            const int traceX = form.simulator().State().traceX;
            // Everything since the last wrap is on the plot, and nothing past the limit stays.
            if (trace.count() != traceX || traceX > kTraceLimit || spectrum.count() != kSpectrumPoints)
                QFAIL(qPrintable(QStringLiteral("tick %1: %2 points, traceX %3, spectrum %4")
                                     .arg(tick).arg(trace.count()).arg(traceX).arg(spectrum.count())));
            if (trace.count() < before)
                ++wraps;
            if (tick % 3 == 0)
                operatorPlay.act();
            if (tick % 5 == 0)
                QCoreApplication::processEvents();
            if (tick == kWarmUpTicks)
                afterWarmUp = residentBytes();
        }
        QCoreApplication::processEvents();
        const long long atEnd = residentBytes();

        std::printf("%d ticks, %d operator actions, %d wraps, %d paints of the time plot; resident "
                    "%lld kB after %d ticks, %lld kB at the end\n",
                    ticks, operatorPlay.actionCount(), wraps, tracePaints.paints, afterWarmUp / 1024,
                    kWarmUpTicks, atEnd / 1024);
        // Every fifth tick lets the panel repaint; most of those repaints must reach the plot.
        QVERIFY(tracePaints.paints > ticks / 10);
        // The timer may have ticked too while the switch was on: count only ours, as a floor.
        QVERIFY(wraps >= ticks / (kTraceLimit / kFewestPointsPerTick + 2));
        QVERIFY(wraps <= 2 * ticks / (kTraceLimit / kMostPointsPerTick));

        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        for (int k = 0; k < 8; ++k)
            QCOMPARE(leds->indicatorActive(0, k), form.simulator().State().carrierWeights[k] == 1.0);

        if (!memoryIsMeasurable())
            QSKIP("resident memory is not meaningful under AddressSanitizer");
        QVERIFY(afterWarmUp > 0 && atEnd > 0);
        QVERIFY2(atEnd - afterWarmUp < kAllowedGrowth,
                 qPrintable(QStringLiteral("grew by %1 kB").arg((atEnd - afterWarmUp) / 1024)));
    }
};

int main(int argc, char** argv) {
    SimulatorApplication application(argc, argv);
    preparePanelApplication();
    WindowEnduranceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_endurance_test.moc"
