// A dense trace on screen: every pixel column shows exactly the rows between
// its lowest and highest point, and neighbouring columns stay joined where the
// trace steps from one to the next. The expectation comes from the points
// themselves, on a 32-bit and on a 16-bit image.

#include "plot_samples.h"
#include "xy_plot_canvas.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Rows {
    int top = INT_MAX, bottom = INT_MIN;
    bool empty() const { return top > bottom; }
    void add(int row) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
};

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The red rows of one pixel column; fails the test if they are not one run.
Rows paintedRows(const QImage& image, const QRect& area, int x) {
    Rows rows;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (isRed(image.pixelColor(x, y))) rows.add(y), ++count;
    if (!rows.empty() && count != rows.bottom - rows.top + 1)
        qWarning("column %d: red rows %d..%d with gaps", x, rows.top, rows.bottom);
    return count == (rows.empty() ? 0 : rows.bottom - rows.top + 1) ? rows : Rows{};
}

// Brute force: each point lights the pixel its mapped position falls in.
std::map<int, Rows> expectedRows(const XYPlot& plot) {
    const XYPlotMapping map = plot.mapping();
    std::map<int, Rows> columns;
    for (const QPointF& p : plot.shownPoints(0)) {
        const QPointF pixel = map.toPixel(p);
        columns[int(std::floor(pixel.x()))].add(int(std::floor(pixel.y())));
    }
    return columns;
}

enum class Shape { Smooth, StepEveryColumn };

} // namespace

class TraceSpansTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plot_samples::loadFonts(); }
    void columnsShowTheirSpanAndStayJoined_data();
    void columnsShowTheirSpanAndStayJoined();
};

void TraceSpansTest::columnsShowTheirSpanAndStayJoined_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QImage::Format>("format");
    const std::pair<const char*, QImage::Format> targets[] = {
        {"32-bit", QImage::Format_ARGB32_Premultiplied},
        {"16-bit", QImage::Format_RGB16},
    };
    for (const auto& [target, format] : targets) {
        QTest::addRow("smooth, %s", target) << Shape::Smooth << format;
        QTest::addRow("step every column, %s", target) << Shape::StepEveryColumn << format;
    }
}

void TraceSpansTest::columnsShowTheirSpanAndStayJoined() {
    QFETCH(Shape, shape);
    QFETCH(QImage::Format, format);
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    // The panel's longest trace sets the range, which a Clear keeps; then the
    // columns are known before the trace is drawn.
    constexpr int count = 51120;
    for (int i = 0; i < count; ++i)
        plot.channel(0).addXY(i, 0.0);
    plot.canvas()->grab();
    plot.channel(0).Clear();
    const XYPlotMapping map = plot.mapping();
    const double low = map.yMin + 0.15 * (map.yMax - map.yMin);
    const double high = map.yMin + 0.85 * (map.yMax - map.yMin);
    for (int i = 0; i < count; ++i) {
        const double y =
            shape == Shape::Smooth
                ? 0.5 * (low + high) + 0.5 * (high - low) * std::sin(i / 900.0) * std::cos(i / 97.0)
                : (int(std::floor(map.toPixelX(i))) % 2 ? low : high);
        plot.channel(0).addXY(i, y);
    }

    QImage image(plot.canvas()->size(), format);
    plot.canvas()->render(&image);
    const QRect area = map.area;
    const std::map<int, Rows> expected = expectedRows(plot);
    QVERIFY(expected.size() > std::size_t(area.width() - 2));

    for (int x = area.left(); x <= area.right(); ++x) {
        const auto own = expected.find(x);
        QVERIFY2(own != expected.end(), qPrintable(QString("column %1 has no point").arg(x)));
        const Rows painted = paintedRows(image, area, x);
        QVERIFY2(!painted.empty(), qPrintable(QString("column %1: not one run").arg(x)));
        if (shape == Shape::Smooth) {
            // Neighbouring points differ by less than a row: nothing but the span.
            QCOMPARE(painted.top, own->second.top);
            QCOMPARE(painted.bottom, own->second.bottom);
            continue;
        }
        // The span, and joins reaching no further than the neighbours' points.
        Rows reach = own->second;
        for (int side : {x - 1, x + 1})
            if (const auto it = expected.find(side); it != expected.end())
                reach.add(it->second.top), reach.add(it->second.bottom);
        QVERIFY(painted.top <= own->second.top && painted.bottom >= own->second.bottom);
        QVERIFY(painted.top >= reach.top && painted.bottom <= reach.bottom);
        // Joined to the next column: the two runs touch or overlap.
        if (x < area.right()) {
            const Rows next = paintedRows(image, area, x + 1);
            QVERIFY2(!next.empty() && next.top <= painted.bottom + 1 &&
                         painted.top <= next.bottom + 1,
                     qPrintable(QString("columns %1 and %2 not joined").arg(x).arg(x + 1)));
        }
    }
}

QTEST_MAIN(TraceSpansTest)
#include "test_trace_spans.moc"
