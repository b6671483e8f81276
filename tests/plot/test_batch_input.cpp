// A whole segment or curve in one call gives the plot the same points, the
// same order flag and the same axis ranges as the points one by one.

#include "xy_plot.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <span>
#include <vector>

using Points = QList<QPointF>;
using Cuts = QList<int>;

namespace {

// What must agree between feeding points one by one and in batches: the points, the order flag and
// both axis ranges.
struct Outcome {
    std::vector<QPointF> points;
    bool sorted;
    double xMin, xMax, yMin, yMax;
};

Outcome outcomeOf(XYPlot& plot) {
    const XYPlotChannel& c = plot.channel(0);
    return {c.points(),        c.isSortedByX(),     plot.xAxis().min(),
            plot.xAxis().max(), plot.yAxis().min(), plot.yAxis().max()};
}

// NaN compares unequal to itself; the points must still be the same values.
bool samePoints(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // u != u holds only for NaN, so two NaNs count as the same value.
        const auto same = [](double u, double v) { return u == v || (u != u && v != v); };
        if (!same(a[i].x(), b[i].x()) || !same(a[i].y(), b[i].y())) return false;
    }
    return true;
}

// The order flag and the axis bounds must match exactly, not just the points.
void compareOutcomes(const Outcome& batch, const Outcome& single) {
    QVERIFY(samePoints(batch.points, single.points));
    QCOMPARE(batch.sorted, single.sorted);
    QCOMPARE(batch.xMin, single.xMin);
    QCOMPARE(batch.xMax, single.xMax);
    QCOMPARE(batch.yMin, single.yMin);
    QCOMPARE(batch.yMax, single.yMax);
}

} // namespace

class BatchInputTest : public QObject {
    Q_OBJECT

private slots:
    void appendMatchesSinglePoints_data();
    void appendMatchesSinglePoints();
    // Runs over the same rows as appendMatchesSinglePoints.
    void setPointsMatchesClearAndSinglePoints_data() { appendMatchesSinglePoints_data(); }
    void setPointsMatchesClearAndSinglePoints();
    void oneAnnouncementPerBatch();
};

void BatchInputTest::appendMatchesSinglePoints_data() {
    QTest::addColumn<Points>("before"); // given through addXY first
    QTest::addColumn<Points>("points");
    QTest::addColumn<Cuts>("cuts"); // where the points are split into batches

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An empty batch after one point must leave everything as the single point left it.
    QTest::newRow("empty batch") << Points{{1, 1}} << Points{} << Cuts{};
    QTest::newRow("one segment, sorted")
        << Points{} << Points{{0, 0}, {1, 0.5}, {2, -0.2}, {1135, 0.1}} << Cuts{};
    QTest::newRow("first X outside slides")
        << Points{} << Points{{500, 3}, {501, 4}, {502, -1}} << Cuts{};
    // With a Y span of 1: 0 is ignored, 20 grows the range to [0, 20], and -5 slides it to [-5,
    // 15].
    QTest::newRow("grow then slide, order matters")
        << Points{} << Points{{0, 0}, {0, 20}, {0, -5}} << Cuts{};
    // Here -5 slides [0, 1] to [-5, -4] and 20 then grows it to [-5, 20], so a batch must track
    // its points in order.
    QTest::newRow("slide then grow, order matters")
        << Points{} << Points{{0, 0}, {0, -5}, {0, 20}} << Cuts{};
    // The cut splits the points into {11} and {5, 6}; the step back from 11 to 5 must clear the
    // order flag in both routes.
    QTest::newRow("going back in X")
        << Points{{10, 0}} << Points{{11, 1}, {5, 2}, {6, 3}} << Cuts{1};
    // Batches {0, 10} and {9, 12} are each sorted; the drop from 10 to 9 sits at the join, so the
    // flag must look at the previous batch's last point.
    QTest::newRow("unsorted only across the cut")
        << Points{} << Points{{0, 0}, {10, 1}, {9, 2}, {12, 3}} << Cuts{2};
    QTest::newRow("after single points, several cuts")
        << Points{{0, 0}, {1, 1}} << Points{{2, 2}, {3, -3}, {4, 9}, {5, 0}, {6, -8}}
        << Cuts{1, 3, 4};
    QTest::newRow("NaN and infinities not tracked")
        << Points{} << Points{{nan, 1}, {inf, 2}, {3, nan}, {4, -inf}, {5, 6}, {6, 7}} << Cuts{3};
    QTest::newRow("a lone NaN X") << Points{} << Points{{nan, 0}} << Cuts{};
    QTest::newRow("NaN X after a point") << Points{{1, 0}} << Points{{nan, 0}, {2, 1}} << Cuts{};
}

void BatchInputTest::appendMatchesSinglePoints() {
    QFETCH(Points, before);
    QFETCH(Points, points);
    QFETCH(Cuts, cuts);

    XYPlot single, batch;
    for (XYPlot* plot : {&single, &batch}) {
        // Both plots get the same spans, so that the batch and the single route start from the
        // same ranges.
        plot->xAxis().setSpan(100);
        plot->yAxis().setSpan(1);
        for (const QPointF& p : before)
            plot->channel(0).addXY(p.x(), p.y());
    }
    for (const QPointF& p : points)
        single.channel(0).addXY(p.x(), p.y());
    const std::span<const QPointF> all(points.constData(), std::size_t(points.size()));
    // The final cut at the point count makes the last batch run to the end; cuts {1, 3, 4} over 5
    // points give [0,1), [1,3), [3,4) and [4,5).
    cuts.append(int(points.size()));
    qsizetype from = 0;
    for (qsizetype to : cuts) {
        batch.channel(0).appendPoints(all.subspan(std::size_t(from), std::size_t(to - from)));
        from = to;
    }
    compareOutcomes(outcomeOf(batch), outcomeOf(single));
}

void BatchInputTest::setPointsMatchesClearAndSinglePoints() {
    QFETCH(Points, before);
    QFETCH(Points, points);

    XYPlot single, batch;
    for (XYPlot* plot : {&single, &batch})
        for (const QPointF& p : before)
            plot->channel(0).addXY(p.x(), p.y());
    // setPoints replaces the earlier points too, so the single route clears before adding them.
    single.channel(0).clear();
    for (const QPointF& p : points)
        single.channel(0).addXY(p.x(), p.y());
    // Taken before setPoints, so the check after it sees whether the call changed the generation.
    const auto generation = batch.channel(0).generation();
    batch.channel(0).setPoints({points.constData(), std::size_t(points.size())});
    compareOutcomes(outcomeOf(batch), outcomeOf(single));
    // A new point set: a cached reduction must start over.
    QVERIFY(batch.channel(0).generation() != generation);
}

// 13999 points set, then 100 more appended: one signal carrying 14099 is expected.
void BatchInputTest::oneAnnouncementPerBatch() {
    XYPlot plot;
    QSignalSpy counts(&plot, &XYPlot::pointCountChanged);
    std::vector<QPointF> curve;
    for (int i = 0; i < 13999; ++i)
        curve.emplace_back(i + 1, 0.5);
    plot.channel(0).setPoints(curve);
    plot.channel(0).appendPoints(std::span(curve).first(100));
    // The signal is counted only after pending events are processed, so both calls must have
    // announced by then and only one signal may arrive.
    QCoreApplication::processEvents();
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.front().front().toInt(), 14099);
}

QTEST_MAIN(BatchInputTest)
#include "test_batch_input.moc"
