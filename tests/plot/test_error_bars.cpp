// Error bars: each point's interval drawn from low to high with caps, in the
// channel's colour, where the mapping puts it; an upper bound as an arrow
// below high when low has no place on a logarithmic axis; bars that follow
// the view, the pause and the axis tracking, scale in pictures and go into
// the CSV; and a channel without intervals drawn exactly as before.

#include "plot_samples.h"
#include "xy_plot_canvas.h"
#include "xy_plot_export.h"
#include "xy_plot_layout.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Points = std::vector<QPointF>;
using Intervals = std::vector<XYPlotInterval>;

const QColor kBarColour(80, 160, 255);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The renderer's sizes, in plot pixels: caps reach 3 each side, an upper
// bound's arrow is 12 long with a 4-long head.
constexpr int kCap = 3;
constexpr int kArrow = 12;

// A plot of the panel's size whose channel 0 shows its bars alone, X from 0 to 10.
void setUpBarPlot(XYPlot& plot, bool logarithmic) {
    plot.resize(577, 302);
    plot.setLogarithmicY(logarithmic);
    plot.xAxis().setSpan(10);
    plot.channel(0).setColour(kBarColour);
    plot.channel(0).setLineVisible(false);
    plot.channel(0).setMarkersVisible(false);
    plot.show();
}

QImage grab(XYPlot& plot) {
    return plot.canvas()->grab().toImage();
}

int column(const XYPlotMapping& map, double x) {
    return int(std::floor(map.toPixelX(x)));
}
int row(const XYPlotMapping& map, double y) {
    return int(std::floor(map.toPixelY(y)));
}

// The colour, as 8 bits per channel can hold it (the paper's darkened
// colours have finer components than a pixel).
bool isColour(QColor pixel, QColor colour) {
    return std::abs(pixel.red() - colour.red()) <= 1 &&
           std::abs(pixel.green() - colour.green()) <= 1 &&
           std::abs(pixel.blue() - colour.blue()) <= 1;
}

// Pixels of `colour` in the rectangle from (left, top) to (right, bottom), inclusive.
int countColour(const QImage& image, QColor colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
            count += isColour(image.pixelColor(x, y), colour);
    return count;
}

// A whole bar at x from low to high: the column lit from one end to the
// other, a cap at each end, nothing of the colour above or below it.
void verifyBar(const QImage& image, const XYPlotMapping& map, double x, double low, double high,
               QColor colour = kBarColour) {
    const int c = column(map, x), top = row(map, high), bottom = row(map, low);
    QVERIFY2(bottom - top > 6, "a bar long enough to tell its parts apart");
    QCOMPARE(countColour(image, colour, c, top, c, bottom), bottom - top + 1);
    for (const int end : {top, bottom}) {
        QCOMPARE(countColour(image, colour, c - kCap, end, c + kCap, end), 2 * kCap + 1);
        QCOMPARE(countColour(image, colour, c - kCap - 3, end, c - kCap - 1, end), 0);
        QCOMPARE(countColour(image, colour, c + kCap + 1, end, c + kCap + 3, end), 0);
    }
    // Beside the bar between the caps: only the bar's own column.
    QCOMPARE(countColour(image, colour, c - kCap - 3, top + 1, c + kCap + 3, bottom - 1),
             bottom - top - 1);
    const QRect area = map.area;
    QCOMPARE(countColour(image, colour, c - 8, area.top(), c + 8, top - 1), 0);
    QCOMPARE(countColour(image, colour, c - 8, bottom + 1, c + 8, area.bottom()), 0);
}

// Pixels that differ between two pictures of the same size, outside `allowed`.
int differencesOutside(const QImage& a, const QImage& b, const QList<QRect>& allowed) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            const QPoint p(x, y);
            count += std::none_of(allowed.begin(), allowed.end(),
                                  [&](const QRect& r) { return r.contains(p); });
        }
    return count;
}

// A measured error-rate curve with its intervals; the last point saw no
// error. The ends stay within the decades the points and the theory already
// span (1e-4 to 1, the bound keeping 1.2e-4 for its arrow), so the bars
// leave the axes as they are.
const Points kRates{{2, 3e-2}, {4, 6e-3}, {6, 4e-4}, {8, 0.0}};
const Intervals kRateIntervals{{2e-2, 4.2e-2}, {4.5e-3, 8e-3}, {1.5e-4, 9e-4}, {0.0, 1.2e-3}};

// The error-rate window's look: log Y, the measure as markers and line, the theory beside it.
void setUpRatePlot(XYPlot& plot) {
    plot.setTitle(QStringLiteral("Taux d'erreur binaire"));
    plot.resize(577, 302);
    plot.xAxis().setSpan(10);
    plot.setLogarithmicY(true);
    plot.channel(0).setName(QStringLiteral("mesure"));
    plot.channel(0).setMarkersVisible(true);
    plot.addChannel(QStringLiteral("théorie"), QColor(255, 215, 0));
    Points theory;
    for (double snr = 0; snr <= 10; snr += 0.5)
        theory.emplace_back(snr, 0.5 * std::erfc(std::sqrt(std::pow(10.0, snr / 10.0) / 2.5)));
    plot.channel(1).setPoints(theory);
    plot.show();
}

} // namespace

class ErrorBarsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plot_samples::loadFonts(); }
    void barsSpanTheirIntervalsWithCaps_data();
    void barsSpanTheirIntervalsWithCaps();
    void upperBoundIsAnArrowBelowHigh_data();
    void upperBoundIsAnArrowBelowHigh();
    void yRangeTakesInTheBars_data();
    void yRangeTakesInTheBars();
    void barsFollowZoomAndPause();
    void picturesScaleTheBars_data();
    void picturesScaleTheBars();
    void svgDrawsTheBars();
    void csvCarriesIntervals();
    void intervalsStayOnePerPointUntilCleared();
    void plainChannelLooksAsBefore();
};

void ErrorBarsTest::barsSpanTheirIntervalsWithCaps_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<Points>("points");
    QTest::addColumn<Intervals>("intervals");
    QTest::newRow("linear") << false << Points{{2, 0.5}, {5, 0.2}, {8, 0.6}}
                            << Intervals{{0.3, 0.8}, {0.1, 0.35}, {0.45, 0.9}};
    QTest::newRow("logarithmic") << true << Points{{2, 1e-2}, {5, 1e-4}, {8, 1e-3}}
                                 << Intervals{{4e-3, 3e-2}, {3e-5, 4e-4}, {5e-4, 2e-3}};
}

void ErrorBarsTest::barsSpanTheirIntervalsWithCaps() {
    QFETCH(bool, logarithmic);
    QFETCH(Points, points);
    QFETCH(Intervals, intervals);
    XYPlot plot;
    setUpBarPlot(plot, logarithmic);
    plot.channel(0).setPoints(points, intervals);
    const QImage image = grab(plot);
    for (std::size_t i = 0; i < points.size(); ++i)
        verifyBar(image, plot.mapping(), points[i].x(), intervals[i].low, intervals[i].high);
    // With neither line nor markers, the legend still shows the channel: as a bar.
    const QRect area = plot.mapping().area;
    QVERIFY(countColour(image, kBarColour, area.right() + 2, area.top(), image.width() - 1,
                        area.top() + 30) >= 10);
}

void ErrorBarsTest::upperBoundIsAnArrowBelowHigh_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("low");
    QTest::addColumn<bool>("arrow");
    // High is 1e-3 on the logarithmic axis, 0.4 on the linear one.
    QTest::newRow("no error seen: y 0, low 0") << true << 0.0 << 0.0 << true;
    QTest::newRow("y NaN, low 0") << true << kNaN << 0.0 << true;
    QTest::newRow("low below 0") << true << kNaN << -1e-4 << true;
    QTest::newRow("low NaN") << true << kNaN << kNaN << true;
    QTest::newRow("low above 0: a bar") << true << kNaN << 2e-4 << false;
    QTest::newRow("linear, low 0: a bar down to 0") << false << 0.0 << 0.0 << false;
}

void ErrorBarsTest::upperBoundIsAnArrowBelowHigh() {
    QFETCH(bool, logarithmic);
    QFETCH(double, y);
    QFETCH(double, low);
    QFETCH(bool, arrow);
    XYPlot plot;
    setUpBarPlot(plot, logarithmic);
    // Markers and line on: a point with no place on the axis shows its bound alone.
    plot.channel(0).setMarkersVisible(true);
    plot.channel(0).setLineVisible(true);
    const double high = logarithmic ? 1e-3 : 0.4;
    plot.channel(0).setPoints(Points{{6, y}}, Intervals{{low, high}});
    const QImage image = grab(plot);
    const XYPlotMapping map = plot.mapping();
    const QRect area = map.area;
    const int c = column(map, 6), top = row(map, high);

    if (!arrow) {
        if (!logarithmic) // the point at 0, beside the bar
            QCOMPARE(image.pixelColor(c + 2, row(map, 0.0) - 2), kBarColour);
        plot.channel(0).setMarkersVisible(false);
        verifyBar(grab(plot), map, 6, std::isnan(low) ? 0.0 : low, high);
        return;
    }
    QVERIFY2(top + kArrow < area.bottom(), "the range leaves room for the arrow");
    QCOMPARE(countColour(image, kBarColour, c - kCap, top, c + kCap, top), 2 * kCap + 1);
    QCOMPARE(countColour(image, kBarColour, c, top, c, top + kArrow), kArrow + 1);
    // The head: wider than the stem, narrowing to the tip.
    QCOMPARE(countColour(image, kBarColour, c - 2, top + kArrow - 3, c + 2, top + kArrow - 3), 5);
    QCOMPARE(countColour(image, kBarColour, c - 3, top + kArrow, c + 3, top + kArrow), 1);
    // Nothing above the bound, and no bar below the arrow.
    QCOMPARE(countColour(image, kBarColour, c - 8, area.top(), c + 8, top - 1), 0);
    QCOMPARE(countColour(image, kBarColour, c - 8, top + kArrow + 2, c + 8, area.bottom()), 0);
    // Between cap and head, only the stem.
    QCOMPARE(countColour(image, kBarColour, c - 8, top + 1, c + 8, top + kArrow - 5), kArrow - 5);
}

void ErrorBarsTest::yRangeTakesInTheBars_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<Points>("points");
    QTest::addColumn<Intervals>("intervals");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // The rules of XYPlotAxis with y, low, high of each point in turn, from [0, 1].
    QTest::newRow("linear: high above the points")
        << false << Points{{1, 0.5}, {2, 0.6}} << Intervals{{0.2, 1.7}, {0.5, 0.7}} << 0.0 << 1.7;
    QTest::newRow("linear: y, then low slides the range down, then high widens it")
        << false << Points{{1, 0.5}} << Intervals{{-0.3, 0.9}} << -0.3 << 0.9;
    QTest::newRow("log: whole decades round the bar")
        << true << Points{{1, 1e-4}} << Intervals{{2e-5, 3e-3}} << 1e-5 << 1e-2;
    QTest::newRow("log: an upper bound keeps a decade below it for its arrow")
        << true << Points{{1, 2e-2}, {2, 0.0}} << Intervals{{1e-2, 3e-2}, {0.0, 1e-3}} << 1e-4
        << 1e-1;
    QTest::newRow("log: empty intervals count for nothing")
        << true << Points{{1, 2e-2}, {2, 4e-3}} << Intervals{{}, {}} << 1e-3 << 1e-1;
}

void ErrorBarsTest::yRangeTakesInTheBars() {
    QFETCH(bool, logarithmic);
    QFETCH(Points, points);
    QFETCH(Intervals, intervals);
    QFETCH(double, min);
    QFETCH(double, max);
    XYPlot plot;
    plot.setLogarithmicY(logarithmic);
    plot.yAxis().setSpan(1);
    plot.channel(0).setPoints(points, intervals);
    QVERIFY2(qFuzzyCompare(plot.yAxis().min(), min),
             qPrintable(QString::number(plot.yAxis().min())));
    QVERIFY2(qFuzzyCompare(plot.yAxis().max(), max),
             qPrintable(QString::number(plot.yAxis().max())));
}

void ErrorBarsTest::barsFollowZoomAndPause() {
    XYPlot plot;
    setUpBarPlot(plot, false);
    plot.channel(0).setPoints(Points{{2, 0.5}, {5, 0.25}}, Intervals{{0.3, 0.8}, {0.15, 0.35}});
    grab(plot);

    // Zoomed onto the second bar: it fills most of the height, the first is gone.
    XYPlotView view = plot.settings().ranges;
    view.xMin = 4;
    view.xMax = 6;
    view.yMin = 0.1;
    view.yMax = 0.4;
    QVERIFY(plot.applySettings({plot.title(), view}));
    QImage image = grab(plot);
    QCOMPARE(plot.mapping().yMax, 0.4);
    verifyBar(image, plot.mapping(), 5, 0.15, 0.35);
    const QRect area = plot.mapping().area;
    QVERIFY(row(plot.mapping(), 0.15) - row(plot.mapping(), 0.35) > area.height() / 2);
    QCOMPARE(countColour(image, kBarColour, area.left(), area.top(), area.right(), area.bottom()),
             row(plot.mapping(), 0.15) - row(plot.mapping(), 0.35) + 1 + 2 * 2 * kCap);

    // Paused: new intervals arrive, the display keeps the old ones.
    plot.resume();
    grab(plot);
    plot.pause();
    plot.channel(0).setPoints(Points{{2, 0.5}, {5, 0.25}}, Intervals{{0.45, 0.55}, {0.2, 0.3}});
    image = grab(plot);
    verifyBar(image, plot.mapping(), 2, 0.3, 0.8);
    verifyBar(image, plot.mapping(), 5, 0.15, 0.35);
    plot.resume();
    image = grab(plot);
    verifyBar(image, plot.mapping(), 2, 0.45, 0.55);
    verifyBar(image, plot.mapping(), 5, 0.2, 0.3);
}

void ErrorBarsTest::picturesScaleTheBars_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("dark");
    QTest::newRow("1x") << 1 << true;
    QTest::newRow("2x") << 2 << true;
    QTest::newRow("4x") << 4 << true;
    QTest::newRow("2x on paper") << 2 << false;
}

void ErrorBarsTest::picturesScaleTheBars() {
    QFETCH(int, scale);
    QFETCH(bool, dark);
    XYPlot plot;
    setUpBarPlot(plot, true);
    plot.channel(0).setPoints(Points{{3, 1e-3}, {7, 0.0}}, Intervals{{2e-4, 4e-3}, {0.0, 1e-4}});
    grab(plot);
    const XYPlotTheme& theme = dark ? XYPlotTheme::dark() : XYPlotTheme::light();
    const QImage image = plot.toImage(scale, theme);
    const QColor colour = theme.traceColour(kBarColour);
    const XYPlotMapping map = plot.mapping();
    const int s = scale;

    // The bar: `scale` columns wide, as long as on screen times the scale.
    const int c = column(map, 3), top = row(map, 4e-3), bottom = row(map, 2e-4);
    const int middle = (top + bottom) / 2 * s;
    QCOMPARE(countColour(image, colour, c * s - 10, middle, c * s + 10, middle), s);
    QCOMPARE(countColour(image, colour, c * s, 0, c * s, image.height() - 1),
             (bottom - top + 1) * s);
    // The caps: as wide as on screen times the scale, `scale` rows thick.
    for (const int end : {top, bottom}) {
        QCOMPARE(countColour(image, colour, c * s - 20, end * s, c * s + 20, end * s),
                 (2 * kCap + 1) * s);
        QCOMPARE(countColour(image, colour, (c + 1) * s, end * s - 3 * s, (c + kCap + 3) * s,
                             end * s + 3 * s),
                 kCap * s * s);
    }
    // The bound's arrow: the stem down from the cap, the head at the tip.
    // Scaled, the head's tip falls between two columns, which may leave the
    // last row of the column unlit.
    const int b = (2 * column(map, 7) + 1) * s / 2, bound = row(map, 1e-4);
    const int stem = countColour(image, colour, b, bound * s, b, (bound + kArrow + 1) * s);
    QVERIFY2(stem >= (kArrow + 1) * s - 1 && stem <= (kArrow + 1) * s,
             qPrintable(QString::number(stem)));
    QCOMPARE(
        countColour(image, colour, b - 30, (bound + kArrow + 2) * s, b + 30, image.height() - 1),
        0);
}

void ErrorBarsTest::svgDrawsTheBars() {
    XYPlot plot;
    setUpBarPlot(plot, false);
    plot.channel(0).setPoints(Points{{5, 0.5}}, Intervals{{0.2, 0.8}});
    grab(plot);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bars.svg"));
    QVERIFY(saveXYPlotSvg(plot, path));
    QSvgRenderer svg(path);
    QVERIFY(svg.isValid());
    QImage image(plot.plotSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();

    const XYPlotMapping map = plot.mapping();
    const int c = column(map, 5), top = row(map, 0.8), bottom = row(map, 0.2);
    const auto near = [](QColor a) {
        return std::abs(a.red() - kBarColour.red()) < 30 &&
               std::abs(a.green() - kBarColour.green()) < 30 &&
               std::abs(a.blue() - kBarColour.blue()) < 30;
    };
    int lit = 0;
    for (int y = top; y <= bottom; ++y)
        lit += near(image.pixelColor(c, y));
    QCOMPARE(lit, bottom - top + 1);
    QVERIFY(near(image.pixelColor(c + kCap, top)) && near(image.pixelColor(c - kCap, bottom)));
    QVERIFY(!near(image.pixelColor(c, top - 3)) && !near(image.pixelColor(c + 2, top + 5)));
}

void ErrorBarsTest::csvCarriesIntervals() {
    const Points points{{1, 0.1}, {2, 1.0 / 3.0}, {3, 0.0}, {4, 2.5e-7}};
    const Intervals intervals{{0.05, 0.2}, {0.3, 1.0 / 2.7}, {0.0, 1e-300}, {}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeXYPlotCsv(points, intervals, buffer));
    const QList<QByteArray> lines = buffer.data().split('\n');
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QByteArray("x;y;low;high"));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QList<QByteArray> fields = lines[qsizetype(i) + 1].split(';');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0].toDouble(), points[i].x());
        QCOMPARE(fields[1].toDouble(), points[i].y());
        if (intervals[i].isEmpty()) {
            QVERIFY(fields[2].isEmpty() && fields[3].isEmpty());
        } else {
            bool okLow = false, okHigh = false;
            QCOMPARE(fields[2].toDouble(&okLow), intervals[i].low); // exact round trip
            QCOMPARE(fields[3].toDouble(&okHigh), intervals[i].high);
            QVERIFY(okLow && okHigh);
        }
    }

    // Saving a plot writes its channel 0 with or without the extra columns.
    XYPlot plot;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rates.csv"));
    const auto header = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
    };
    plot.channel(0).setPoints(points, intervals);
    QVERIFY(saveXYPlot(plot, path));
    QCOMPARE(header(), QByteArray("x;y;low;high"));
    plot.channel(0).setPoints(points);
    QVERIFY(saveXYPlot(plot, path));
    QCOMPARE(header(), QByteArray("x;y"));
}

void ErrorBarsTest::intervalsStayOnePerPointUntilCleared() {
    XYPlotChannel channel;
    const auto lows = [&] {
        QList<double> values;
        for (const XYPlotInterval& i : channel.intervals())
            values << (i.isEmpty() ? -1.0 : i.low);
        return values;
    };
    channel.AddXY(0, 0.5);
    channel.AddXY(1, 0.5, {0.25, 0.75});
    QCOMPARE(lows(), (QList<double>{-1, 0.25})); // the earlier point has none
    channel.AddXY(2, 0.5);
    channel.appendPoints(Points{{3, 0.5}, {4, 0.5}}, Intervals{{0.125, 1}});
    QCOMPARE(lows(), (QList<double>{-1, 0.25, -1, 0.125, -1})); // given as far as they go
    channel.appendPoints(Points{{5, 0.5}}, Intervals{{0.375, 1}, {0.0625, 1}});
    QCOMPARE(lows(), (QList<double>{-1, 0.25, -1, 0.125, -1, 0.375})); // extra ones dropped
    QCOMPARE(channel.count(), 6);

    channel.Clear();
    QVERIFY(!channel.hasIntervals());
    channel.AddXY(0, 0.5);
    QVERIFY(!channel.hasIntervals());
    channel.setPoints(Points{{0, 0.5}}, Intervals{{0.25, 1}});
    QVERIFY(channel.hasIntervals());
    channel.setPoints(Points{{0, 0.5}, {1, 0.5}});
    QVERIFY(!channel.hasIntervals());

    // A cleared plot channel draws no bars: the same picture as one that never had any.
    XYPlot cleared, plain;
    for (XYPlot* plot : {&cleared, &plain})
        setUpBarPlot(*plot, false);
    cleared.channel(0).setPoints(Points{{5, 0.5}}, Intervals{{0.2, 0.8}});
    QVERIFY(countColour(grab(cleared), kBarColour, 0, 0, 600, 400) > 0);
    cleared.channel(0).Clear();
    plain.channel(0).Clear();
    QCOMPARE(grab(cleared), grab(plain));
}

void ErrorBarsTest::plainChannelLooksAsBefore() {
    // Three error-rate plots: one never given intervals, one given them and
    // then the same points without, one with them.
    XYPlot never, dropped, with;
    for (XYPlot* plot : {&never, &dropped, &with})
        setUpRatePlot(*plot);
    never.channel(0).setPoints(kRates);
    dropped.channel(0).setPoints(kRates, kRateIntervals);
    grab(dropped);
    dropped.channel(0).setPoints(kRates);
    with.channel(0).setPoints(kRates, kRateIntervals);

    const QImage plain = grab(never);
    QCOMPARE(grab(dropped), plain);
    const XYPlotTheme& paper = XYPlotTheme::light();
    QCOMPARE(dropped.toImage(2, paper), never.toImage(2, paper));

    // With the bars, nothing changes outside them and the legend's first line.
    const QImage barred = grab(with);
    const XYPlotMapping map = with.mapping();
    QCOMPARE(map.yMin, never.mapping().yMin);
    QList<QRect> bars;
    for (std::size_t i = 0; i < kRates.size(); ++i) {
        const int c = column(map, kRates[i].x());
        const XYPlotInterval& r = kRateIntervals[i];
        const int top = row(map, r.high);
        const int bottom = r.low > 0 ? row(map, r.low) : top + kArrow + 1;
        bars << QRect(QPoint(c - kCap, top), QPoint(c + kCap, bottom));
    }
    const int legendLine = QFontMetrics(with.labelFont()).height() + 2;
    bars << QRect(map.area.right() + 1, map.area.top(), barred.width(), 4 + legendLine);
    QCOMPARE(differencesOutside(plain, barred, bars), 0);
    QVERIFY(differencesOutside(plain, barred, {}) > 50);
}

QTEST_MAIN(ErrorBarsTest)
#include "test_error_bars.moc"
