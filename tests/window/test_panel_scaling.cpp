// The panel scales as a whole: every control by one factor, centred with even
// margins, fonts and instruments with it, and back to the exact design.

#include <QMenuBar>
#include <cmath>

#include "control_lookup.h"
#include "display_scale.h"
#include "expected_layout.h"
#include "led_matrix.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "tform2.h"
#include "window_test_main.h"

using namespace expected;

namespace {

// The central widget cast to ScaledPanel. This is null when the client area is some other widget,
// which the first test checks.
ScaledPanel* panelOf(TForm2& form) {
    return qobject_cast<ScaledPanel*>(form.centralWidget());
}

// Adds the menu bar's height so the client area gets exactly the requested size. Processing events
// lets the pending resize be handled before the checks.
void resizeClient(TForm2& form, QSize client) {
    form.resize(client.width(), client.height() + form.menuBar()->height());
    QCoreApplication::processEvents();
}

} // namespace

class PanelScalingTest : public QObject {
    Q_OBJECT

private slots:
    // The expected scale is the smaller of width / 1258 and height / 622. For 1600 x 500,
    // 1600/1258 = 1.27 and 500/622 = 0.80, so height limits. For 700 x 900 width limits (0.56
    // against 1.45).
    void everyControlScalesByOneFactorWithEvenMargins_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::newRow("doubled") << QSize(2516, 1244) << 2.0;
        QTest::newRow("maximised 1600 x 900") << QSize(1600, 878) << 1600.0 / 1258;
        QTest::newRow("projector 1024 x 768") << QSize(1024, 746) << 1024.0 / 1258;
        QTest::newRow("tall and narrow") << QSize(700, 900) << 700.0 / 1258;
        QTest::newRow("short and wide") << QSize(1600, 500) << 500.0 / 622;
    }
    void everyControlScalesByOneFactorWithEvenMargins() {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        resizeClient(form, client);
        ScaledPanel* panel = panelOf(form);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->size(), client);
        // Compared with a tolerance because the scale is a quotient of sizes.
        QVERIFY(std::abs(panel->scale() - scale) < 1e-9);
        // The knob reports the same display factor as the panel.
        QCOMPARE(displayScale(control<QWidget>(form, QStringLiteral("iKnob1"))), panel->scale());

        // The designed area, centred: the margins differ by a pixel at most.
        const QSize used(std::lround(1258 * scale), std::lround(622 * scale));
        const QPoint origin = panel->origin();
        QVERIFY(std::abs(origin.x() - (client.width() - used.width() - origin.x())) <= 1);
        QVERIFY(std::abs(origin.y() - (client.height() - used.height() - origin.y())) <= 1);

        for (const Placed& placed : kPlaced) {
            auto* widget = form.findChild<QWidget*>(QString::fromUtf8(placed.name));
            QVERIFY2(widget != nullptr, placed.name);
            // Only direct children of the panel are shifted by the origin. Deeper widgets are
            // placed relative to parents that are already offset.
            const QPoint shift = widget->parentWidget() == panel ? origin : QPoint();
            const QRect& d = placed.geometry;
            const QRectF expected(d.x() * scale + shift.x(), d.y() * scale + shift.y(),
                                  d.width() * scale, d.height() * scale);
            const QRect actual = widget->geometry();
            // Positions may be off by one pixel from rounding. Sizes get one pixel plus a little
            // floating-point slack.
            const bool close = std::abs(actual.x() - expected.x()) <= 1 &&
                               std::abs(actual.y() - expected.y()) <= 1 &&
                               std::abs(actual.width() - expected.width()) <= 1.01 &&
                               std::abs(actual.height() - expected.height()) <= 1.01;
            QVERIFY2(close, qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                           .arg(placed.name)
                                           .arg(actual.x())
                                           .arg(actual.y())
                                           .arg(actual.width())
                                           .arg(actual.height())));
        }
        // The font's pixel size is 13 times the scale, rounded down. The 1e-9 keeps an exact
        // product from falling below a whole number: doubled gives 26, projector 13 × 0.814 =
        // 10.58 gives 10.
        QCOMPARE(panel->font().pixelSize(), int(std::floor(13 * scale + 1e-9)));
    }

    // Scaling up and then back to 1258 x 622 must restore scale 1, a zero origin, the 13 px font
    // and every design geometry exactly, with no rounding left over.
    void backAtTheDesignedSizeEveryGeometryIsExact() {
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        resizeClient(form, {1600, 900});
        resizeClient(form, {1258, 622});
        QCOMPARE(panelOf(form)->scale(), 1.0);
        QCOMPARE(panelOf(form)->origin(), QPoint(0, 0));
        QCOMPARE(panelOf(form)->font().pixelSize(), 13);
        for (const Placed& placed : kPlaced)
            QCOMPARE(form.findChild<QWidget*>(QString::fromUtf8(placed.name))->geometry(),
                     placed.geometry);
    }

    void instrumentsDrawTheirPixelSizesToScale() {
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* knob = control<RotaryKnob>(form, QStringLiteral("iKnob1"));
        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        const QPointF centre = knob->knobCenter();
        // At design size each LED is 12 px square. At double size it is 24 px, and the column
        // pitch doubles to 64.
        QCOMPARE(leds->indicatorRect(0, 0).size(), QSize(12, 12));
        resizeClient(form, {2516, 1244});
        // The knob centre doubles to within 2 px Manhattan distance.
        QVERIFY((knob->knobCenter() - 2 * centre).manhattanLength() <= 2.0);
        QCOMPARE(leds->indicatorRect(0, 0).size(), QSize(24, 24));
        QCOMPARE(leds->indicatorRect(0, 1).x() - leds->indicatorRect(0, 0).x(), 2 * 32);

        // The face is drawn doubled: just inside its doubled rim is face, not panel.
        const QImage face = knob->grab().toImage();
        // The rim radius of 22 at design size doubles to 44. A point 3 px inside it, straight
        // above the centre, must be opaque face colour and not the window background.
        const QPoint onTheRim = (knob->knobCenter() + QPointF(0, -2 * 22 + 3)).toPoint();
        QCOMPARE(face.pixelColor(onTheRim).alpha(), 255);
        QVERIFY(face.pixelColor(onTheRim) != form.palette().color(QPalette::Window));
    }

    // available is the screen's free area. designed tells whether the window keeps the design size
    // there.
    void startsAtTheDesignOrScaledDownToFitTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("designed");
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1050) << true;
        QTest::newRow("just enough") << QRect(0, 0, 1258, 800) << true;
        QTest::newRow("projector") << QRect(0, 0, 1024, 740) << false;
        QTest::newRow("low and wide") << QRect(0, 30, 1920, 500) << false;
    }
    void startsAtTheDesignOrScaledDownToFitTheScreen() {
        QFETCH(QRect, available);
        QFETCH(bool, designed);
        TForm2 form;
        form.fitInto(available);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        ScaledPanel* panel = panelOf(form);
        // Areas of at least 1258 wide and tall enough keep the 1258 x 622 client at the origin.
        if (designed) {
            QCOMPARE(panel->size(), QSize(1258, 622));
            QCOMPARE(form.pos(), QPoint(0, 0));
            return;
        }
        QVERIFY(form.width() <= available.width());
        QVERIFY(form.height() <= available.height());
        // Smaller areas: the window lies within the free area at its top left (0, 30 for low and
        // wide) and is scaled below 1.
        QCOMPARE(form.pos(), available.topLeft());
        // Fits tightly: one side of the design touches the free area.
        QVERIFY(panel->scale() < 1.0);
        // Reaching within 2 px of the free width or height shows the scale is as large as the area
        // allows.
        QVERIFY(form.width() >= available.width() - 2 || form.height() >= available.height() - 2);
    }
};

WINDOW_TEST_MAIN(PanelScalingTest)
#include "test_panel_scaling.moc"
