// Renders both plots at their panel sizes with realistic data into PNG files,
// to look at them: render_plots <output folder>.

#include "plot_samples.h"

#include "xy_plot_canvas.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

namespace {

// Sends a move event with no button held at a point in widget coordinates, with its global
// position from mapToGlobal, so a plot in Cursor mode can react to the pointer before it is
// grabbed.
void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is built, so this must come before
    // QApplication; offscreen lets the images render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plot_samples::loadFonts();
    // The output folder is the first argument, decoded in the local 8-bit encoding; without one
    // the images go to the current directory.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // A fixed seed makes every run draw the same traces, so images from two runs can be compared.
    std::mt19937 random(7);

    XYPlot time;
    plot_samples::setUpTimePlot(time);
    time.show();
    // appendTimeTick returns where the trace goes on, and each later call starts from it.
    int traceX = plot_samples::appendTimeTick(time.channel(0), 0, random);
    time.grab().save(out.filePath(QStringLiteral("time_first_tick.png")));
    // Together with the first one, 44 ticks in all.
    for (int tick = 1; tick < 44; ++tick)
        traceX = plot_samples::appendTimeTick(time.channel(0), traceX, random);
    time.grab().save(out.filePath(QStringLiteral("time_full.png")));
    // Clearing and restarting at X 0 draws a wrapped sweep: the X axis keeps the range it grew to,
    // so the two new ticks sit at the left of the full-width plot.
    time.channel(0).Clear();
    traceX = 0;
    for (int tick = 0; tick < 2; ++tick)
        traceX = plot_samples::appendTimeTick(time.channel(0), traceX, random);
    time.grab().save(out.filePath(QStringLiteral("time_wrapped.png")));

    XYPlot spectrum;
    plot_samples::setUpSpectrumPlot(spectrum);
    spectrum.show();
    for (int tick = 0; tick < 5; ++tick)
        plot_samples::appendSpectrum(spectrum.channel(0), random);
    spectrum.grab().save(out.filePath(QStringLiteral("spectrum.png")));

    // The mode is set before the hover, so the move event is handled as a cursor move.
    spectrum.setMouseMode(XYPlotMouseMode::Cursor);
    hover(spectrum.canvas(), QPoint(200, 100));
    spectrum.grab().save(out.filePath(QStringLiteral("spectrum_cursor.png")));

    time.setMouseMode(XYPlotMouseMode::Cursor);
    // Zooming twice before the hover puts the cursor over the narrower range.
    time.zoomIn();
    time.zoomIn();
    hover(time.canvas(), QPoint(300, 120));
    time.grab().save(out.filePath(QStringLiteral("time_zoomed_cursor.png")));

    // An error-rate curve: log Y, a measured channel as markers, the theory as a line.
    XYPlot rates;
    rates.setTitle(QStringLiteral("Taux d'erreur binaire"));
    rates.xAxis().setSpan(20);
    rates.setLogarithmicY(true);
    rates.channel(0).setName(QStringLiteral("mesure"));
    rates.channel(0).setMarkersVisible(true);
    rates.channel(0).setLineVisible(false);
    rates.addChannel(QStringLiteral("théorie"), QColor(80, 160, 255));
    rates.resize(577, 302);
    rates.show();
    std::vector<QPointF> measured, theory;
    for (int snr = 0; snr <= 20; ++snr) {
        // For snr 0 the root is sqrt(0.4) ≈ 0.632 and ber ≈ 0.5 × 0.371 ≈ 0.19; for snr 10 it is
        // sqrt(4) = 2 and ber ≈ 0.0023.
        const double ber = 0.5 * std::erfc(std::sqrt(std::pow(10.0, snr / 10.0) / 2.5));
        theory.emplace_back(snr, ber);
        // Only up to 16 is measured, with a ripple of up to 20 % so the markers stand off the
        // line.
        if (snr <= 16) measured.emplace_back(snr, ber * (1.0 + 0.2 * std::sin(snr)));
    }
    // Zero has no logarithm, so this point has no place on the log Y axis.
    measured.emplace_back(17, 0.0); // no error seen: not drawn
    rates.channel(0).setPoints(measured);
    rates.channel(1).setPoints(theory);
    rates.grab().save(out.filePath(QStringLiteral("error_rate_log.png")));

    // The same measure with its intervals, as if each point counted 100
    // errors (about +-20 %); the point without error shows its bound alone.
    std::vector<XYPlotInterval> intervals;
    for (const QPointF& p : measured)
        intervals.push_back(p.y() > 0 ? XYPlotInterval{p.y() * 0.8, p.y() * 1.22}
                                      : XYPlotInterval{0.0, 3.0e-9});
    rates.channel(0).setPoints(measured, intervals);
    rates.grab().save(out.filePath(QStringLiteral("error_rate_bars.png")));
    // Rendered through toImage with the light theme and 2 rather than grabbed from the widget.
    rates.toImage(2, XYPlotTheme::light())
        .save(out.filePath(QStringLiteral("error_rate_bars_paper_2x.png")));
    // Each grab paints at once, so no event loop is run.
    return 0;
}
