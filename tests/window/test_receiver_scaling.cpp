// The "Canal et récepteur" window scales as a whole, like the panel: every
// control by one factor with even margins, back to the exact design, and it
// opens at its designed size or scaled down to fit the screen's free area.

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "display_scale.h"
#include "receiver_layout.h"
#include "receiver_window.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "window_access.h"
#include "window_test_main.h"

namespace {

// Looks up the scaling panel by its object name among the window's children; the tests that use
// the result check it against null once, before reading its scale and origin.
ScaledPanel* clientOf(ReceiverWindow& window) {
    return window.findChild<ScaledPanel*>(QStringLiteral("clientArea"));
}

// Processing pending events after the resize lets the panel's relayout run, so the geometries read
// next belong to the new size and not to the old one.
void resizeAndSettle(ReceiverWindow& window, QSize size) {
    window.resize(size);
    QCoreApplication::processEvents();
}

// Formats a control's name and rectangle for failure messages, such as "KnobSnr at 10,20 30x40".
QString placement(const QString& name, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

} // namespace

class ReceiverScalingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a client size and the single factor expected for it. In "small", the width
    // ratio 325 / 650 = 0.5 is the tighter one, so it sets the factor for both sides.
    void everyControlScalesByOneFactorWithEvenMargins_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::newRow("designed") << kReceiverClientSize << 1.0;
        QTest::newRow("doubled") << kReceiverClientSize * 2 << 2.0;
        QTest::newRow("maximised 1600 x 900")
            << QSize(1600, 900) << 900.0 / kReceiverClientSize.height();
        QTest::newRow("small") << QSize(325, 600) << 0.5;
    }
    void everyControlScalesByOneFactorWithEvenMargins() {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        ReceiverWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        resizeAndSettle(window, client);
        ScaledPanel* panel = clientOf(window);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->size(), client);
        QVERIFY(std::abs(panel->scale() - scale) < 1e-9);
        QCOMPARE(displayScale(control<RotaryKnob>(window, QStringLiteral("KnobSnr"))), scale);

        // The design scaled by the factor and rounded to whole pixels; whatever the client has
        // beyond this is margin.
        const QSize used(std::lround(kReceiverClientSize.width() * scale),
                         std::lround(kReceiverClientSize.height() * scale));
        const QPoint origin = panel->origin();
        // Even margins: the left margin must equal the space left on the right to within a pixel.
        // For example, with 1600 wide and 629 used, the origin must be about 485.
        QVERIFY(std::abs(origin.x() - (client.width() - used.width() - origin.x())) <= 1);
        QVERIFY(std::abs(origin.y() - (client.height() - used.height() - origin.y())) <= 1);

        // Each layout row must sit at its design position times the factor, shifted by the origin,
        // to within one pixel of rounding.
        for (const ReceiverRow& row : receiverLayout()) {
            const QString name = QString::fromUtf8(row.name);
            auto* widget = control<QWidget>(window, name);
            QCOMPARE(widget->parentWidget(), panel);
            const QRect actual = widget->geometry();
            QVERIFY2(std::abs(actual.x() - (row.x * scale + origin.x())) <= 1 &&
                         std::abs(actual.y() - (row.y * scale + origin.y())) <= 1,
                     qPrintable(placement(name, actual)));
            if (row.width == 0) continue; // a caption sized to its text at the design
            // The bound is just above 1 so that a size rounded by a full pixel still passes
            // despite floating-point error in row.width * scale.
            QVERIFY2(std::abs(actual.width() - row.width * scale) <= 1.01 &&
                         std::abs(actual.height() - row.height * scale) <= 1.01,
                     qPrintable(placement(name, actual)));
        }
        // The 13-pixel design font is scaled and floored, giving 26 at 2.0 and 6 at 0.5. The 1e-9
        // keeps a product that lands just under a whole number from dropping a pixel.
        QCOMPARE(panel->font().pixelSize(), int(std::floor(13 * scale + 1e-9)));
    }

    void checkBoxesAndRadioButtonsScaleTheirIndicators_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("designed") << 1.0;
        QTest::newRow("doubled") << 2.0;
        QTest::newRow("halved") << 0.5;
    }
    void checkBoxesAndRadioButtonsScaleTheirIndicators() {
        QFETCH(double, scale);
        ReceiverWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Multiplying a QSize by a double rounds each side, so 0.5 gives half the design, rounded.
        resizeAndSettle(window, kReceiverClientSize * scale);
        const QStyle* style = QApplication::style();
        const QWidget* box = control<QWidget>(window, QStringLiteral("CheckBoxBruit"));
        const QWidget* radio = control<QWidget>(window, QStringLiteral("RadioGroupGardeItem0"));
        // The global style without a widget gives the design metric. Asked for these widgets, it
        // must give that metric times the factor, rounded: the indicator width for the check box
        // and the exclusive indicator height for the first guard choice.
        for (auto [metric, widget] : {std::pair{QStyle::PM_IndicatorWidth, box},
                                      std::pair{QStyle::PM_ExclusiveIndicatorHeight, radio}}) {
            const int designed = style->pixelMetric(metric);
            QVERIFY(designed > 0);
            QCOMPARE(style->pixelMetric(metric, nullptr, widget),
                     int(std::lround(designed * scale)));
        }
        // Both choices of the guard still show whole inside their group.
        const QWidget* group = control<QWidget>(window, QStringLiteral("RadioGroupGarde"));
        const QWidget* last = control<QWidget>(window, QStringLiteral("RadioGroupGardeItem1"));
        // The first guard choice must end above the second, so they do not overlap, and the second
        // must end inside its group's height.
        QVERIFY(radio->geometry().bottom() < last->geometry().top());
        QVERIFY(last->geometry().bottom() < group->height());
    }

    // Scaling is applied from the design each time rather than step by step. After large and small
    // sizes, a return to the design must give every control its first geometry, with no rounding
    // carried over.
    void backAtTheDesignedSizeEveryGeometryIsExact() {
        ReceiverWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMap<QString, QRect> designed;
        for (const ReceiverRow& row : receiverLayout()) {
            const QString name = QString::fromUtf8(row.name);
            designed[name] = control<QWidget>(window, name)->geometry();
            QCOMPARE(designed[name].topLeft(), QPoint(row.x, row.y));
        }
        resizeAndSettle(window, {1600, 900});
        resizeAndSettle(window, {200, 300});
        resizeAndSettle(window, kReceiverClientSize);
        QCOMPARE(clientOf(window)->scale(), 1.0);
        QCOMPARE(clientOf(window)->origin(), QPoint(0, 0));
        for (auto it = designed.cbegin(); it != designed.cend(); ++it)
            QCOMPARE(control<QWidget>(window, it.key())->geometry(), it.value());
    }

    void opensAtTheDesignOrScaledDownToFit_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("expected");
        // Scaled down by the tighter of the two ratios, the other side
        // rounded down (the design is 650 wide).
        const int w = kReceiverClientSize.width();
        const int h = kReceiverClientSize.height();
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << kReceiverClientSize;
        QTest::newRow("just enough")
            << QRect(QPoint(0, 0), kReceiverClientSize) << kReceiverClientSize;
        // Integer division rounds the free side down: the height is the tighter side here, and the
        // width is the design width times 870 over the design height.
        QTest::newRow("1600 x 900") << QRect(0, 0, 1600, 870) << QSize(w * 870 / h, 870);
        QTest::newRow("projector") << QRect(0, 30, 1024, 738) << QSize(w * 738 / h, 738);
        // Here the width is tighter, exactly half the design, so the height is the design height
        // halved.
        QTest::newRow("narrow") << QRect(0, 0, 325, 2000) << QSize(325, h / 2);
    }
    void opensAtTheDesignOrScaledDownToFit() {
        QFETCH(QRect, available);
        QFETCH(QSize, expected);
        ReceiverWindow window;
        // Fitting is done before showing, so the opening size comes from the given rectangle and
        // not from the real screen.
        window.fitInto(available);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), expected);
        // Fitted tightly: the whole design shows, its margins a pixel at most.
        const ScaledPanel* panel = clientOf(window);
        QVERIFY(panel->origin().x() <= 1 && panel->origin().y() <= 1);
    }

    // Opened from the panel, the window is sized from its actual screen's free area.
    void openedFromThePanelItFitsTheScreen() {
        TForm2 form;
        form.show();
        window_access::tickTimer(form)->stop();
        form.openReceiverWindow();
        ReceiverWindow* window = form.receiverWindow();
        QVERIFY(window != nullptr);
        const QRect room = window->screen()->availableGeometry();
        // The client area fits; a frame drawn by the window manager is not known beforehand.
        QVERIFY2(window->width() <= room.width() && window->height() <= room.height(),
                 qPrintable(placement(QStringLiteral("window"), window->geometry()) +
                            placement(QStringLiteral(" in"), room)));
        // A room at least the design size keeps the window at its design size; any smaller room
        // must scale it down below 1.
        if (room.width() >= 650 && room.height() >= 930)
            QCOMPARE(window->size(), kReceiverClientSize);
        else
            QVERIFY(clientOf(*window)->scale() < 1.0);
    }
};

WINDOW_TEST_MAIN(ReceiverScalingTest)
#include "test_receiver_scaling.moc"
