// Rocker switch: the click is reported before the switch flips, a release
// outside does nothing, Space clicks it, and the lamp and lever show Active.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

#include "rocker_switch.h"

namespace {

// Records, in order, what a handler of clicked() saw and what activeChanged said.
struct EventLog {
    explicit EventLog(RockerSwitch& rocker) {
        // Reads isActive inside the clicked handler, so the entry shows the state before the flip
        // when clicked comes first; arg prints the bool as 0 or 1, as the expected strings show.
        QObject::connect(&rocker, &RockerSwitch::clicked, [this, &rocker] {
            entries << QStringLiteral("clicked, Active was %1").arg(rocker.isActive());
        });
        QObject::connect(&rocker, &RockerSwitch::activeChanged, [this](bool active) {
            entries << QStringLiteral("activeChanged(%1)").arg(active);
        });
    }
    QStringList entries;
};

// The middle of the 38 x 73 switch that every test resizes to.
const QPoint kOnTheSwitch(19, 36);

// Brightness of a pixel of the switch drawn at its panel size.
int brightness(RockerSwitch& rocker, QPoint point) {
    // HSV value, 0 to 255, of the pixel after a fresh render.
    return rocker.grab().toImage().pixelColor(point).value();
}

} // namespace

class TestRockerSwitch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installInstrumentAccessibility(); }

    void clickIsReportedBeforeTheSwitchFlips() {
        RockerSwitch rocker;
        rocker.resize(38, 73);
        QCOMPARE(rocker.property("Active").toBool(), false);
        EventLog log(rocker);

        QTest::mouseClick(&rocker, Qt::LeftButton, {}, kOnTheSwitch);
        // clicked is emitted while Active is still false, and only then activeChanged(true).
        QCOMPARE(log.entries, (QStringList{"clicked, Active was 0", "activeChanged(1)"}));
        QVERIFY(rocker.isActive());

        log.entries.clear();
        QTest::mouseClick(&rocker, Qt::LeftButton, {}, QPoint(2, 70)); // a corner is still on it
        QCOMPARE(log.entries, (QStringList{"clicked, Active was 1", "activeChanged(0)"}));
        QVERIFY(!rocker.isActive());
    }

    void spaceClicksInTheSameOrder() {
        RockerSwitch rocker;
        rocker.resize(38, 73);
        EventLog log(rocker);
        // Space must log the same two entries, in the same order, as a mouse click.
        QTest::keyClick(&rocker, Qt::Key_Space);
        QCOMPARE(log.entries, (QStringList{"clicked, Active was 0", "activeChanged(1)"}));

        log.entries.clear();
        // Return and Ctrl+Space are not clicks: nothing is logged and the switch stays on.
        QTest::keyClick(&rocker, Qt::Key_Return);
        QTest::keyClick(&rocker, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(log.entries, QStringList());
        QVERIFY(rocker.isActive());
    }

    void gesturesThatAreNotClicks_data() {
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("button");
        // Each release point lies one pixel outside the 38 x 73 widget: y -1 above, x 38 past the
        // last column 37, y 73 past the last row 72.
        QTest::newRow("released above") << QPoint(19, -1) << int(Qt::LeftButton);
        QTest::newRow("released to the right") << QPoint(38, 36) << int(Qt::LeftButton);
        QTest::newRow("released below") << QPoint(19, 73) << int(Qt::LeftButton);
        // A right-button press and release on the switch is not a click either.
        QTest::newRow("right button, on the switch") << kOnTheSwitch << int(Qt::RightButton);
    }
    void gesturesThatAreNotClicks() {
        QFETCH(QPoint, releaseAt);
        QFETCH(int, button);
        RockerSwitch rocker;
        rocker.resize(38, 73);
        EventLog log(rocker);
        const auto b = static_cast<Qt::MouseButton>(button);
        // The press always starts on the switch; only where it ends, or which button is used,
        // varies by row.
        QTest::mousePress(&rocker, b, {}, kOnTheSwitch);
        QTest::mouseMove(&rocker, releaseAt);
        QTest::mouseRelease(&rocker, b, {}, releaseAt);
        QCOMPARE(log.entries, QStringList());
        QVERIFY(!rocker.isActive());

        // The next proper click is not confused by the abandoned one.
        QTest::mouseClick(&rocker, Qt::LeftButton, {}, kOnTheSwitch);
        QVERIFY(rocker.isActive());
    }

    void lampAndLeverShowThePosition_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("lamp");
        QTest::newRow("active: lime, pressed at the top") << true << QColor(0, 255, 0);
        QTest::newRow("inactive: dark green, pressed at the bottom") << false << QColor(0, 85, 0);
    }
    void lampAndLeverShowThePosition() {
        QFETCH(bool, active);
        QFETCH(QColor, lamp);
        RockerSwitch rocker;
        rocker.resize(38, 73);
        rocker.setActive(active);
        // The lamp is read at (19, 8), near the top middle of the switch.
        QCOMPARE(rocker.grab().toImage().pixelColor(19, 8), lamp);

        // The pressed half sinks into the housing and reads darker than the other.
        const int top = brightness(rocker, QPoint(11, 30));
        // x 11 at y 30 and at y 52 falls on the upper and lower halves; the pressed half must be
        // more than 30 darker in HSV value.
        const int bottom = brightness(rocker, QPoint(11, 52));
        QVERIFY2(active ? top < bottom - 30 : bottom < top - 30,
                 qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
    }

    void accessibleDescriptionAndValue() {
        RockerSwitch rocker;
        rocker.resize(38, 73);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&rocker);
        QVERIFY(face && face->valueInterface());
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("arrêt"));
        // The value is a double, 0.0 off and 1.0 on, read again through the same interface after
        // the click.
        QCOMPARE(face->valueInterface()->currentValue().toDouble(), 0.0);
        QTest::mouseClick(&rocker, Qt::LeftButton, {}, kOnTheSwitch);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("marche"));
        QCOMPARE(face->valueInterface()->currentValue().toDouble(), 1.0);
    }

    void descriptionsOfTheTwoPositionsAreSettable() {
        RockerSwitch rocker;
        rocker.resize(38, 73);
        // Each text is shown as given for its position, whatever it says; the inactive one appears
        // first because a new switch is off.
        rocker.setProperty("activeDescription", QStringLiteral("acquisition arrêtée"));
        rocker.setProperty("inactiveDescription", QStringLiteral("acquisition en cours"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&rocker);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition en cours"));
        QTest::mouseClick(&rocker, Qt::LeftButton, {}, kOnTheSwitch);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition arrêtée"));
        QTest::mouseClick(&rocker, Qt::LeftButton, {}, kOnTheSwitch);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("acquisition en cours"));
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test.
QTEST_MAIN(TestRockerSwitch)
#include "test_rocker_switch.moc"
