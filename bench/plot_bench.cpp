// What the two plots cost ten times a second. The time plot grows by 1,136
// points a tick up to about 51,000, and its X range grows with it, so each
// tick's repaint lays out the axes again and reduces every point anew; the
// spectrum is cleared and refilled with 13,999 points, its ranges settled.
// Paints go through the canvas's own paintEvent into an image the size of the
// panel's plot area.

#include <benchmark/benchmark.h>

#include "plot_samples.h"
#include "xy_plot_canvas.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>
#include <vector>

namespace {

struct PanelPlot {
    std::unique_ptr<XYPlot> plot = std::make_unique<XYPlot>();
    QImage image;

    PanelPlot(void (*setUp)(XYPlot&), int points, bool spectrumLike) {
        setUp(*plot);
        plot->show();
        fill(points, spectrumLike);
        image = QImage(plot->canvas()->size(), QImage::Format_ARGB32_Premultiplied);
        paint();
    }

    // X from 0 (or 1 for the spectrum) upwards, Y a held-sample trace or lobes.
    void fill(int points, bool spectrumLike) {
        XYPlotChannel& channel = plot->channel(0);
        channel.Clear();
        for (int i = 0; i < points; ++i) {
            const double x = spectrumLike ? i + 1 : i;
            const double y = spectrumLike ? 0.5 + 0.3 * std::sin(x / 500.0) * std::cos(x / 37.0)
                                          : ((i % 142) < 113 ? std::sin(i / 142 * 1.7) * 0.6 : 0.0);
            channel.AddXY(x, y);
        }
    }

    void paint() {
        plot->canvas()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

// The repaint after a tick that grew the time plot: the X range is new.
void BM_PlotPaint(benchmark::State& state) {
    PanelPlot time(plot_samples::setUpTimePlot, int(state.range(0)), false);
    const double last = state.range(0) - 1.0;
    int i = 0;
    for (auto _ : state) {
        time.plot->xAxis().setRange(0, last + (++i & 1));
        time.paint();
    }
}
BENCHMARK(BM_PlotPaint)
    ->Arg(1136)
    ->Arg(10000)
    ->Arg(13999)
    ->Arg(25000)
    ->Arg(51120)
    ->Unit(benchmark::kMicrosecond);

// A repaint with nothing new (an expose, the cursor moving): blit and trace.
void BM_PlotRepaintUnchanged(benchmark::State& state) {
    PanelPlot time(plot_samples::setUpTimePlot, int(state.range(0)), false);
    for (auto _ : state)
        time.paint();
}
BENCHMARK(BM_PlotRepaintUnchanged)->Arg(1136)->Arg(51120)->Unit(benchmark::kMicrosecond);

// The spectrum plot's repaint after a tick: the points were all replaced,
// the ranges stayed. Only the paint is timed; the refill is BM_SpectrumTick.
void BM_SpectrumPaint(benchmark::State& state) {
    PanelPlot spectrum(plot_samples::setUpSpectrumPlot, int(state.range(0)), true);
    const std::vector<QPointF> points = spectrum.plot->channel(0).points();
    for (auto _ : state) {
        XYPlotChannel& channel = spectrum.plot->channel(0);
        channel.Clear();
        for (const QPointF& p : points)
            channel.AddXY(p.x(), p.y());
        const auto start = std::chrono::steady_clock::now();
        spectrum.paint();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_SpectrumPaint)
    ->Arg(1136)
    ->Arg(13999)
    ->Arg(51120)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One tick of the time trace, point by point as the core gives it: 1,136 points,
// and the Clear that restarts the trace every 44 ticks.
void BM_TimeTick(benchmark::State& state) {
    PanelPlot time(plot_samples::setUpTimePlot, 0, false);
    XYPlotChannel& channel = time.plot->channel(0);
    int traceX = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1136; ++i, ++traceX)
            channel.AddXY(traceX, (i % 142) < 113 ? 0.25 : 0.0);
        if (traceX > 50000) {
            channel.Clear();
            traceX = 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1136);
}
BENCHMARK(BM_TimeTick)->Unit(benchmark::kMicrosecond);

// One tick of the spectrum: Clear, then 13,999 points.
void BM_SpectrumTick(benchmark::State& state) {
    PanelPlot spectrum(plot_samples::setUpSpectrumPlot, 0, true);
    XYPlotChannel& channel = spectrum.plot->channel(0);
    for (auto _ : state) {
        channel.Clear();
        for (int f = 1; f < 14000; ++f)
            channel.AddXY(f, 0.5);
    }
    state.SetItemsProcessed(state.iterations() * 13999);
}
BENCHMARK(BM_SpectrumTick)->Unit(benchmark::kMicrosecond);

// The same two ticks in one call each: the time trace's segment through
// appendPoints, the spectrum's curve through setPoints.
void BM_TimeTickBatch(benchmark::State& state) {
    PanelPlot time(plot_samples::setUpTimePlot, 0, false);
    XYPlotChannel& channel = time.plot->channel(0);
    std::vector<QPointF> segment(1136);
    int traceX = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1136; ++i, ++traceX)
            segment[std::size_t(i)] = {double(traceX), (i % 142) < 113 ? 0.25 : 0.0};
        channel.appendPoints(segment);
        if (traceX > 50000) {
            channel.Clear();
            traceX = 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1136);
}
BENCHMARK(BM_TimeTickBatch)->Unit(benchmark::kMicrosecond);

void BM_SpectrumTickBatch(benchmark::State& state) {
    PanelPlot spectrum(plot_samples::setUpSpectrumPlot, 0, true);
    XYPlotChannel& channel = spectrum.plot->channel(0);
    std::vector<QPointF> curve;
    for (int f = 1; f < 14000; ++f)
        curve.emplace_back(f, 0.5);
    for (auto _ : state)
        channel.setPoints(curve);
    state.SetItemsProcessed(state.iterations() * 13999);
}
BENCHMARK(BM_SpectrumTickBatch)->Unit(benchmark::kMicrosecond);

// The error-rate window's repaint with five kept curves of range(0) measured
// points each, drawn as line and markers and, with range(1) set, their
// intervals as bars (the last point an upper bound). The static layer is
// cached: this is the traces' cost, and 0 against 1 is the bars' share.
void BM_ErrorRatePaint(benchmark::State& state) {
    const int points = int(state.range(0));
    const bool withIntervals = state.range(1) != 0;
    XYPlot plot;
    plot.resize(577, 302);
    plot.setLogarithmicY(true);
    plot.xAxis().setSpan(20);
    plot.show();
    for (int curve = 0; curve < 5; ++curve) {
        if (curve > 0) plot.addChannel(QStringLiteral("courbe %1").arg(curve + 1));
        XYPlotChannel& channel = plot.channel(curve);
        channel.setColour(QColor::fromHsv(curve * 60, 255, 255));
        channel.setMarkersVisible(true);
        std::vector<QPointF> measured;
        std::vector<XYPlotInterval> intervals;
        for (int i = 0; i < points; ++i) {
            const double snr = 20.0 * i / points;
            const double ber = 0.5 * std::erfc(std::sqrt(std::pow(10.0, snr / 10.0) / (2 + curve)));
            const bool last = i == points - 1;
            measured.emplace_back(snr, last ? 0.0 : ber);
            intervals.push_back(last ? XYPlotInterval{0.0, 1e-7}
                                     : XYPlotInterval{ber * 0.8, ber * 1.2});
        }
        channel.setPoints(measured,
                          withIntervals ? std::span(intervals) : std::span<const XYPlotInterval>());
    }
    QImage image(plot.canvas()->size(), QImage::Format_ARGB32_Premultiplied);
    plot.canvas()->render(&image);
    for (auto _ : state) {
        plot.canvas()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ErrorRatePaint)
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
