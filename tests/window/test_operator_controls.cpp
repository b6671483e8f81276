// The operator's handlers: the acquisition switch, the carrier keypad, exit.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QWindow>

#include "led_matrix.h"
#include "phone_pad.h"
#include "rocker_switch.h"
#include "window_access.h"
#include "window_test_main.h"
#include "xy_plot.h"

using namespace window_access;

namespace {

// Finds the keypad item whose accessible text equals the caption and clicks the centre of that
// item's rectangle, so the click goes through the pad's own hit testing as a user's would. If no
// item shows the caption, it records a failure instead of clicking.
void clickKey(PhonePad* pad, const QString& caption) {
    for (int item = 0; item < pad->accessibleItemCount(); ++item) {
        if (pad->accessibleItemText(item) == caption) {
            QTest::mouseClick(pad, Qt::LeftButton, {}, pad->accessibleItemRect(item).center());
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no key %1").arg(caption)));
}

} // namespace

class OperatorControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The rocker's isActive is false while acquisition runs and true once it has stopped it, the
    // opposite of the tick timer's isActive. The accessible description follows the timer's state.
    void theSwitchStopsAndRestartsTheAcquisition() {
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* rocker = control<RockerSwitch>(form, QStringLiteral("iSwitchRocker1"));
        QTimer* timer = tickTimer(form);
        QVERIFY(timer->isActive());
        QVERIFY(!rocker->isActive());

        // Queried once and reused after each click, so the later description checks read the
        // updated state through the same interface.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(rocker);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition en cours"));

        QTest::mouseClick(rocker, Qt::LeftButton, {}, rocker->rect().center());
        QVERIFY(rocker->isActive());
        QVERIFY(!timer->isActive());
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition arrêtée"));

        // Stopped: nothing moves, not even the trace.
        const auto* trace = &control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0);
        const int points = trace->count();
        const int traceX = form.simulator().State().traceX;
        // 350 ms spans more than three 100 ms tick intervals. A timer that kept running would have
        // added trace points or moved traceX in that time.
        QTest::qWait(350);
        QCOMPARE(trace->count(), points);
        QCOMPARE(form.simulator().State().traceX, traceX);

        QTest::mouseClick(rocker, Qt::LeftButton, {}, rocker->rect().center());
        QVERIFY(!rocker->isActive());
        QVERIFY(timer->isActive());
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition en cours"));
        // After the restart, a later tick pushes traceX beyond the value saved while stopped.
        QTRY_VERIFY_WITH_TIMEOUT(form.simulator().State().traceX > traceX, kTickDeadlineMs);
    }

    // For carrier N (weight and LED index N-1), each key starts checked. One click turns the
    // weight, the LED and the key state off together, and a second click turns all three back on.
    // The timer is stopped so no tick runs between a click and its checks.
    void keypadTogglesWeightAndLedAtOnce() {
        TForm2 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        tickTimer(form)->stop();
        auto* pad = control<PhonePad>(form, QStringLiteral("iPhonePad1"));
        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        for (int carrier = 1; carrier <= 8; ++carrier) {
            const int k = carrier - 1;
            QVERIFY(pad->isButtonChecked(carrier));
            clickKey(pad, QString::number(carrier));
            QCOMPARE(form.simulator().State().carrierWeights[k], 0.0);
            QVERIFY(!leds->indicatorActive(0, k));
            QVERIFY(!pad->isButtonChecked(carrier));
            clickKey(pad, QString::number(carrier));
            QCOMPARE(form.simulator().State().carrierWeights[k], 1.0);
            QVERIFY(leds->indicatorActive(0, k));
            QVERIFY(pad->isButtonChecked(carrier));
        }
    }

    // Calls the key handler directly, without showing the form. Index 0 with each character other
    // than '1' to '8' leaves all eight weights at 1.0.
    void keysOutsideOneToEightAreIgnored() {
        TForm2 form;
        tickTimer(form)->stop();
        const QChar others[] = {u'0', u'9', u'*', u'#', u'a'};
        for (QChar character : others)
            form.iPhonePad1KeyClick(0, character);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(form.simulator().State().carrierWeights[k], 1.0);
    }

    void carriersOffFlattenTheSpectrumOnly() {
        TForm2 form;
        tickTimer(form)->stop();
        // Index key - '0' and character key name the same digit ('3' gives 3), so this switches
        // all eight carriers off before a single tick.
        for (char key = '1'; key <= '8'; ++key)
            form.iPhonePad1KeyClick(key - '0', QLatin1Char(key));
        // After this tick every spectrum point is 0, yet the spectrum's point count, the time
        // trace's count and carrier 1's frequency and pattern match a normal first tick. So
        // switching carriers off changes only the spectrum.
        form.calculsequence();
        const auto& spectrum = control<XYPlot>(form, QStringLiteral("iXYPlot1"))->channel(0);
        QCOMPARE(spectrum.count(), 13999);
        for (const QPointF& point : spectrum.points())
            QCOMPARE(point.y(), 0.0);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0).count(), 1136);
        QCOMPARE(frequency(form, 1)->value(), 1082);
        QCOMPARE(bits(form, 1)->value(), QStringLiteral("1000"));
    }

    void keyboardReachesTheKeypadAndTogglesACarrier() {
        TForm2 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        tickTimer(form)->stop();
        auto* pad = control<PhonePad>(form, QStringLiteral("iPhonePad1"));
        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        // presses++ < 40 bounds the walk to 40 Tab presses. Each press goes to the current focus
        // widget, or to the form while nothing has focus.
        int presses = 0;
        while (!pad->hasFocus() && presses++ < 40)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(&form),
                            Qt::Key_Tab);
        QVERIFY2(pad->hasFocus(), "Tab never reached the keypad");
        QCOMPARE(pad->focusedKey(), 1);
        // Tab inside the pad moves to key 2 instead of leaving the pad. Space toggles carrier 2
        // off (LED column 1), and Return toggles it back on.
        QTest::keyClick(pad, Qt::Key_Tab);
        QTest::keyClick(pad, Qt::Key_Space);
        QVERIFY(!leds->indicatorActive(0, 1));
        QVERIFY(!pad->isButtonChecked(2));
        QTest::keyClick(pad, Qt::Key_Return);
        QVERIFY(leds->indicatorActive(0, 1));
        QVERIFY(pad->isButtonChecked(2));
    }

    void closingEndsTheEventLoop_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("menu exit") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("ctrl+q") << 2;
    }

    void closingEndsTheEventLoop() {
        QFETCH(int, how);
        TForm2 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Fires 300 ms into the event loop started below, so the close request arrives while
        // QApplication::exec runs. how picks the menu action (0), a window-system close (1) or
        // Ctrl+Q (2).
        QTimer::singleShot(300, &form, [&form, how] {
            if (how == 0)
                control<QAction>(form, QStringLiteral("exit1"))->trigger();
            else if (how == 1)
                form.windowHandle()->close(); // what the window system's close request does
            else
                QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        });
        bool hung = false;
        // Watchdog: if no close path ends the loop within three tick deadlines, it sets hung and
        // ends exec with status 1, so the test fails instead of hanging.
        QTimer::singleShot(3 * kTickDeadlineMs, qApp, [&hung] {
            hung = true;
            QApplication::exit(1);
        });
        // Exit status 0 shows that the close path itself quit the loop, not the watchdog.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!hung);
        QVERIFY(!form.isVisible());
    }
};

WINDOW_TEST_MAIN(OperatorControlsTest)
#include "test_operator_controls.moc"
