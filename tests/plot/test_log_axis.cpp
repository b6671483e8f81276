// The logarithmic Y axis (decades, minor ticks, "1e-5" labels, nothing drawn
// for zero or negative values) and point markers for sparse curves.

#include "plot_samples.h"
#include "xy_plot_canvas.h"
#include "xy_plot_layout.h"

#include <QtTest>

using Values = QList<double>;

namespace {

// The thresholds accept any strongly red shade rather than one exact colour, so antialiased or
// blended pixels of the trace still count; the tests below expect channel 0 to be drawn in red.
bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

QPoint pixelOf(const XYPlot& plot, QPointF p) {
    const QPointF at = plot.mapping().toPixel(p);
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

// A log-scale plot of the panel's size with the given points, painted.
QImage paintLogPlot(XYPlot& plot, const std::vector<QPointF>& points) {
    // The spectrum setup comes first, so the log scale and the 10-wide X span set after it win
    // over whatever it chose.
    plot_samples::setUpSpectrumPlot(plot);
    plot.setLogarithmicY(true);
    plot.xAxis().setSpan(10);
    plot.show();
    plot.channel(0).setPoints(points);
    // The grab renders the canvas as it stands, so the image shows the points just set, with the Y
    // axis already tracking them.
    return plot.canvas()->grab().toImage();
}

} // namespace

class LogAxisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plot_samples::loadFonts(); }
    void placesDecadesAndMinorTicks_data();
    void placesDecadesAndMinorTicks();
    void labelsDecades_data();
    void labelsDecades();
    void rangeCoversWholeDecadesOfPositiveValues_data();
    void rangeCoversWholeDecadesOfPositiveValues();
    void refusesRangesReachingZero();
    void layoutLabelsTheDecades();
    void skipsNonPositiveValuesWhenDrawing();
    void markersShowSparsePointsWithoutLine();
};

// Without a minimum above 0 there is nothing to place. When the decades outnumber maxCount, a
// stride is chosen and the minor ticks are dropped. Minor ticks run 2 to 9 within each decade and
// are clipped to [min, max].
void LogAxisTest::placesDecadesAndMinorTicks_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<Values>("decades");
    QTest::addColumn<int>("minorCount");
    QTest::addColumn<double>("firstMinor");
    QTest::addColumn<double>("lastMinor");

    // Eight decades leave seven gaps of 8 minor ticks each, 56 in all, from 2e-7 up to 9e-1.
    QTest::newRow("error-rate curve") << 1e-7 << 1.0 << 10
                                      << Values{1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1}
                                      << 56 << 2e-7 << 9e-1;
    // Only 1e-2 and 1e-1 lie inside the range. The minor ticks are 2e-3 to 9e-3 (8), 2e-2 to 9e-2
    // (8) and 2e-1 to 5e-1 (4), which makes 20, with both ends falling exactly on min and max.
    QTest::newRow("ends between decades")
        << 2e-3 << 0.5 << 5 << Values{1e-2, 1e-1} << 20 << 2e-3 << 5e-1;
    QTest::newRow("one decade") << 1.0 << 10.0 << 6 << Values{1, 10} << 8 << 2.0 << 9.0;
    // From −300 to 300 there are 601 decades. A stride of 60 would still give 11 labels, −300 to
    // 300. A stride of 61, aligned on multiples of 61, gives the 9 from −244 to 244.
    QTest::newRow("too many decades: every 61st, no minor ticks")
        << 1e-300 << 1e300 << 10
        << Values{1e-244, 1e-183, 1e-122, 1e-61, 1, 1e61, 1e122, 1e183, 1e244} << 0 << 0.0
        << 0.0;
    QTest::newRow("zero minimum: nothing") << 0.0 << 1.0 << 10 << Values{} << 0 << 0.0 << 0.0;
    QTest::newRow("negative range: nothing") << -1.0 << -0.1 << 10 << Values{} << 0 << 0.0 << 0.0;
}

void LogAxisTest::placesDecadesAndMinorTicks() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, maxCount);
    QFETCH(Values, decades);
    QFETCH(int, minorCount);
    QFETCH(double, firstMinor);
    QFETCH(double, lastMinor);

    // qFuzzyCompare is used because powers of ten computed by the axis need not equal the literals
    // to the last bit.
    const XYPlotTicks ticks = XYPlotTicks::placeLogarithmic(min, max, maxCount);
    QCOMPARE(ticks.values.size(), std::size_t(decades.size()));
    for (int i = 0; i < decades.size(); ++i)
        QVERIFY2(qFuzzyCompare(ticks.values[std::size_t(i)], decades[i]),
                 qPrintable(QString::number(ticks.values[std::size_t(i)])));
    QCOMPARE(int(ticks.minor.size()), minorCount);
    // The ends are only read when minor ticks exist, since front() and back() on an empty vector
    // are undefined.
    if (minorCount > 0) {
        QVERIFY(qFuzzyCompare(ticks.minor.front(), firstMinor));
        QVERIFY(qFuzzyCompare(ticks.minor.back(), lastMinor));
    }
}

void LogAxisTest::labelsDecades_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // Labels are "1e" with a bare exponent, no plus sign and no zero padding; 1 alone is written
    // "1".
    QTest::newRow("1e-5") << 1e-5 << "1e-5";
    QTest::newRow("1e-7") << 1e-7 << "1e-7";
    QTest::newRow("0.1") << 0.1 << "1e-1";
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("10") << 10.0 << "1e1";
    QTest::newRow("1e300") << 1e300 << "1e300";
}

void LogAxisTest::labelsDecades() {
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(XYPlotTicks::decadeLabel(value), label);
}

void LogAxisTest::rangeCoversWholeDecadesOfPositiveValues_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The axis below is built with span 1.0, so with nothing tracked the range is 1e-3 to 1.
    QTest::newRow("before any value: span / 1000 to span") << Values{} << 1e-3 << 1.0;
    QTest::newRow("only zero and negatives") << Values{0, -1, -1e-3} << 1e-3 << 1.0;
    // Zero and negative values are ignored. 3e-6 rounds down to 1e-6 and 0.3 rounds up to 1.
    QTest::newRow("a measured curve") << Values{0.3, 0.02, 3e-6, 0, -1} << 1e-6 << 1.0;
    QTest::newRow("exact decades") << Values{1e-4, 1e-2} << 1e-4 << 1e-2;
    // A value exactly on a decade gets the decade above it, so the range never collapses to a
    // single point.
    QTest::newRow("a single decade value") << Values{1e-3} << 1e-3 << 1e-2;
    QTest::newRow("within one decade") << Values{2e-5, 7e-5} << 1e-5 << 1e-4;
}

void LogAxisTest::rangeCoversWholeDecadesOfPositiveValues() {
    QFETCH(Values, values);
    QFETCH(double, min);
    QFETCH(double, max);
    XYPlotAxis axis(XYPlotAxis::Kind::Y, 1.0);
    axis.setLogarithmic(true);
    for (double v : values)
        axis.track(v);
    QVERIFY2(qFuzzyCompare(axis.min(), min), qPrintable(QString::number(axis.min())));
    QVERIFY2(qFuzzyCompare(axis.max(), max), qPrintable(QString::number(axis.max())));
    // Back on a linear scale the same values give the linear tracking.
    axis.setLogarithmic(false);
    QCOMPARE(axis.min(), axis.trackedMin());
}

void LogAxisTest::refusesRangesReachingZero() {
    XYPlotAxis axis(XYPlotAxis::Kind::Y, 1.0);
    axis.setLogarithmic(true);
    // On a log scale any range reaching 0 or below is refused with false, and the axis goes on
    // tracking the data.
    QVERIFY(!axis.setRange(0.0, 1.0));
    QVERIFY(!axis.setRange(-1.0, 1.0));
    QVERIFY(axis.isTracking());
    QVERIFY(axis.setRange(1e-5, 1e-2));
    QCOMPARE(axis.min(), 1e-5);
    axis.setLogarithmic(false); // switching the scale follows the data again
    QVERIFY(axis.isTracking());
}

void LogAxisTest::layoutLabelsTheDecades() {
    XYPlotModel model;
    model.yAxis().setLogarithmic(true);
    for (double v : {0.4, 1e-5})
        model.yAxis().track(v);
    // 0.4 and 1e-5 round out to 1e-5 to 1: six decade labels and five gaps of 8 minor ticks, 40 in
    // all.
    const XYPlotLayout layout = XYPlotLayout::compute(model, QSize(577, 302));
    QCOMPARE(layout.yLabels, QStringList({"1e-5", "1e-4", "1e-3", "1e-2", "1e-1", "1"}));
    QCOMPARE(layout.yTicks.minor.size(), std::size_t(5 * 8));
}

void LogAxisTest::skipsNonPositiveValuesWhenDrawing() {
    XYPlot plot;
    const QImage image = paintLogPlot(plot, {{1, 1e-2}, {3, 1e-2}, {5, 0.0}, {6, -0.5}, {9, 1e-2}});
    const QRect area = plot.mapping().area;
    // Points 1, 3 and 9 all sit at 1e-2, so the line joining the drawn points stays on this row.
    const int row = pixelOf(plot, {5, 1e-2}).y();
    QVERIFY(isRed(image.pixelColor(pixelOf(plot, {5, 1e-2}))));
    // The line goes straight from X = 3 to X = 9: nothing red below it.
    for (int x = pixelOf(plot, {3.5, 1}).x(); x <= pixelOf(plot, {8.5, 1}).x(); ++x)
        for (int y = row + 2; y <= area.bottom(); ++y)
            QVERIFY2(!isRed(image.pixelColor(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
    // The non-positive values are skipped, and 1e-2, lying on a decade, gets the decade above it.
    QCOMPARE(plot.yAxis().min(), 1e-2);
    QCOMPARE(plot.yAxis().max(), 1e-1);
}

void LogAxisTest::markersShowSparsePointsWithoutLine() {
    XYPlot plot;
    plot.channel(0).setMarkersVisible(true);
    plot.channel(0).setLineVisible(false);
    const QImage image = paintLogPlot(plot, {{1, 1e-5}, {5, 0.0}, {9, 1e-1}});
    // 1e-5 and 1e-1 are the range's ends, so their markers straddle the area's bottom and top
    // edges.
    for (const QPointF p : {QPointF(1, 1e-5), QPointF(9, 1e-1)}) {
        const QPoint at = pixelOf(plot, p);
        // On the bottom and top rows of the area: the marker's middle row.
        for (const QPoint d : {QPoint(0, 0), QPoint(2, 0), QPoint(-2, 0)})
            QVERIFY(isRed(image.pixelColor(at + d)));
        // Five pixels to the right is already past the marker.
        QVERIFY(!isRed(image.pixelColor(at + QPoint(5, 0))));
    }
    // Half way between the markers: no line.
    QVERIFY(!isRed(image.pixelColor(pixelOf(plot, {5, 1e-3}))));
    // With the line as well, the half-way point is lit.
    plot.channel(0).setLineVisible(true);
    const QImage both = plot.canvas()->grab().toImage();
    QVERIFY(isRed(both.pixelColor(pixelOf(plot, {5, 1e-3}))));
}

QTEST_MAIN(LogAxisTest)
#include "test_log_axis.moc"
