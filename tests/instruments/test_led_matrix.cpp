/*
 * Checks LedMatrix set up as the panel's row of eight LEDs: where each LED sits, the colours it
 * paints, its lit state under out-of-range coordinates and grid resizing, that clicks leave it
 * alone, and the accessible items it exposes. Each slot builds its own matrix through
 * setUpPanelRow, so nothing passes between slots. Pixel checks grab the widget and sample at
 * indicatorRect positions, so they hold only while indicatorRect matches what is painted.
 */
#include "led_matrix.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The carrier LED row of the panel.
void setUpPanelRow(LedMatrix& leds) {
    leds.resize(266, 24);
    leds.setProperty("ColCount", 8);
    leds.setProperty("RowCount", 1);
    leds.setProperty("IndicatorWidth", 12);
    leds.setProperty("IndicatorHeight", 12);
    leds.setProperty("SpacingHorizontal", 20);
}

// Renders the widget anew on every call and reads the single pixel at the centre of the LED in row
// 0, column col.
QColor centreColour(LedMatrix& leds, int col) {
    return leds.grab().toImage().pixelColor(leds.indicatorRect(0, col).center());
}

// Whether some pixel in the LED's top left quarter is lighter than its face:
// the face colours have no red, the glint does.
bool hasGlint(LedMatrix& leds, int col) {
    const QImage image = leds.grab().toImage();
    const QRect square = leds.indicatorRect(0, col);
    // The loops stop before the centre, so a 12-pixel LED starting at x 15 is read at x 15 to 19
    // only.
    for (int y = square.top(); y < square.center().y(); ++y)
        for (int x = square.left(); x < square.center().x(); ++x)
            if (image.pixelColor(x, y).red() > 100) return true;
    return false;
}

} // namespace

class TestLedMatrix : public QObject {
    Q_OBJECT

private slots:
    void panelRowIsCentred() {
        LedMatrix leds;
        setUpPanelRow(leds);
        // Eight 12-pixel LEDs with 20 between span 96 + 140 = 236 of 266 pixels, leaving 15 on
        // each side and a step of 12 + 20 = 32; vertically 24 - 12 leaves 6 above.
        for (int col = 0; col < 8; ++col)
            QCOMPARE(leds.indicatorRect(0, col), QRect(15 + 32 * col, 6, 12, 12));
        const int leftMargin = leds.indicatorRect(0, 0).left();
        const int rightMargin = leds.width() - 1 - leds.indicatorRect(0, 7).right();
        QCOMPARE(leftMargin, rightMargin);
    }

    void allInactiveWhenCreated() {
        LedMatrix leds;
        setUpPanelRow(leds);
        for (int col = 0; col < 8; ++col) {
            QVERIFY(!leds.indicatorActive(0, col));
            QCOMPARE(centreColour(leds, col), QColor(0, 85, 0));
        }
    }

    void colours_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("face");
        QTest::newRow("active") << true << QColor(0, 255, 0);
        QTest::newRow("inactive") << false << QColor(0, 85, 0);
    }
    void colours() {
        QFETCH(bool, active);
        LedMatrix leds;
        setUpPanelRow(leds);
        // Lighting column 3 first makes the inactive row check that switching an LED off repaints
        // it dark, not merely that it starts dark.
        leds.setIndicatorActive(0, 3, true);
        leds.setIndicatorActive(0, 3, active);
        QTEST(centreColour(leds, 3), "face");
        QVERIFY(hasGlint(leds, 3));
        QCOMPARE(leds.indicatorActive(0, 3), active);
    }

    void settingOneLedLightsOnlyIt() {
        LedMatrix leds;
        setUpPanelRow(leds);
        leds.setIndicatorActive(0, 5, true);
        QVERIFY(leds.indicatorActive(0, 5));
        QCOMPARE(leds.activeCount(), 1);
        QCOMPARE(centreColour(leds, 5), QColor(0, 255, 0));
        QCOMPARE(centreColour(leds, 4), QColor(0, 85, 0));
    }

    void outsideTheGridIsIgnored() {
        LedMatrix leds;
        setUpPanelRow(leds);
        // Row 1, column 8 and -1 all lie outside one row of eight columns; none of these calls may
        // light any LED.
        leds.setIndicatorActive(1, 0, true);
        leds.setIndicatorActive(0, 8, true);
        leds.setIndicatorActive(-1, -1, true);
        QCOMPARE(leds.activeCount(), 0);
        QVERIFY(!leds.indicatorActive(0, 8));
    }

    void resizingKeepsTheRemainingLeds() {
        LedMatrix leds;
        setUpPanelRow(leds);
        leds.setIndicatorActive(0, 1, true);
        leds.setIndicatorActive(0, 7, true);
        // Four columns drop column 7 and its lit state; the count of 1 also shows that the added
        // row starts unlit.
        leds.setRowCount(2);
        leds.setColCount(4);
        QVERIFY(leds.indicatorActive(0, 1));
        QCOMPARE(leds.activeCount(), 1);
    }

    void clicksDoNothing() {
        LedMatrix leds;
        setUpPanelRow(leds);
        leds.setIndicatorActive(0, 2, true);
        leds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leds));
        // Clicking both a dark and a lit LED must change neither.
        for (int col : {1, 2})
            QTest::mouseClick(&leds, Qt::LeftButton, {}, leds.indicatorRect(0, col).center());
        QVERIFY(!leds.indicatorActive(0, 1));
        QVERIFY(leds.indicatorActive(0, 2));
        QCOMPARE(centreColour(leds, 1), QColor(0, 85, 0));
    }

    void accessibleItems() {
        LedMatrix leds;
        setUpPanelRow(leds);
        leds.setIndicatorActive(0, 0, true);
        leds.setIndicatorActive(0, 6, true);
        installInstrumentAccessibility();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&leds);
        QVERIFY(access);
        // The description gives the lit count over the total, with the singular form when one is
        // lit, as checked after column 6 goes off.
        QCOMPARE(access->text(QAccessible::Description), u"2 allumés sur 8"_s);
        QCOMPARE(access->valueInterface()->currentValue().toInt(), 2);
        QCOMPARE(access->childCount(), 8);
        for (int col = 0; col < 8; ++col) {
            const bool lit = col == 0 || col == 6;
            QAccessibleInterface* led = access->child(col);
            QCOMPARE(led->text(QAccessible::Description), lit ? u"allumé"_s : u"éteint"_s);
            QCOMPARE(led->valueInterface()->currentValue().toInt(), lit ? 1 : 0);
        }
        // The interface is not queried again, so its text and children must follow the state live.
        leds.setIndicatorActive(0, 6, false);
        QCOMPARE(access->text(QAccessible::Description), u"1 allumé sur 8"_s);
        QCOMPARE(access->child(6)->text(QAccessible::Description), u"éteint"_s);
    }

    void accessibleItemsFollowAResizedGrid() {
        LedMatrix leds;
        setUpPanelRow(leds);
        installInstrumentAccessibility();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&leds);
        QCOMPARE(access->childCount(), 8);
        leds.setProperty("RowCount", 2);
        leds.setIndicatorActive(1, 7, true);
        QCOMPARE(access->childCount(), 16);
        // Children run row by row: row 1, column 7 with eight columns is child 1 * 8 + 7 = 15.
        QCOMPARE(access->child(15)->valueInterface()->currentValue().toInt(), 1);
        leds.setProperty("ColCount", 3);
        // Two rows of three give 6 children, so index 6 is past the end and yields null.
        QCOMPARE(access->childCount(), 6);
        QVERIFY(access->child(6) == nullptr);
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test.
QTEST_MAIN(TestLedMatrix)
#include "test_led_matrix.moc"
