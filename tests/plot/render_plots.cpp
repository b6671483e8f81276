// Renders both plots at their panel sizes with realistic data into PNG files,
// to look at them: render_plots <output folder>.

#include "plot_samples.h"

#include "xy_plot_canvas.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

namespace {

void hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plot_samples::loadFonts();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    std::mt19937 random(7);

    XYPlot time;
    plot_samples::setUpTimePlot(time);
    time.show();
    int traceX = plot_samples::appendTimeTick(time.channel(0), 0, random);
    time.grab().save(out.filePath(QStringLiteral("time_first_tick.png")));
    for (int tick = 1; tick < 44; ++tick)
        traceX = plot_samples::appendTimeTick(time.channel(0), traceX, random);
    time.grab().save(out.filePath(QStringLiteral("time_full.png")));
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

    spectrum.setMouseMode(XYPlotMouseMode::Cursor);
    hover(spectrum.canvas(), QPoint(200, 100));
    spectrum.grab().save(out.filePath(QStringLiteral("spectrum_cursor.png")));

    time.setMouseMode(XYPlotMouseMode::Cursor);
    time.zoomIn();
    time.zoomIn();
    hover(time.canvas(), QPoint(300, 120));
    time.grab().save(out.filePath(QStringLiteral("time_zoomed_cursor.png")));
    return 0;
}
