// On a scaled panel the plot's toolbar grows with the rest: its buttons and
// icons follow the display scale, the icons drawn afresh at the new size, and
// back at scale 1 it is the designed toolbar again. So do the title, the tick
// labels and the legend: the room they take around the data area grows.

#include "display_scale.h"
#include "plot_samples.h"
#include "xy_plot.h"
#include "xy_plot_toolbar.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

// A panel holding one plot at a designed size, scaled the way the panel scales.
struct ScaledHost {
    QWidget host;
    XYPlot* plot = new XYPlot(&host);

    void showAt(qreal scale) {
        setDisplayScale(&host, scale);
        host.resize(int(400 * scale), int(300 * scale));
        plot->setGeometry(0, 0, int(400 * scale), int(300 * scale));
        if (!host.isVisible()) {
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        }
        // A new icon size relays the toolbar out once more.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }
    QToolButton* button(QAction* action) const {
        return qobject_cast<QToolButton*>(plot->toolBar()->widgetForAction(action));
    }
    // This plot's button for the action of the same name on another plot.
    QToolButton* sameButton(const QAction* other) const {
        return button(plot->toolBar()->findChild<QAction*>(other->objectName()));
    }
};

// How many columns of the icon hold an opaque pixel.
int opaqueColumns(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 200) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

} // namespace

class ToolbarScalingTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheScale_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("designed") << 1.0;
        QTest::newRow("doubled") << 2.0;
        QTest::newRow("maximised") << 1600.0 / 1258;
        QTest::newRow("projector") << 1024.0 / 1258;
    }
    void buttonsFollowTheScale() {
        QFETCH(double, scale);
        ScaledHost designed;
        designed.showAt(1.0);
        ScaledHost scaled;
        scaled.showAt(scale);
        XYPlotToolBar* bar = scaled.plot->toolBar();
        const int side = int(std::lround(16 * scale));
        QCOMPARE(bar->iconSize(), QSize(side, side));
        for (QAction* action : {bar->resume(), bar->zoomIn(), bar->save(), bar->print()}) {
            const QSize at1 = designed.sameButton(action)->size();
            const QSize now = scaled.button(action)->size();
            QVERIFY2(std::abs(now.width() - at1.width() * scale) <= 2.0 &&
                         std::abs(now.height() - at1.height() * scale) <= 2.0,
                     qPrintable(QStringLiteral("%1: %2x%3 at 1, %4x%5 now")
                                    .arg(action->objectName())
                                    .arg(at1.width())
                                    .arg(at1.height())
                                    .arg(now.width())
                                    .arg(now.height())));
        }
        QVERIFY(std::abs(bar->height() - designed.plot->toolBar()->height() * scale) <= 2.0);
    }

    void iconsAreDrawnAtTheScaledSize() {
        ScaledHost host;
        host.showAt(2.0);
        QAction* zoomIn = host.plot->toolBar()->zoomIn();
        // Drawn at 32: the icon covers twice the columns it covers at 16, and
        // the size asked for is one the icon holds, not one it stretches to.
        const QPixmap at32 = zoomIn->icon().pixmap(QSize(32, 32));
        QCOMPARE(at32.size(), QSize(32, 32));
        const QPixmap at16 = zoomIn->icon().pixmap(QSize(16, 16));
        QVERIFY(std::abs(opaqueColumns(at32) - 2 * opaqueColumns(at16)) <= 2);
        host.showAt(1.5);
        QCOMPARE(host.plot->toolBar()->iconSize(), QSize(24, 24));
        host.showAt(1.3);
        QCOMPARE(zoomIn->icon().availableSizes().contains(QSize(21, 21)), true);
    }

    // The margins around the data area hold the title (above), the tick
    // labels and the axis title (below, left) and the legend (right); drawn
    // in fonts at the panel's scale they take about that much more room
    // (the fixed gaps between them and the legend's line samples do not
    // grow: half as much again at least, where fixed fonts give none).
    void textFollowsTheScale() {
        const auto margins = [](ScaledHost& host) {
            plot_samples::setUpSpectrumPlot(*host.plot);
            host.plot->canvas()->grab(); // lays the plot out
            const QRect area = host.plot->mapping().area;
            const QSize canvas = host.plot->canvas()->size();
            return std::array<int, 4>{area.top(), canvas.height() - area.bottom(), area.left(),
                                      canvas.width() - area.right()};
        };
        plot_samples::loadFonts();
        ScaledHost designed;
        designed.showAt(1.0);
        ScaledHost doubled;
        doubled.showAt(2.0);
        const auto at1 = margins(designed);
        const auto at2 = margins(doubled);
        for (std::size_t i = 0; i < at1.size(); ++i)
            QVERIFY2(
                at2[i] > 1.5 * at1[i],
                qPrintable(
                    QStringLiteral("margin %1: %2 at 1, %3 at 2").arg(i).arg(at1[i]).arg(at2[i])));
        // The fonts asked for stay the designed ones.
        QCOMPARE(doubled.plot->titleFont(), designed.plot->titleFont());
        QCOMPARE(doubled.plot->labelFont().pixelSize(), 11);
    }

    void backAtScaleOneTheToolbarIsAsDesigned() {
        ScaledHost reference;
        reference.showAt(1.0);
        ScaledHost host;
        host.showAt(2.0);
        host.showAt(1.0);
        XYPlotToolBar* bar = host.plot->toolBar();
        QCOMPARE(bar->iconSize(), QSize(16, 16));
        QCOMPARE(bar->styleSheet(), reference.plot->toolBar()->styleSheet());
        QCOMPARE(bar->size(), reference.plot->toolBar()->size());
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            QCOMPARE(host.button(action)->geometry(), reference.sameButton(action)->geometry());
        }
    }
};

QTEST_MAIN(ToolbarScalingTest)
#include "test_toolbar_scaling.moc"
