// The per-column reduction against a brute-force one, and built up
// incrementally against built at once.

#include "xy_plot_column_reduction.h"

#include <QtTest>

#include <map>
#include <random>

namespace {

// Coarse Y values repeat, so ties between equal extremes get exercised.
std::vector<QPointF> randomTrace(std::mt19937& random, int count, bool sortedX, double xMin,
                                 double xMax, bool coarseY = false) {
    // X is uniform over [xMin, xMax); Y is fine in [-1, 1) or one of seven levels from -1 to 1 in
    // steps of a third.
    std::uniform_real_distribution<double> x(xMin, xMax), fineY(-1.0, 1.0);
    std::uniform_int_distribution<int> coarse(-3, 3);
    const auto y = [&](std::mt19937& r) { return coarseY ? coarse(r) / 3.0 : fineY(r); };
    std::vector<double> xs(static_cast<std::size_t>(count));
    for (double& v : xs)
        v = x(random);
    // Only the X values are sorted; Y is drawn afterwards, so pairing stays random.
    if (sortedX) std::sort(xs.begin(), xs.end());
    std::vector<QPointF> points;
    for (double v : xs)
        points.emplace_back(v, y(random));
    return points;
}

// One column's expected summary; the indices of the extremes tell which came first.
struct Column {
    QPointF first, low, high, last;
    int count = 0;
    std::size_t lowIndex = 0, highIndex = 0;
};

// Straight from the definition: group by column, keep first/min/max/last.
std::map<int, Column> bruteForce(const std::vector<QPointF>& points, double xMin, double xMax,
                                 int columns) {
    std::map<int, Column> result;
    // Maps xMin to position 0.5 and xMax to columns - 0.5; for 0 to 100 over 101 columns the scale
    // is 1 and x = 10 falls at 10.5, column 10.
    const double scale = (columns - 1) / (xMax - xMin);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& p = points[i];
        const double position = 0.5 + (p.x() - xMin) * scale;
        // Points left of the range gather in column -1 and points at or past columns - 0.5 of the
        // right edge in column columns; xMax itself falls in the last real column.
        const int c = position < 0 ? -1 : position >= columns ? columns : int(std::floor(position));
        Column& column = result[c];
        // The first point of a column sets every field at once.
        if (column.count++ == 0) {
            column.first = column.low = column.high = p;
            column.lowIndex = column.highIndex = i;
        }
        // Strict comparisons keep the earliest of equal extremes, which coarse Y values make
        // frequent.
        if (p.y() < column.low.y()) {
            column.low = p;
            column.lowIndex = i;
        }
        if (p.y() > column.high.y()) {
            column.high = p;
            column.highIndex = i;
        }
        column.last = p;
    }
    return result;
}

} // namespace

class ColumnReductionTest : public QObject {
    Q_OBJECT

private slots:
    void matchesBruteForceOnSortedData_data();
    void matchesBruteForceOnSortedData();
    void incrementalEqualsRebuild();
    void restartsOnClearAndOnNewMapping();
    void unsortedPointsKeepAppendOrder();
    void drawsAtMostFourVerticesPerColumn();
    void skipsNonFinitePoints();
};

void ColumnReductionTest::matchesBruteForceOnSortedData_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("coarseY");
    QTest::newRow("time plot, dense") << 51120 << 447 << 0.0 << 51119.0 << false;
    QTest::newRow("spectrum") << 13999 << 393 << 0.0 << 14000.0 << false;
    QTest::newRow("repeated Y values") << 20000 << 300 << 0.0 << 1000.0 << true;
    QTest::newRow("sparse, fewer points than columns") << 50 << 400 << 0.0 << 100.0 << false;
    QTest::newRow("zoomed, points on both sides") << 5000 << 300 << 400.0 << 600.0 << false;
    QTest::newRow("one point") << 1 << 300 << 0.0 << 1000.0 << false;
}

void ColumnReductionTest::matchesBruteForceOnSortedData() {
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, coarseY);
    // Seeding with the count gives each row its own trace that is the same on every run.
    std::mt19937 random(count);
    const std::vector<QPointF> points =
        randomTrace(random, count, true, 0.0, std::max(xMax, 1000.0), coarseY);

    XYPlotColumnReduction reduction;
    reduction.setMapping(xMin, xMax, columns);
    // The second argument is the key that the tests change when the points are replaced rather
    // than appended to.
    reduction.sync(points, 1);
    const std::map<int, Column> expected = bruteForce(points, xMin, xMax, columns);

    QCOMPARE(reduction.runs().size(), expected.size());
    auto it = expected.begin();
    for (const XYPlotColumnRun& run : reduction.runs()) {
        QCOMPARE(run.column, it->first);
        QCOMPARE(run.count, it->second.count);
        QCOMPARE(run.first, it->second.first);
        QCOMPARE(run.low, it->second.low);
        QCOMPARE(run.high, it->second.high);
        QCOMPARE(run.last, it->second.last);
        // When low and high are the same point their indices are equal, which counts as low before
        // high.
        QCOMPARE(run.lowBeforeHigh, it->second.lowIndex <= it->second.highIndex);
        ++it;
    }
}

void ColumnReductionTest::incrementalEqualsRebuild() {
    // Chunks as ticks deliver them; on odd chunks the X range grows as the time
    // plot's does, which restarts the reduction.
    std::mt19937 random(3);
    for (bool sorted : {true, false})
        for (bool growRange : {false, true}) {
            // Each of the four combinations draws a new trace from the same generator.
            const std::vector<QPointF> all = randomTrace(random, 20000, sorted, 0.0, 20000.0, true);
            XYPlotColumnReduction incremental;
            std::vector<QPointF> growing;
            std::uniform_int_distribution<int> chunk(1, 1500);
            double xMax = 20000.0;
            // Chunks of 1 to 1500 points are appended each round, and the key stays 7 because the
            // points are only ever extended.
            for (int round = 0; growing.size() < all.size(); ++round) {
                const std::size_t next =
                    std::min(all.size(), growing.size() + std::size_t(chunk(random)));
                growing.insert(growing.end(), all.begin() + qsizetype(growing.size()),
                               all.begin() + qsizetype(next));
                // Odd rounds widen the range by 100, so setMapping changes the columns in the
                // middle of the feed.
                if (growRange && round % 2 == 1) xMax += 100.0;
                incremental.setMapping(0.0, xMax, 450);
                incremental.sync(growing, 7);
            }
            XYPlotColumnReduction once;
            once.setMapping(0.0, xMax, 450);
            once.sync(all, 7);
            QCOMPARE(incremental.runs(), once.runs());
            // Every point must have been folded in exactly once over all the rounds.
            QCOMPARE(incremental.foldedCount(), all.size());
        }
}

void ColumnReductionTest::restartsOnClearAndOnNewMapping() {
    XYPlotColumnReduction reduction;
    reduction.setMapping(0, 100, 101);
    std::vector<QPointF> points{{10, 1}, {20, 2}};
    reduction.sync(points, 1);
    // Over 101 columns from 0 to 100 a point falls in column floor(x + 0.5), so 10 and 20 form two
    // runs.
    QCOMPARE(reduction.runs().size(), std::size_t(2));

    points = {{50, 5}}; // cleared and refilled: new key
    // The key changes from 1 to 2, so the old runs are dropped instead of extended: one run, at
    // column 50.
    reduction.sync(points, 2);
    QCOMPARE(reduction.runs().size(), std::size_t(1));
    QCOMPARE(reduction.runs()[0].column, 50);

    reduction.setMapping(0, 200, 101); // the range grew: columns move
    // With the key unchanged, the new mapping alone recomputes the column: 50 × 100 / 200 + 0.5 =
    // 25.5, column 25.
    reduction.sync(points, 2);
    QCOMPARE(reduction.runs()[0].column, 25);
}

void ColumnReductionTest::unsortedPointsKeepAppendOrder() {
    // Back and forth across two columns: every change of column is a new run,
    // so the polyline still visits the points in the order they came.
    XYPlotColumnReduction reduction;
    // Here column is floor(x + 0.5): 1, 1.2 and 1.1 fall in column 1 and 5 in column 5.
    reduction.setMapping(0, 10, 11);
    const std::vector<QPointF> points{{1, 0}, {1.2, 3}, {5, 1}, {1.1, -2}, {5, 4}};
    reduction.sync(points, 1);
    // Runs are {1, 1.2}, {5}, {1.1} and {5, 4}: returning to column 1 starts a new run instead of
    // joining the first one.
    QCOMPARE(reduction.runs().size(), std::size_t(4));
    QCOMPARE(reduction.runs()[0].column, 1);
    QCOMPARE(reduction.runs()[0].count, 2);
    QCOMPARE(reduction.runs()[1].column, 5);
    QCOMPARE(reduction.runs()[2].column, 1);
    QCOMPARE(reduction.runs()[3].last, QPointF(5, 4));
}

void ColumnReductionTest::drawsAtMostFourVerticesPerColumn() {
    std::mt19937 random(5);
    const std::vector<QPointF> points = randomTrace(random, 51120, true, 0.0, 51119.0);
    XYPlotColumnReduction reduction;
    reduction.setMapping(0.0, 51119.0, 447);
    reduction.sync(points, 1);
    QPolygonF vertices;
    // The plot rectangle is 447 pixels wide, one pixel per column, with Y from -1 to 1.
    const XYPlotMapping map(QRect(40, 30, 447, 200), 0.0, 51119.0, -1.0, 1.0);
    reduction.appendVertices(map, vertices);
    // First, low, high and last give at most four vertices per column.
    QVERIFY(vertices.size() <= 4 * 447);
    QVERIFY(vertices.size() >= 3 * 447); // random data: nearly every column needs its extremes
    // The first and last vertices are the trace's own ends.
    QCOMPARE(vertices.first(), map.toPixel(points.front()));
    QCOMPARE(vertices.last(), map.toPixel(points.back()));
}

void ColumnReductionTest::skipsNonFinitePoints() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    XYPlotColumnReduction reduction;
    reduction.setMapping(0, 10, 11);
    // The NaN and -inf Y values are dropped, leaving x = 1 and x = 4 as two runs.
    reduction.sync({{1, 1}, {2, nan}, {3, -inf}, {4, 4}}, 1);
    QCOMPARE(reduction.runs().size(), std::size_t(2));
    QCOMPARE(reduction.runs()[1].first, QPointF(4, 4));
    // Under a new key, non-finite X values are dropped as well and the result is the same.
    reduction.sync({{1, 1}, {nan, 2}, {2, nan}, {inf, 0}, {3, -inf}, {4, 4}}, 2);
    QCOMPARE(reduction.runs().size(), std::size_t(2));
    QCOMPARE(reduction.runs()[1].first, QPointF(4, 4));
}

QTEST_MAIN(ColumnReductionTest)
#include "test_column_reduction.moc"
