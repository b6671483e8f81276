// Channels removed from an index on: the ones before keep their place, the
// legend loses the removed names, and a channel added later at a freed
// index draws its own points, not what the removed one left in the
// renderer's per-channel cache (both have gone through the same number of
// changes, so only a new key tells them apart).

#include "xy_plot.h"
#include "xy_plot_canvas.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

const QColor kOld(0, 160, 255);
const QColor kNew(220, 0, 220);

// Pixels of exactly this colour in the row band around y, over the data.
int pixelsNear(XYPlot& plot, double y, QColor colour) {
    const QImage image = plot.canvas()->grab().toImage();
    const XYPlotMapping map = plot.mapping();
    const int row = int(std::floor(map.toPixelY(y)));
    int count = 0;
    for (int r = row - 2; r <= row + 2; ++r) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, r) == colour ? 1 : 0;
    }
    return count;
}

// More points than columns, so the renderer draws them through its cache.
void flatLine(XYPlot& plot, int channel, double y) {
    std::vector<QPointF> points;
    for (int i = 0; i <= 4000; ++i)
        points.emplace_back(i / 400.0, y);
    plot.channel(channel).setPoints(points);
}

} // namespace

class TestChannelRemoval : public QObject {
    Q_OBJECT

private slots:
    void removedChannelsGoAndNewOnesDrawTheirOwn() {
        XYPlot plot;
        plot.resize(577, 302);
        plot.xAxis().setRange(0, 10);
        plot.yAxis().setRange(0, 10);
        plot.channel(0).setName(QStringLiteral("reste"));
        flatLine(plot, 0, 5);
        const int old = plot.addChannel(QStringLiteral("ancienne"), kOld);
        plot.addChannel(QStringLiteral("autre"), kOld);
        flatLine(plot, old, 2);
        plot.show();
        QVERIFY(pixelsNear(plot, 2, kOld) > 100);

        plot.removeChannelsFrom(old);
        QCOMPARE(plot.channelCount(), 1);
        QCOMPARE(plot.channel(0).name(), QStringLiteral("reste"));
        QCOMPARE(plot.channel(0).count(), 4001);

        // No repaint in between: the renderer still holds the removed one's cache.
        const int fresh = plot.addChannel(QStringLiteral("nouvelle"), kNew);
        QCOMPARE(fresh, old);
        flatLine(plot, fresh, 8);
        QVERIFY(pixelsNear(plot, 8, kNew) > 100);
        QCOMPARE(pixelsNear(plot, 2, kNew), 0);
        QCOMPARE(pixelsNear(plot, 2, kOld), 0);

        plot.removeChannelsFrom(5); // past the end: nothing to remove
        QCOMPARE(plot.channelCount(), 2);
    }
};

QTEST_MAIN(TestChannelRemoval)
#include "test_channel_removal.moc"
