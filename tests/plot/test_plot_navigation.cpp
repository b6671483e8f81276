// The toolbar and the mouse: zoom in and out by two, zoom box with its
// history, panning and wheel zoom in axes mode, pause and resume, and manual
// views that stop the axes following the data until resume.

#include "plot_samples.h"
#include "xy_plot_canvas.h"
#include "xy_plot_toolbar.h"

#include <QAction>
#include <QtTest>

namespace {

struct Range {
    double xMin, xMax, yMin, yMax;
};

// Reads all four bounds at the moment of the call, so tests call it again after each action
// instead of keeping an old Range.
Range rangeOf(XYPlot& plot) {
    return {plot.xAxis().min(), plot.xAxis().max(), plot.yAxis().min(), plot.yAxis().max()};
}

// Both ends are included, so from 0 to 1000 adds 1001 points, all at Y 0.5; the X range then spans
// exactly from..to and Y stays flat.
void appendRamp(XYPlotChannel& channel, int from, int to) {
    for (int x = from; x <= to; ++x)
        channel.addXY(x, 0.5);
}

} // namespace

class PlotNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Each test gets its own plot: init creates it and this deletes it, so no zoom, pause or mouse
    // mode carries over into the next test.
    void cleanup() { delete plot_; }
    void toolbarHasElevenFrenchButtons();
    void zoomInAndOutByTwoAndStopFollowing();
    void zoomOutStepsBackThroughHistoryFirst();
    void zoomBoxZoomsToTheRubberBand();
    void tinyZoomBoxIsIgnored();
    void dragInAxesModePans();
    void wheelInAxesModeZoomsAboutPointer();
    void pauseButtonFreezesAndResumeCatchesUp();
    void cursorFollowsNearestPointInX();
    void nearestPointInX_data();
    void nearestPointInX();

private:
    XYPlot* plot_ = nullptr;
};

// Runs before every test. The ramp and one grab give a laid-out plot whose tracking axes show X
// 0..1000 and Y 0..1, and the numbers in the tests below are worked from that starting view.
void PlotNavigationTest::init() {
    plot_ = new XYPlot;
    plot_samples::setUpTimePlot(*plot_);
    plot_->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot_));
    appendRamp(plot_->channel(0), 0, 1000);
    plot_->canvas()->grab(); // lays the plot out once
    QCOMPARE(plot_->xAxis().max(), 1000.0);
}

// The tooltips are compared as an ordered list, so this checks the button order as well as the
// texts; separators are skipped, and every real button must carry an icon.
void PlotNavigationTest::toolbarHasElevenFrenchButtons() {
    const QStringList expected{
        QStringLiteral("Reprendre"),
        QStringLiteral("Pause"),
        QStringLiteral("Mode axes (glisser pour déplacer, molette pour zoomer)"),
        QStringLiteral("Zoom avant"),
        QStringLiteral("Zoom arrière"),
        QStringLiteral("Zoom rectangle"),
        QStringLiteral("Curseur"),
        QStringLiteral("Modifier…"),
        QStringLiteral("Copier l'image"),
        QStringLiteral("Enregistrer…"),
        QStringLiteral("Imprimer…")};
    QStringList tips;
    for (QAction* action : plot_->toolBar()->actions())
        if (!action->isSeparator()) {
            tips << action->toolTip();
            QVERIFY(!action->icon().isNull());
        }
    QCOMPARE(tips, expected);
}

void PlotNavigationTest::zoomInAndOutByTwoAndStopFollowing() {
    // Zoom in halves each range about its centre: X 0..1000 around 500 becomes 250..750, and Y
    // 0..1 around 0.5 becomes 0.25..0.75.
    plot_->toolBar()->zoomIn()->trigger();
    Range r = rangeOf(*plot_);
    QCOMPARE(r.xMin, 250.0);
    QCOMPARE(r.xMax, 750.0);
    QCOMPARE(r.yMin, 0.25);
    QCOMPARE(r.yMax, 0.75);
    QVERIFY(!plot_->xAxis().isTracking() && !plot_->yAxis().isTracking());
    QVERIFY(plot_->toolBar()->resume()->isEnabled());

    appendRamp(plot_->channel(0), 1001, 3000); // the data moves on, the view does not
    // The zoom stopped tracking, so the data reaching 3000 leaves the view at 750.
    QCOMPARE(plot_->xAxis().max(), 750.0);

    plot_->toolBar()->zoomOut()->trigger(); // back one step
    plot_->toolBar()->zoomOut()->trigger(); // then twice as wide about the centre
    r = rangeOf(*plot_);
    // The first zoom out restored 0..1000 from history; the second had no history left, so it
    // doubled the width about centre 500 to -500..1500, and Y to -0.5..1.5.
    QCOMPARE(r.xMin, -500.0);
    QCOMPARE(r.xMax, 1500.0);
    QCOMPARE(r.yMin, -0.5);
    QCOMPARE(r.yMax, 1.5);
    QVERIFY(!plot_->xAxis().isTracking());

    // Resume fits the view to all the data (0..3000), turns tracking back on and disables its own
    // button until the next manual view.
    plot_->toolBar()->resume()->trigger();
    r = rangeOf(*plot_);
    QCOMPARE(r.xMin, 0.0);
    QCOMPARE(r.xMax, 3000.0);
    QVERIFY(plot_->xAxis().isTracking());
    QVERIFY(!plot_->toolBar()->resume()->isEnabled());
}

void PlotNavigationTest::zoomOutStepsBackThroughHistoryFirst() {
    // Two steps give 0..1000 to 250..750 to 375..625, and each one pushes the previous view onto
    // the history.
    plot_->zoomIn();
    plot_->zoomIn();
    QCOMPARE(plot_->zoomHistoryDepth(), 2);
    QCOMPARE(plot_->xAxis().min(), 375.0);
    plot_->zoomOut();
    QCOMPARE(plot_->xAxis().min(), 250.0);
    plot_->zoomOut();
    QCOMPARE(plot_->xAxis().min(), 0.0);
    QCOMPARE(plot_->xAxis().max(), 1000.0);
    QCOMPARE(plot_->zoomHistoryDepth(), 0);
    // Resume empties the history, so a later zoom out cannot return to a view from before the
    // resume.
    plot_->zoomIn();
    plot_->resume();
    QCOMPARE(plot_->zoomHistoryDepth(), 0);
}

void PlotNavigationTest::zoomBoxZoomsToTheRubberBand() {
    plot_->toolBar()->zoomBox()->trigger();
    QCOMPARE(plot_->mouseMode(), XYPlotMouseMode::ZoomBox);
    const XYPlotMapping map = plot_->mapping();
    // The box is dragged from its top-left corner (X 200, Y 0.8) to its bottom-right corner (X
    // 600, Y 0.2), and toPoint rounds both corners to whole pixels.
    const QPoint from = map.toPixel({200, 0.8}).toPoint(), to = map.toPixel({600, 0.2}).toPoint();
    QTest::mousePress(plot_->canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(plot_->canvas(), to);
    QTest::mouseRelease(plot_->canvas(), Qt::LeftButton, {}, to);

    // Within a pixel of the box's corners.
    const double xPixel = 1000.0 / (map.area.width() - 1), yPixel = 1.0 / (map.area.height() - 1);
    // Because of that rounding, each bound may be off by one pixel in data units, which is the
    // span divided by the pixel steps across the area.
    QVERIFY(std::abs(plot_->xAxis().min() - 200) <= xPixel);
    QVERIFY(std::abs(plot_->xAxis().max() - 600) <= xPixel);
    QVERIFY(std::abs(plot_->yAxis().min() - 0.2) <= yPixel);
    QVERIFY(std::abs(plot_->yAxis().max() - 0.8) <= yPixel);
    QVERIFY(!plot_->xAxis().isTracking());
    QCOMPARE(plot_->zoomHistoryDepth(), 1);

    // The box zoom pushed the view from before it, so one zoom out returns to 0..1000.
    plot_->zoomOut();
    QCOMPARE(plot_->xAxis().min(), 0.0);
    QCOMPARE(plot_->xAxis().max(), 1000.0);
}

void PlotNavigationTest::tinyZoomBoxIsIgnored() {
    plot_->setMouseMode(XYPlotMouseMode::ZoomBox);
    QVERIFY(plot_->toolBar()->zoomBox()->isChecked());
    const QPoint at = plot_->mapping().area.center();
    QTest::mousePress(plot_->canvas(), Qt::LeftButton, {}, at);
    // A release only two pixels from the press does not zoom: the axes keep tracking and nothing
    // is added to the history.
    QTest::mouseRelease(plot_->canvas(), Qt::LeftButton, {}, at + QPoint(2, 2));
    QVERIFY(plot_->xAxis().isTracking());
    QCOMPARE(plot_->zoomHistoryDepth(), 0);
}

void PlotNavigationTest::dragInAxesModePans() {
    plot_->toolBar()->axesMode()->trigger();
    QCOMPARE(plot_->mouseMode(), XYPlotMouseMode::Axes);
    const XYPlotMapping map = plot_->mapping();
    const QPoint from = map.area.center();
    // The drag goes 40 pixels right and 30 pixels up; screen Y grows downwards, which is why the
    // offset is negative.
    const QPoint to = from + QPoint(40, -30);
    QTest::mousePress(plot_->canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(plot_->canvas(), to);
    QTest::mouseRelease(plot_->canvas(), Qt::LeftButton, {}, to);

    // The data under the pointer moved with it: right and up means the view
    // went to smaller X and smaller Y, by the same widths.
    const double dx = 40 * 1000.0 / (map.area.width() - 1), dy = 30 * 1.0 / (map.area.height() - 1);
    // Dragging right moves the view left by dx data units, so both X bounds drop by dx while the
    // width stays 1000.
    QVERIFY(qFuzzyCompare(plot_->xAxis().min(), -dx));
    QVERIFY(qFuzzyCompare(plot_->xAxis().max(), 1000.0 - dx));
    QVERIFY(qFuzzyCompare(plot_->yAxis().min(), -dy));
    QVERIFY(!plot_->yAxis().isTracking());
}

void PlotNavigationTest::wheelInAxesModeZoomsAboutPointer() {
    // The mode is None before the first wheel event, so that event must leave the view alone.
    plot_->setMouseMode(XYPlotMouseMode::None);
    const XYPlotMapping map = plot_->mapping();
    const QPoint at = map.toPixel({300, 0.5}).toPoint();
    const QPointF under = map.toData(QPointF(at));
    // Builds one upward notch, an angle delta of 120, at the same pixel each time it is called.
    const auto wheel = [&] {
        QWheelEvent event(at, plot_->canvas()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot_->canvas(), &event);
    };
    wheel(); // no mode: the wheel leaves the plot alone
    QVERIFY(plot_->xAxis().isTracking());

    plot_->setMouseMode(XYPlotMouseMode::Axes);
    wheel();
    const double width = plot_->xAxis().max() - plot_->xAxis().min();
    // One notch scales the width once by kWheelZoomPerNotch, starting from 1000.
    QVERIFY(qFuzzyCompare(width, 1000.0 * XYPlotCanvas::kWheelZoomPerNotch));
    // The point under the pointer stays put.
    const double fraction = (under.x() - 0.0) / 1000.0;
    // The point under the pointer keeps its fraction of the width. For example, 300 in 0..1000 is
    // 0.3, so the new min plus 0.3 times the new width must still equal 300.
    QVERIFY(qFuzzyCompare(plot_->xAxis().min() + fraction * width, under.x()));
}

void PlotNavigationTest::pauseButtonFreezesAndResumeCatchesUp() {
    QAction* pause = plot_->toolBar()->pause();
    pause->trigger();
    QVERIFY(plot_->isPaused());
    QVERIFY(pause->isChecked());
    appendRamp(plot_->channel(0), 1001, 2000);
    // While paused, the channel and accessibleValue take in the new points, but shownPoints keeps
    // the 1001 points from before the pause and the axis stays at 1000.
    QCOMPARE(plot_->channel(0).count(), 2001);
    QCOMPARE(plot_->accessibleValue(), 2001.0);
    QCOMPARE(plot_->shownPoints(0).size(), std::size_t(1001));
    QCOMPARE(plot_->xAxis().max(), 1000.0);

    // Resume both ends the pause and unchecks the pause button; the view then catches up to all
    // 2001 points, up to X 2000, with tracking on.
    plot_->toolBar()->resume()->trigger();
    QVERIFY(!plot_->isPaused());
    QVERIFY(!pause->isChecked());
    QCOMPARE(plot_->shownPoints(0).size(), std::size_t(2001));
    QCOMPARE(plot_->xAxis().max(), 2000.0);
    QVERIFY(plot_->xAxis().isTracking());
}

void PlotNavigationTest::cursorFollowsNearestPointInX() {
    XYPlotChannel& channel = plot_->channel(0);
    channel.clear();
    // Eleven points at X 0, 100, ... 1000 with Y = X/2000, so the point at 400 has Y 0.2.
    for (int x = 0; x <= 1000; x += 100)
        channel.addXY(x, x / 2000.0);
    plot_->canvas()->grab();
    plot_->toolBar()->cursor()->trigger();
    QCOMPARE(plot_->mouseMode(), XYPlotMouseMode::Cursor);

    const XYPlotMapping map = plot_->mapping();
    // The pointer is at X 420, Y 0.9; the cursor snaps to the nearest point in X alone, (400,
    // 0.2), whatever the pointer's Y.
    QTest::mouseMove(plot_->canvas(), map.toPixel({420, 0.9}).toPoint());
    QCOMPARE(plot_->canvas()->cursorPoint(), std::optional<QPointF>(QPointF(400, 0.2)));
    const QImage image = plot_->canvas()->grab().toImage();
    // The crosshair's dashed vertical line runs down the column of the point.
    const int column = int(map.toPixel({400, 0.2}).x());
    int lit = 0;
    for (int y = map.area.top(); y <= map.area.bottom(); ++y)
        lit += image.pixelColor(column, y) == QColor(255, 255, 160);
    // The vertical line is dashed, so only more than half of the column's rows need to show its
    // colour.
    QVERIFY2(lit > map.area.height() / 2, qPrintable(QString::number(lit)));

    plot_->setMouseMode(XYPlotMouseMode::None);
    // Leaving cursor mode clears the cursor point.
    QVERIFY(!plot_->canvas()->cursorPoint());
}

using Points = std::vector<QPointF>;
// Registering Points as a metatype lets the data table use it as a column type.
Q_DECLARE_METATYPE(Points)

void PlotNavigationTest::nearestPointInX_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<double>("x");
    QTest::addColumn<QPointF>("nearest");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Points ramp{{0, 0}, {10, 1}, {20, 2}, {30, 3}};
    // 14 is 4 from 10 and 6 from 20, so 10 wins; the later rows check that points beyond either
    // end clamp to the first or last point.
    QTest::newRow("sorted, between") << ramp << true << 14.0 << QPointF(10, 1);
    QTest::newRow("sorted, before the first") << ramp << true << -5.0 << QPointF(0, 0);
    QTest::newRow("sorted, after the last") << ramp << true << 99.0 << QPointF(30, 3);
    // With sorted false the points are searched in any order: 16 is 2 from 18 and 6 from 10.
    QTest::newRow("unsorted") << Points{{30, 3}, {0, 0}, {18, 2}, {10, 1}} << false << 16.0
                              << QPointF(18, 2);
    // 11 is nearest to 10, but that point's Y is NaN, so it is skipped and 20 wins.
    QTest::newRow("NaN Y skipped")
        << Points{{0, 0}, {10, nan}, {20, 2}} << true << 11.0 << QPointF(20, 2);
}

void PlotNavigationTest::nearestPointInX() {
    QFETCH(Points, points);
    QFETCH(bool, sorted);
    QFETCH(double, x);
    QFETCH(QPointF, nearest);
    // nearestInX is called as a static function on plain vectors, so these cases need no widget or
    // layout.
    QCOMPARE(XYPlotCanvas::nearestInX(points, sorted, x), std::optional<QPointF>(nearest));
}

QTEST_MAIN(PlotNavigationTest)
#include "test_plot_navigation.moc"
