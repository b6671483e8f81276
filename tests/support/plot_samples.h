#pragma once

// Realistic data and panel set-ups for the plot's tests, benchmarks and the
// rendering tool: the stepped COFDM time trace, the sinc-sum spectrum, and
// the two plots configured as the panel shows them.

#include "panel_font.h"
#include "xy_plot.h"

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace plot_samples {

// The panel's label font, registered as the program registers it.
inline void loadFonts() {
    panelFontFamily();
}

inline void setUpTimePlot(XYPlot& plot) {
    plot.setTitle(QStringLiteral("Signal COFDM"));
    plot.xAxis().setTitle(QStringLiteral("X-Axis 1"));
    plot.xAxis().setSpan(100);
    plot.xAxis().setTitleVisible(false);
    plot.yAxis().setTitle(QStringLiteral("Y-Axis 1"));
    plot.yAxis().setSpan(1);
    plot.yAxis().setTitleVisible(false);
    plot.channel(0).setName(QStringLiteral("Channel 1"));
    plot.resize(577, 302);
}

inline void setUpSpectrumPlot(XYPlot& plot) {
    plot.setTitle(QStringLiteral("spectre"));
    plot.xAxis().setTitle(QStringLiteral("fréquence"));
    plot.xAxis().setSpan(14000);
    plot.yAxis().setTitle(QStringLiteral("énergie"));
    plot.yAxis().setSpan(1);
    plot.channel(0).setName(QStringLiteral("Signal OFDM"));
    plot.resize(497, 302);
}

// Eight 16-QAM points of one symbol.
inline std::vector<std::complex<double>> randomSymbol(std::mt19937& random) {
    static const double levels[] = {-1.0, -0.3, 0.3, 1.0};
    std::uniform_int_distribution<int> pick(0, 3);
    std::vector<std::complex<double>> points;
    for (int k = 0; k < 8; ++k)
        points.emplace_back(levels[pick(random)], levels[pick(random)]);
    return points;
}

// One tick of the time trace: each of the eight inverse-FFT samples held for
// 113 points, each followed by 29 zeros (1,136 points), from traceX on.
inline int appendTimeTick(XYPlotChannel& channel, int traceX, std::mt19937& random) {
    const auto points = randomSymbol(random);
    for (int n = 0; n < 8; ++n) {
        std::complex<double> sample;
        for (int k = 0; k < 8; ++k)
            sample += points[std::size_t(k)] * std::polar(1.0, 2 * M_PI * k * n / 8);
        for (int i = 0; i < 113; ++i)
            channel.AddXY(traceX++, sample.real() / 8);
        for (int i = 0; i < 29; ++i)
            channel.AddXY(traceX++, 0.0);
    }
    return traceX;
}

// The spectrum of one symbol: a sinc lobe per carrier, 13,999 points.
inline void appendSpectrum(XYPlotChannel& channel, std::mt19937& random) {
    const auto points = randomSymbol(random);
    const double period = 924e-6;
    channel.Clear();
    for (double f = 1.0; f < 14000; f += 1.0) {
        double sum = 0.0;
        for (int k = 0; k < 8; ++k) {
            const double x = (f - (k + 1) / period) * (3.14 * period);
            const double lobe = x == 0.0 ? 1.0 : std::sin(x) / x;
            sum += lobe * std::abs(points[std::size_t(k)]) * 0.5;
        }
        channel.AddXY(f, sum);
    }
}

} // namespace plot_samples
