// The receiver window's displays as figures: each saves as PNG at 1x, 2x and
// 4x (drawn at that size), SVG, PDF and CSV, the CSV holding exactly the
// points it was given as they are drawn; paper is light; pause freezes what
// is shown while data keeps coming; zoom halves the ranges and resume
// forgets it. The constellation fits its points (none cut at ±1.5) and its
// loupe draws each error vector ten times longer. In the window, the
// toolbars, titles and labels follow the window's scale.

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "channel_response_view.h"
#include "constellation_view.h"
#include "display_scale.h"
#include "received_signal_view.h"
#include "receiver_layout.h"
#include "receiver_window.h"
#include "scaled_panel.h"
#include "window_test_main.h"
#include "xy_plot_export.h"
#include "xy_plot_toolbar.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Rows = std::vector<std::vector<double>>;

enum class Kind { Constellation, Response, Signal };

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// 4x4 blocks that are not one colour: detail a stretched picture cannot have.
int detailedBlocks(const QImage& image) {
    int count = 0;
    for (int y = 0; y + 4 <= image.height(); y += 4)
        for (int x = 0; x + 4 <= image.width(); x += 4) {
            const QRgb first = image.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < 4 && uniform; ++dy)
                for (int dx = 0; dx < 4 && uniform; ++dx)
                    uniform = image.pixel(x + dx, y + dy) == first;
            count += !uniform;
        }
    return count;
}

QByteArray csvOf(const PlotFigure& figure) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!figure.writeFigureCsv(buffer)) return {};
    return buffer.data();
}

// The header, then the numbers; a blank field is NaN.
std::pair<QByteArray, Rows> parseCsv(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || !lines.last().isEmpty()) return {}; // every line ends
    lines.removeLast();
    Rows rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::vector<double> row;
        for (const QByteArray& field : lines[i].split(';')) {
            bool ok = false;
            row.push_back(field.isEmpty() ? kNaN : field.toDouble(&ok));
            if (!field.isEmpty() && !ok) return {};
        }
        rows.push_back(row);
    }
    return {lines.value(0), rows};
}

bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// A display of each kind at its designed size with a small set of data, and
// the rows its CSV must hold, written down from that data.
struct Figure {
    std::unique_ptr<ScopeView> view;
    QByteArray header;
    Rows rows;
    std::function<void()> feedMore; // different data, for the pause
};

Figure constellation() {
    auto view = std::make_unique<ConstellationView>();
    view->resize(320, 320);
    // Two ticks; the second holds a point beyond ±1.5.
    view->addTick({{{0.98, 1.02}, {1.0, 1.0}}, {{-0.31, 0.29}, {-0.3, 0.3}}});
    view->addTick({{{2.3, -0.4}, {1.0, -0.3}}});
    ConstellationView* raw = view.get();
    return {std::move(view),
            "re;im;decided_re;decided_im",
            {{0.98, 1.02, 1.0, 1.0}, {-0.31, 0.29, -0.3, 0.3}, {2.3, -0.4, 1.0, -0.3}},
            [raw] {
                raw->addTick({{{-1.0, -1.0}, {-1.0, -1.0}}});
            }};
}

Figure response() {
    auto view = std::make_unique<ChannelResponseView>();
    view->resize(318, 320);
    ChannelResponseView::Notches notches{};
    notches[3] = true;
    // |H| = 1, 1/2, 2, a notch, 10^-3 (below the scale), 10^(1/20), 0.1, 1.
    view->setMagnitudes({1.0, 0.5, 2.0, 1e-17, 1e-3, std::pow(10.0, 0.05), 0.1, 1.0}, notches);
    ChannelResponseView* raw = view.get();
    const double half = 20 * std::log10(0.5), twice = 20 * std::log10(2.0);
    return {std::move(view),
            "carrier;gain_db;notch",
            {{1, 0.0, 0},
             {2, half, 0},
             {3, twice, 0},
             {4, kNaN, 1},
             {5, ChannelResponseView::kFloorDb, 0},
             {6, 1.0, 0},
             {7, -20.0, 0},
             {8, 0.0, 0}},
            [raw] {
                std::array<double, cofdm::kCarrierCount> flat{};
                flat.fill(0.25);
                raw->setMagnitudes(flat);
            }};
}

Figure signal() {
    auto view = std::make_unique<ReceivedSignalView>();
    view->resize(642, 200);
    view->addSymbol({0.1, -0.2, 0.3, 0.4, 0.5}, 2);
    view->addSymbol({1.5, -1.0, 0.25}, 1);
    ReceivedSignalView* raw = view.get();
    return {std::move(view),
            "t_us;re;guard",
            {{0, 0.1, 1},
             {1, -0.2, 1},
             {2, 0.3, 0},
             {3, 0.4, 0},
             {4, 0.5, 0},
             {5, 1.5, 1},
             {6, -1.0, 0},
             {7, 0.25, 0}},
            [raw] {
                raw->addSymbol({-2.0, 2.0, -2.0, 2.0}, 2);
            }};
}

Figure makeFigure(Kind kind) {
    switch (kind) {
    case Kind::Constellation:
        return constellation();
    case Kind::Response:
        return response();
    case Kind::Signal:
        return signal();
    }
    return {};
}

void addKinds() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("constellation") << Kind::Constellation;
    QTest::newRow("channel response") << Kind::Response;
    QTest::newRow("received signal") << Kind::Signal;
}

QImage screenPicture(ScopeView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the display shows below its toolbar (whose pause button changes).
QImage shownFigure(ScopeView& view) {
    return screenPicture(view).copy(QRect(QPoint(0, view.toolBar()->height()), view.figureSize()));
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class ReceiverFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void pngAtEachScaleIsDrawnAtThatScale_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2, 4}) {
            QTest::addRow("constellation %dx", scale) << Kind::Constellation << scale;
            QTest::addRow("channel response %dx", scale) << Kind::Response << scale;
            QTest::addRow("received signal %dx", scale) << Kind::Signal << scale;
        }
    }
    void pngAtEachScaleIsDrawnAtThatScale() {
        QFETCH(Kind, kind);
        QFETCH(int, scale);
        Figure figure = makeFigure(kind);
        ScopeView& view = *figure.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The figure is the display below its toolbar.
        QCOMPARE(view.figureSize(), QSize(view.width(), view.height() - view.toolBar()->height()));
        const QString path = dir_.filePath(QStringLiteral("figure.png"));
        QVERIFY(savePlotFigure(view, path, {scale, {}}));
        QImage image;
        QVERIFY(image.load(path));
        QCOMPARE(image.size(), view.figureSize() * scale);
        if (scale == 1) {
            // The very picture on screen, toolbar aside.
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), shownFigure(view));
        } else if (scale == 4) {
            // Lines and letters drawn at that size have detail inside each
            // 4x4 block of pixels, where the 1x picture stretched has none.
            QVERIFY2(detailedBlocks(image) > 500,
                     qPrintable(QString::number(detailedBlocks(image))));
            QCOMPARE(detailedBlocks(plotFigureImage(view, 1, true).scaled(image.size())), 0);
        }
    }

    void csvHoldsThePointsAsShown_data() { addKinds(); }
    void csvHoldsThePointsAsShown() {
        QFETCH(Kind, kind);
        Figure figure = makeFigure(kind);
        const QString path = dir_.filePath(QStringLiteral("figure.csv"));
        QVERIFY(savePlotFigure(*figure.view, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto [header, rows] = parseCsv(file.readAll());
        QCOMPARE(header, figure.header);
        QCOMPARE(rows.size(), figure.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), figure.rows[i].size());
            for (std::size_t j = 0; j < rows[i].size(); ++j)
                QVERIFY2(std::abs(rows[i][j] - figure.rows[i][j]) < 1e-12 ||
                             sameNumber(rows[i][j], figure.rows[i][j]),
                         qPrintable(QStringLiteral("row %1 column %2: %3, expected %4")
                                        .arg(i)
                                        .arg(j)
                                        .arg(rows[i][j])
                                        .arg(figure.rows[i][j])));
        }
    }

    // SVG and PDF hold the figure; PDF and paper are light by default, the
    // screen's look has the black data area.
    void vectorFilesAndPaperLook_data() { addKinds(); }
    void vectorFilesAndPaperLook() {
        QFETCH(Kind, kind);
        Figure figure = makeFigure(kind);
        ScopeView& view = *figure.view;
        const QString svg = dir_.filePath(QStringLiteral("figure.svg"));
        const QString pdf = dir_.filePath(QStringLiteral("figure.pdf"));
        QVERIFY(savePlotFigure(view, svg));
        QVERIFY(savePlotFigure(view, pdf));
        QFile svgFile(svg), pdfFile(pdf);
        QVERIFY(svgFile.open(QIODevice::ReadOnly) && pdfFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        QVERIFY(svgText.contains("<svg") && !svgText.contains("<image"));
        QVERIFY(svgText.contains(view.title().toUtf8()) || view.title().isEmpty());
        QVERIFY(pdfFile.readAll().startsWith("%PDF-"));

        // A corner of the data area with no data in it.
        const QPointF corner =
            view.dataArea().topRight() + QPointF(-3, 3 - view.toolBar()->height());
        const QImage paper = plotFigureImage(view, 1, false);
        const QImage screen = plotFigureImage(view, 1, true);
        QCOMPARE(paper.pixelColor(corner.toPoint()), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(corner.toPoint()), QColor(Qt::black));
        // The face around: white on paper, the window's grey on screen.
        QCOMPARE(paper.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(screen.pixelColor(1, 1), view.palette().color(QPalette::Window));
    }

    void copyPutsPictureAndPointsOnTheClipboard_data() { addKinds(); }
    void copyPutsPictureAndPointsOnTheClipboard() {
        QFETCH(Kind, kind);
        Figure figure = makeFigure(kind);
        QGuiApplication::clipboard()->clear();
        figure.view->toolBar()->copy()->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasImage() && data->hasText());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), figure.view->figureSize());
        QCOMPARE(data->text(), QString::fromUtf8(csvOf(*figure.view)));
    }

    void pauseFreezesWhatIsShown_data() { addKinds(); }
    void pauseFreezesWhatIsShown() {
        QFETCH(Kind, kind);
        Figure figure = makeFigure(kind);
        ScopeView& view = *figure.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage before = shownFigure(view);
        const QByteArray csvBefore = csvOf(view);
        XYPlotToolBar* bar = view.toolBar();
        QVERIFY(!bar->resume()->isEnabled());
        bar->pause()->trigger();
        QVERIFY(view.isPaused());
        QVERIFY(bar->pause()->isChecked() && bar->resume()->isEnabled());
        figure.feedMore();
        figure.feedMore();
        QCoreApplication::processEvents();
        QCOMPARE(shownFigure(view), before);
        QCOMPARE(csvOf(view), csvBefore);
        bar->resume()->trigger();
        QVERIFY(!view.isPaused() && !bar->pause()->isChecked());
        QCoreApplication::processEvents();
        QVERIFY(shownFigure(view) != before);
        QVERIFY(csvOf(view) != csvBefore);
    }

    // Zoom in halves both ranges about their centre, out doubles them; the
    // carriers stay whole numbers; resume forgets the zoom.
    void zoomScalesTheRangesAndResumeForgetsIt_data() { addKinds(); }
    void zoomScalesTheRangesAndResumeForgetsIt() {
        QFETCH(Kind, kind);
        Figure figure = makeFigure(kind);
        ScopeView& view = *figure.view;
        const ScopeView::Axis x = view.xAxis(), y = view.yAxis();
        XYPlotToolBar* bar = view.toolBar();
        for (int i = 0; i < 3; ++i)
            bar->zoomIn()->trigger();
        QCOMPARE(view.zoomSteps(), 3);
        QVERIFY(bar->resume()->isEnabled());
        for (const auto& [fitted, shown] :
             {std::pair{x, view.xAxis()}, std::pair{y, view.yAxis()}}) {
            QVERIFY(std::abs((shown.max - shown.min) * 8 - (fitted.max - fitted.min)) < 1e-9);
            QVERIFY(std::abs((shown.max + shown.min) - (fitted.max + fitted.min)) < 1e-9);
            QVERIFY(!shown.ticks.isEmpty());
            for (double tick : shown.ticks)
                QVERIFY(tick >= shown.min - 1e-9 && tick <= shown.max + 1e-9);
        }
        if (kind == Kind::Response) {
            for (double carrier : view.xAxis().ticks)
                QCOMPARE(carrier, std::round(carrier));
        }
        for (int i = 0; i < 10; ++i)
            bar->zoomOut()->trigger();
        QCOMPARE(view.zoomSteps(), ScopeView::kMostZoomOut);
        QVERIFY(!bar->zoomOut()->isEnabled());
        QVERIFY(std::abs((view.xAxis().max - view.xAxis().min) - 4 * (x.max - x.min)) < 1e-9);
        bar->resume()->trigger();
        QCOMPARE(view.zoomSteps(), 0);
        QCOMPARE(view.xAxis().min, x.min);
        QCOMPARE(view.yAxis().max, y.max);
        QCOMPARE(view.xAxis().ticks, x.ticks);
    }

    // A point anywhere is inside the drawn area and the axis reaches it: the
    // extent holds it with little to spare, and a tick label lies past half of it.
    void constellationFitsItsPoints_data() {
        QTest::addColumn<double>("peak");
        QTest::addColumn<bool>("usualExtent");
        QTest::newRow("inside the usual ±1.5") << 1.2 << true;
        QTest::newRow("just past the usual extent") << 1.6 << false;
        QTest::newRow("2.3") << 2.3 << false;
        QTest::newRow("a strong echo without equalisation") << 7.0 << false;
        QTest::newRow("far out") << 42.0 << false;
    }
    void constellationFitsItsPoints() {
        QFETCH(double, peak);
        QFETCH(bool, usualExtent);
        ConstellationView view;
        view.resize(320, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const std::vector<QPointF> corners{
            {peak, -peak}, {-peak, peak}, {0.3, peak}, {-peak, -0.3}};
        std::vector<ConstellationView::Point> tick;
        for (const QPointF& p : corners)
            tick.push_back({p, {0.3, 0.3}});
        tick.push_back({{kNaN, 1.0}, {0.3, 0.3}}); // no place: ignored, not a range
        view.addTick(tick);
        QCOMPARE(view.extent() == ConstellationView::kLeastExtent, usualExtent);
        for (const ScopeView::Axis& axis : {view.xAxis(), view.yAxis()}) {
            QVERIFY(axis.min <= -peak && axis.max >= peak);
            QVERIFY2(axis.max < 1.6 * peak || usualExtent, qPrintable(QString::number(axis.max)));
            QVERIFY(axis.ticks.last() >= axis.max / 2);
            QVERIFY(axis.ticks.first() <= axis.min / 2);
        }
        const QImage image = screenPicture(view);
        const QRectF area = view.dataArea();
        for (const QPointF& p : corners) {
            const QPointF pixel = view.toPixel(p.x(), p.y());
            QVERIFY(area.contains(pixel));
            QVERIFY2(isRed(image.pixelColor(pixel.toPoint())),
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        }
    }

    // A point 0.02 off its decided point is drawn 0.2 off with the loupe on,
    // and where it is with the loupe off.
    void loupeMagnifiesTheErrorTenTimes_data() {
        QTest::addColumn<QPointF>("error");
        QTest::newRow("along the real axis") << QPointF(0.02, 0.0);
        QTest::newRow("along the imaginary axis") << QPointF(0.0, -0.02);
        QTest::newRow("both") << QPointF(-0.0141, 0.0141);
    }
    void loupeMagnifiesTheErrorTenTimes() {
        QFETCH(QPointF, error);
        ConstellationView view;
        view.resize(320, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPointF decided(-0.3, 0.3);
        view.addTick({{decided + error, decided}});
        const auto redAt = [&view](const QImage& image, QPointF p) {
            return isRed(image.pixelColor(view.toPixel(p.x(), p.y()).toPoint()));
        };
        const QImage plain = screenPicture(view);
        QVERIFY(redAt(plain, decided + error));
        QVERIFY(!redAt(plain, decided + 10 * error));

        auto* button = view.toolBar()->findChild<QToolButton*>(QStringLiteral("loupeButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->accessibleName(), QStringLiteral("Loupe"));
        QCOMPARE(button->text(), QStringLiteral("Loupe"));
        button->click();
        QVERIFY(view.isLoupeOn());
        const QImage magnified = screenPicture(view);
        QVERIFY(redAt(magnified, decided + 10 * error));
        QVERIFY(!redAt(magnified, decided + 13 * error)); // and no farther
        // The CSV keeps the point as received.
        const Rows rows = parseCsv(csvOf(view)).second;
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(QPointF(rows[0][0], rows[0][1]), decided + error);
    }

    // At twice the designed size the displays' toolbars, titles and labels
    // are twice as large, as the rest of the window.
    void displaysFollowTheWindowsScale() {
        ReceiverWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto displays = window.findChildren<ScopeView*>();
        QCOMPARE(displays.size(), 3);
        std::vector<int> designedTops;
        for (ScopeView* view : displays)
            designedTops.push_back(view->toolBar()->height());
        window.resize(kReceiverClientSize * 2);
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < std::size_t(displays.size()); ++i) {
            ScopeView* view = displays[qsizetype(i)];
            QCOMPARE(displayScale(view), 2.0);
            XYPlotToolBar* bar = view->toolBar();
            QCOMPARE(bar->scale(), 2.0);
            QCOMPARE(bar->iconSize(), QSize(32, 32));
            QCOMPARE(bar->geometry(), QRect(0, 0, view->width(), bar->height()));
            QVERIFY2(
                std::abs(bar->height() - 2 * designedTops[i]) <= 4,
                qPrintable(QStringLiteral("%1 then %2").arg(designedTops[i]).arg(bar->height())));
            QCOMPARE(view->font().pixelSize(), 26);
            if (auto* loupe = bar->findChild<QToolButton*>(QStringLiteral("loupeButton")))
                QCOMPARE(loupe->font().pixelSize(), 26); // a caption, not an icon
        }
    }

private:
    QTemporaryDir dir_;
};

WINDOW_TEST_MAIN(ReceiverFiguresTest)
#include "test_receiver_figures.moc"
