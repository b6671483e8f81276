// What the plot paints where it matters: the red trace on a black data area
// with a green grid, and a display that holds still while paused.

#include "plot_samples.h"
#include "xy_plot_canvas.h"
#include "xy_plot_layout.h"
#include "xy_plot_toolbar.h"

#include <QtTest>

namespace {

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool isGreen(QColor c) {
    return c.green() > 100 && c.red() < 60 && c.blue() < 60;
}
bool isBlack(QColor c) {
    return c.red() == 0 && c.green() == 0 && c.blue() == 0;
}

QPoint pixelOf(const XYPlot& plot, QPointF dataPoint) {
    const QPointF p = plot.mapping().toPixel(dataPoint);
    return {int(p.x()), int(p.y())};
}

int redPixelsInColumns(const QImage& image, const QRect& area, int fromX, int toX) {
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            count += isRed(image.pixelColor(x, y));
    return count;
}

// A stretch at 0.4 from X = 0 to 112, then zeros, like one held sample.
void appendHeldSample(XYPlotChannel& channel, int from, int to, double level) {
    for (int x = from; x <= to; ++x)
        channel.AddXY(x, (x - from) < 113 ? level : 0.0);
}

} // namespace

class PlotPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plot_samples::loadFonts(); }
    void paintsTraceGridAndDataArea();
    void drawsClearedTimePlotInItsGrownRange();
    void pauseFreezesDisplayUntilResume();
    void legendShowsChannelColourAndTitleIsWhite();
    void legendListsEveryChannelInItsColour_data();
    void legendListsEveryChannelInItsColour();
};

void PlotPaintingTest::paintsTraceGridAndDataArea() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    appendHeldSample(plot.channel(0), 0, 1135, 0.4);
    const QImage image = plot.canvas()->grab().toImage();
    const QRect area = plot.mapping().area;
    QVERIFY(area.width() > 300 && area.height() > 150);

    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {60, 0.4}))));
    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {600, 0.0}))));

    // A grid line at X = 200 (the axis runs 0..1135 in steps of 200), above the trace.
    const QPoint onGrid = pixelOf(plot, {200, 0.9});
    QVERIFY(isGreen(image.pixelColor(onGrid)));
    // Off the grid lines and the trace: the black screen of the data area.
    QVERIFY(isBlack(image.pixelColor(onGrid + QPoint(7, 0))));
    QVERIFY(isBlack(image.pixelColor(pixelOf(plot, {700, 0.7}))));
    // Around the data area: the panel's black face, the grey frame between them.
    const int betweenTicks = pixelOf(plot, {0, 0.1}).y(); // the Y ticks are 0.2 apart
    QCOMPARE(image.pixelColor(area.left() - 3, betweenTicks), QColor(Qt::black));
    QCOMPARE(image.pixelColor(area.left() - 1, betweenTicks), XYPlotTheme::dark().frame);
    QCOMPARE(image.pixelColor(area.center().x(), area.bottom() + 20), QColor(Qt::black));
    // The toolbar is black too, right of its last button.
    const QImage bar = plot.toolBar()->grab().toImage();
    QCOMPARE(bar.pixelColor(bar.width() - 3, bar.height() / 2), QColor(Qt::black));
}

void PlotPaintingTest::drawsClearedTimePlotInItsGrownRange() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    appendHeldSample(plot.channel(0), 0, 51119, 0.4);
    plot.canvas()->grab();
    plot.channel(0).Clear();
    appendHeldSample(plot.channel(0), 0, 1135, 0.6);
    const QImage image = plot.canvas()->grab().toImage();
    const QRect area = plot.mapping().area;

    QCOMPARE(plot.mapping().xMax, 51119.0);
    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {50, 0.6}))));
    // 1136 of 51120 X units fill the first 2 % of the width; the rest is empty.
    const int end = pixelOf(plot, {1135, 0}).x();
    QVERIFY(end < area.left() + area.width() / 40 + 2);
    QCOMPARE(redPixelsInColumns(image, area, end + 2, area.right()), 0);
}

void PlotPaintingTest::pauseFreezesDisplayUntilResume() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    appendHeldSample(plot.channel(0), 0, 1135, 0.4);
    plot.canvas()->grab();

    // While paused the channel is cleared and refilled at another level, and
    // grows further: the display keeps showing what it showed.
    plot.pause();
    plot.channel(0).Clear();
    appendHeldSample(plot.channel(0), 0, 2271, 0.8);
    QCOMPARE(plot.channel(0).count(), 2272);
    QCOMPARE(plot.shownPoints(0).size(), std::size_t(1136));
    QCOMPARE(plot.xAxis().max(), 1135.0);
    QImage image = plot.canvas()->grab().toImage();
    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {60, 0.4}))));
    QVERIFY(!isRed(image.pixelColor(pixelOf(plot, {60, 0.8}))));

    plot.resume();
    QVERIFY(plot.xAxis().isTracking());
    QCOMPARE(plot.xAxis().max(), 2271.0);
    image = plot.canvas()->grab().toImage();
    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {60, 0.8}))));
    QVERIFY(!isRed(image.pixelColor(pixelOf(plot, {60, 0.4}))));
}

void PlotPaintingTest::legendShowsChannelColourAndTitleIsWhite() {
    XYPlot plot;
    plot_samples::setUpSpectrumPlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QImage image = plot.canvas()->grab().toImage();
    const QRect area = plot.mapping().area;

    int red = 0;
    for (int x = area.right() + 1; x < image.width(); ++x)
        for (int y = area.top(); y < area.top() + 25; ++y)
            red += isRed(image.pixelColor(x, y));
    QVERIFY2(red >= 10, "the legend's line sample");

    int white = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < area.top(); ++y)
            white += image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY2(white >= 20, "the title");
}

void PlotPaintingTest::legendListsEveryChannelInItsColour_data() {
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("columns");
    // The error-rate window at its smallest: some 20 lines fit beside the data area.
    QTest::newRow("a few kept curves: one column") << 8 << 1;
    QTest::newRow("more than the height holds: a second column") << 30 << 2;
}

void PlotPaintingTest::legendListsEveryChannelInItsColour() {
    QFETCH(int, channels);
    QFETCH(int, columns);
    XYPlot plot;
    plot.setLogarithmicY(true);
    plot.resize(560, 360);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QList<QColor> colours;
    for (int i = 0; i < channels; ++i)
        colours << QColor::fromHsv(i * 359 / channels, 255, 255);
    plot.channel(0).setColour(colours[0]);
    plot.channel(0).setName(QStringLiteral("mesure"));
    for (int i = 1; i < channels; ++i)
        plot.addChannel(QStringLiteral("courbe gardée %1").arg(i), colours[i]);
    for (int i = 0; i < channels; ++i)
        plot.channel(i).setPoints(std::vector<QPointF>{{0, 0.1 / (i + 1)}, {100, 1e-4 / (i + 1)}});
    const QImage image = plot.canvas()->grab().toImage();
    const QRect area = plot.mapping().area;

    // Each channel's sample: a short line of its colour right of the data
    // area, then its name in white; in order down each column.
    QList<QRect> samples;
    for (const QColor& colour : colours) {
        QRect sample;
        for (int y = 0; y < image.height(); ++y)
            for (int x = area.right() + 2; x < image.width(); ++x)
                if (image.pixel(x, y) == colour.rgb()) sample |= QRect(x, y, 1, 1);
        QVERIFY2(sample.width() >= XYPlotLayout::kLegendSample && sample.height() <= 3,
                 qPrintable(colour.name()));
        int white = 0;
        for (int y = sample.top() - 4; y <= sample.bottom() + 4; ++y)
            for (int x = sample.right() + 1; x < sample.right() + 40; ++x)
                white += qGray(image.pixel(x, y)) > 150 && image.pixelColor(x, y).saturation() < 20;
        QVERIFY2(white >= 10, qPrintable(colour.name()));
        samples << sample;
    }
    QList<int> lefts;
    for (int i = 0; i < channels; ++i) {
        if (!lefts.contains(samples[i].left())) lefts << samples[i].left();
        if (i > 0 && samples[i].left() == samples[i - 1].left())
            QVERIFY(samples[i].top() > samples[i - 1].top());
    }
    QCOMPARE(lefts.size(), columns);
    // The whole legend within the plot, clear of the X labels below the area.
    for (const QRect& sample : samples)
        QVERIFY(sample.bottom() < area.bottom());
}

QTEST_MAIN(PlotPaintingTest)
#include "test_plot_painting.moc"
