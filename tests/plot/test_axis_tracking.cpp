// How an axis follows the data, and what its ticks read.

#include "plot_samples.h"
#include "xy_plot_layout.h"
#include "xy_plot_model.h"

#include <QtTest>

#include <limits>
#include <random>

using Values = QList<double>;
// Lets the axis kind be a column of the data-driven test.
Q_DECLARE_METATYPE(XYPlotAxis::Kind)

class AxisTrackingTest : public QObject {
    Q_OBJECT

private slots:
    void tracksSequence_data();
    void tracksSequence();
    void keepsEveryLaterValueInRangeAndNeverNarrows();
    void clearedTimePlotRedrawsInItsGrownRange();
    void manualRangeStopsFollowingUntilResumed();
    void placesRoundTicks_data();
    void placesRoundTicks();
    void labelsWithThreeSignificantDigits_data();
    void labelsWithThreeSignificantDigits();
};

void AxisTrackingTest::tracksSequence_data() {
    QTest::addColumn<XYPlotAxis::Kind>("kind");
    QTest::addColumn<double>("span");
    QTest::addColumn<Values>("values");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    const auto X = XYPlotAxis::Kind::X;
    const auto Y = XYPlotAxis::Kind::Y;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("starts at [0, span]") << X << 100.0 << Values{} << 0.0 << 100.0;
    QTest::newRow("first X inside stays") << X << 100.0 << Values{50} << 0.0 << 100.0;
    QTest::newRow("first X on the maximum stays") << X << 100.0 << Values{100} << 0.0 << 100.0;
    // A first X of 500 lies above [0, 100], so the window slides to [500, 600] and keeps its width
    // of 100.
    QTest::newRow("first X above slides up") << X << 100.0 << Values{500} << 500.0 << 600.0;
    QTest::newRow("first X below slides down") << X << 100.0 << Values{-50} << -50.0 << 50.0;
    // The first Y value is not taken in at all, whether above or below.
    QTest::newRow("first Y above ignored") << Y << 1.0 << Values{5} << 0.0 << 1.0;
    QTest::newRow("first Y below ignored") << Y << 1.0 << Values{-5} << 0.0 << 1.0;
    // With 5 ignored, 3 grows the maximum from 1 to 3.
    QTest::newRow("second Y grows") << Y << 1.0 << Values{5, 3} << 0.0 << 3.0;
    QTest::newRow("growth keeps the minimum")
        << X << 100.0 << Values{0, 150, 120, 90} << 0.0 << 150.0;
    // 0 is ignored, 2 grows the range to [0, 2], and -0.5 slides it down to [-0.5, 1.5], keeping
    // the width of 2.
    QTest::newRow("slide down keeps the width") << Y << 1.0 << Values{0, 2, -0.5} << -0.5 << 1.5;
    QTest::newRow("slide down after first X slide")
        << X << 100.0 << Values{500, 450} << 450.0 << 550.0;
    QTest::newRow("time plot, one tick") << X << 100.0 << Values{0, 1, 2, 1135} << 0.0 << 1135.0;
    QTest::newRow("spectrum X") << X << 14000.0 << Values{1, 2, 13999} << 0.0 << 14000.0;
    // The non-finite values are skipped, so 500 counts as the first X and slides the window as in
    // the row above.
    QTest::newRow("NaN and infinities are not tracked")
        << X << 100.0 << Values{nan, inf, -inf, 500, nan} << 500.0 << 600.0;
}

void AxisTrackingTest::tracksSequence() {
    QFETCH(XYPlotAxis::Kind, kind);
    QFETCH(double, span);
    QFETCH(Values, values);
    QFETCH(double, min);
    QFETCH(double, max);

    // A fresh axis each row; only track is called, so it must still be tracking at the end.
    XYPlotAxis axis(kind, span);
    for (double v : values)
        axis.track(v);
    QCOMPARE(axis.min(), min);
    QCOMPARE(axis.max(), max);
    QVERIFY(axis.isTracking());
}

// 5000 random values in [-1000, 1000] from a fixed seed; after each one the value must lie inside
// the range and the width must not shrink.
void AxisTrackingTest::keepsEveryLaterValueInRangeAndNeverNarrows() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (auto kind : {XYPlotAxis::Kind::X, XYPlotAxis::Kind::Y}) {
        XYPlotAxis axis(kind, 10.0);
        axis.track(value(random));
        // Width is taken after the first value, since a first Y value is ignored and would leave
        // the range unchanged.
        double width = axis.max() - axis.min();
        for (int i = 0; i < 5000; ++i) {
            const double v = value(random);
            axis.track(v);
            QVERIFY2(axis.min() <= v && v <= axis.max(), qPrintable(QString::number(v)));
            QVERIFY(axis.max() - axis.min() >= width);
            width = axis.max() - axis.min();
        }
    }
}

void AxisTrackingTest::clearedTimePlotRedrawsInItsGrownRange() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    // A square wave: in every 142 samples the first 113 are at 0.4 and the rest at 0.
    for (int x = 0; x <= 51119; ++x)
        plot.channel(0).AddXY(x, (x % 142) < 113 ? 0.4 : 0.0);
    QCOMPARE(plot.xAxis().max(), 51119.0);
    plot.channel(0).Clear();
    QCOMPARE(plot.channel(0).count(), 0);
    for (int x = 0; x < 1136; ++x)
        plot.channel(0).AddXY(x, 0.2);
    QCOMPARE(plot.xAxis().min(), 0.0);
    // After Clear the X axis stays at [0, 51119] instead of starting again from its span.
    QCOMPARE(plot.xAxis().max(), 51119.0);
    QCOMPARE(plot.yAxis().min(), 0.0);
    // 0.2 lies inside [0, 1], so Y does not move.
    QCOMPARE(plot.yAxis().max(), 1.0);
}

void AxisTrackingTest::manualRangeStopsFollowingUntilResumed() {
    XYPlotAxis axis(XYPlotAxis::Kind::X, 100.0);
    axis.track(0);
    QVERIFY(axis.setRange(10, 20));
    // While a manual range holds, tracking still records the maximum seen but does not move the
    // range.
    axis.track(500);
    QCOMPARE(axis.min(), 10.0);
    QCOMPARE(axis.max(), 20.0);
    QCOMPARE(axis.trackedMax(), 500.0);
    axis.resumeTracking();
    // Resuming takes back the tracked extremes, 0 and 500.
    QCOMPARE(axis.min(), 0.0);
    QCOMPARE(axis.max(), 500.0);
    // An empty range and an infinite bound are refused, and the refused calls leave tracking on.
    QVERIFY(!axis.setRange(5, 5));
    QVERIFY(!axis.setRange(5, std::numeric_limits<double>::infinity()));
    QVERIFY(axis.isTracking());
}

void AxisTrackingTest::placesRoundTicks_data() {
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<Values>("ticks");
    QTest::newRow("time plot") << 0.0 << 51119.0 << 6
                               << Values{0, 10000, 20000, 30000, 40000, 50000};
    QTest::newRow("spectrum") << 0.0 << 14000.0 << 3 << Values{0, 5000, 10000};
    // With at most 5 ticks over -0.72 to 0.7 the expected ticks fall at a step of 0.5: -0.5, 0,
    // 0.5.
    QTest::newRow("signed, fine step") << -0.72 << 0.7 << 5 << Values{-0.5, 0, 0.5};
    QTest::newRow("tenths land on round values") << 0.0 << 0.3 << 3 << Values{0, 0.1, 0.2, 0.3};
    // A range with min equal to max yields no ticks.
    QTest::newRow("unusable range") << 1.0 << 1.0 << 5 << Values{};
}

void AxisTrackingTest::placesRoundTicks() {
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, maxCount);
    QFETCH(Values, ticks);
    const XYPlotTicks placed = XYPlotTicks::place(min, max, maxCount);
    // The placed values are copied into a QList so they compare against the expected row.
    QCOMPARE(Values(placed.values.begin(), placed.values.end()), ticks);
}

void AxisTrackingTest::labelsWithThreeSignificantDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("label");
    // Three significant digits round 51119 to 51100.
    QTest::newRow("large") << 51119.0 << 0.0 << "51100";
    QTest::newRow("round") << 14000.0 << 5000.0 << "14000";
    QTest::newRow("fraction") << 0.123456 << 0.0 << "0.123";
    QTest::newRow("trailing zeros dropped") << 0.2 << 0.2 << "0.2";
    QTest::newRow("negative") << -0.5 << 0.5 << "-0.5";
    QTest::newRow("rounds up a digit") << 0.99999 << 0.0 << "1";
    QTest::newRow("zero") << 0.0 << 0.1 << "0";
    // A million and up is written in exponent form.
    QTest::newRow("huge in exponent form") << 1234567.0 << 0.0 << "1.23e+06";
    // A step of 20 needs a fourth digit, or neighbouring ticks near 51040 would share a label.
    QTest::newRow("deep zoom needs a fourth digit") << 51040.0 << 20.0 << "51040";
}

void AxisTrackingTest::labelsWithThreeSignificantDigits() {
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, label);
    // The C locale fixes '.' as the decimal point whatever the system locale is.
    QCOMPARE(XYPlotTicks::label(value, step, QLocale::c()), label);
}

QTEST_MAIN(AxisTrackingTest)
#include "test_axis_tracking.moc"
