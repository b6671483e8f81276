/*
 * Tests the bar display widget at the panel's size of 81 x 301 with eight bars. It covers the
 * layout of bars and ticks, how a level maps to lit ticks, the gradient colours, the painted
 * pixels of ticks and frame, repaint avoidance, bar indices out of range and the accessible
 * values. Colours are checked on a grab of the widget, so they show what is actually painted.
 */
#include "bar_spectrum.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QColor kLime(0, 255, 0), kGreen(0, 128, 0), kRed(255, 0, 0), kMaroon(128, 0, 0);
const QColor kYellow(255, 255, 0), kOlive(128, 128, 0), kWhite(255, 255, 255);

// The panel's bar display: 81 x 301, eight bars.
void setUpPanelBars(BarSpectrum& bars) {
    bars.resize(81, 301);
    bars.setProperty("Columns", 8);
}

QColor tickColour(BarSpectrum& bars, int bar, int tick) {
    return bars.grab().toImage().pixelColor(bars.tickRect(bar, tick).center());
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

class TestBarSpectrum : public QObject {
    Q_OBJECT

private slots:
    void panelGeometry() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        // 301 pixels less a 5-pixel frame top and bottom leaves 291 rows. Ticks one pixel tall on
        // a two-pixel pitch fill them as 146 ticks, tick 0 at y 295 and tick 145 at y 5; bars are
        // 8 wide on a pitch of 9.
        QCOMPARE(bars.frameWidth(), 5);
        QCOMPARE(bars.ticksPerBar(), 146);
        for (int bar = 0; bar < 8; ++bar)
            QCOMPARE(bars.barRect(bar), QRect(5 + 9 * bar, 5, 8, 291));
        QCOMPARE(bars.tickRect(0, 0), QRect(5, 295, 8, 1));
        QCOMPARE(bars.tickRect(0, 1), QRect(5, 293, 8, 1));
        QCOMPARE(bars.tickRect(0, 145), QRect(5, 5, 8, 1));
    }

    void litTicks_data() {
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lit");
        // Lit ticks are the truncated percentage of the range times 146 / 100. So 42 % gives 61.3,
        // hence 61; 99 % gives 144.5, hence 144; levels past the maximum light all 146; 45 in
        // 20..70 is 50 %, or 73 ticks.
        QTest::newRow("42") << 0 << 100 << 42 << 61;
        QTest::newRow("104 full") << 0 << 100 << 104 << 146;
        QTest::newRow("141 full") << 0 << 100 << 141 << 146;
        QTest::newRow("100 full") << 0 << 100 << 100 << 146;
        QTest::newRow("99") << 0 << 100 << 99 << 144;
        QTest::newRow("1") << 0 << 100 << 1 << 1;
        QTest::newRow("0 none") << 0 << 100 << 0 << 0;
        QTest::newRow("below min") << 0 << 100 << -5 << 0;
        QTest::newRow("offset range") << 20 << 70 << 45 << 73;
        // The percentage is truncated before the ticks: 5/300 is 1 %, so 1 tick, not 2.
        QTest::newRow("percent first") << 0 << 300 << 5 << 1;
        QTest::newRow("empty range") << 50 << 50 << 49 << 0;
    }
    void litTicks() {
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(int, level);
        BarSpectrum bars;
        setUpPanelBars(bars);
        bars.setMinValue(minValue);
        bars.setMaxValue(maxValue);
        bars.setPosition(2, level);
        QCOMPARE(bars.position(2), level);
        QTEST(bars.litTicks(2), "lit");
    }

    void gradientEnds() {
        // Row 0, the top of the 291 rows, takes the third colour, row 290 the first and row 81 the
        // second, with blends in between. Row 40, about halfway from red to yellow, has green 126;
        // row 186, about halfway from olive to green, has red 64.
        QCOMPARE(bars::gradientAt(0, 291, kLime, kYellow, kRed), kRed);
        QCOMPARE(bars::gradientAt(81, 291, kLime, kYellow, kRed), kYellow);
        QCOMPARE(bars::gradientAt(290, 291, kLime, kYellow, kRed), kLime);
        QCOMPARE(bars::gradientAt(40, 291, kLime, kYellow, kRed), QColor(255, 126, 0));
        QCOMPARE(bars::gradientAt(186, 291, kGreen, kOlive, kMaroon), QColor(64, 128, 0));
    }

    // Bar 0 at 42 (61 lit), bar 1 full, bar 2 empty.
    void tickColours() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        bars.setPosition(0, 42);
        bars.setPosition(1, 104);
        bars.setPosition(2, 0);
        QCOMPARE(tickColour(bars, 0, 0), kLime);
        // A tick's gradient row is its y less the frame: tick 59 sits at y 295 - 2 * 59 = 177,
        // which is row 172.
        QCOMPARE(tickColour(bars, 0, 59),
                 bars::gradientAt(295 - 2 * 59 - 5, 291, kLime, kYellow, kRed));
        // Ticks 0 to 60 of bar 0 are lit, and the top lit one is painted white; the unlit ticks
        // above it take the dark colours.
        QCOMPARE(tickColour(bars, 0, 60), kWhite);
        QCOMPARE(tickColour(bars, 0, 61),
                 bars::gradientAt(295 - 2 * 61 - 5, 291, kGreen, kOlive, kMaroon));
        QCOMPARE(tickColour(bars, 0, 145), kMaroon);
        QCOMPARE(tickColour(bars, 1, 145), kWhite);
        QCOMPARE(tickColour(bars, 1, 144), QColor(255, 6, 0));
        QCOMPARE(tickColour(bars, 2, 0), kGreen);
        QCOMPARE(tickColour(bars, 2, 145), kMaroon);
        const QImage image = bars.grab().toImage();
        // x 9 is inside bar 0 (x 5 to 12), between tick 0 at y 295 and tick 1 at y 293; x 13 lies
        // between bar 0 and bar 1, which starts at x 14.
        QCOMPARE(image.pixelColor(9, 294), QColor(Qt::black));  // gap between ticks
        QCOMPARE(image.pixelColor(13, 295), QColor(Qt::black)); // gap between bars
    }

    void colourPairsCanChange() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        bars.setPosition(0, 100);
        QCOMPARE(tickColour(bars, 1, 0), kGreen);
        // Pair 0 colours the bottom of the bars: an unlit tick there takes its first colour and a
        // lit one its high colour.
        bars.setColorPair(0, QColor(0, 0, 128), QColor(0, 0, 255));
        QCOMPARE(bars.colorPair(0).high, QColor(0, 0, 255));
        QCOMPARE(tickColour(bars, 1, 0), QColor(0, 0, 128));
        QCOMPARE(tickColour(bars, 0, 0), QColor(0, 0, 255));
    }

    // Raised one-pixel outer bevel, two pixels of face, lowered two-pixel inner bevel.
    void frame() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        const QImage image = bars.grab().toImage();
        // The outer bevel is light on the left and dark on the right, and the inner bevel is the
        // other way round.
        QCOMPARE(image.pixelColor(0, 150), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(80, 150), QColor(160, 160, 160));
        QCOMPARE(image.pixelColor(1, 150), bars::kFaceColor);
        QCOMPARE(image.pixelColor(2, 150), bars::kFaceColor);
        QCOMPARE(image.pixelColor(3, 150), QColor(160, 160, 160));
        QCOMPARE(image.pixelColor(4, 150), QColor(105, 105, 105));
        QCOMPARE(image.pixelColor(76, 150), QColor(227, 227, 227));
        QCOMPARE(image.pixelColor(77, 150), QColor(255, 255, 255));
    }

    void repaintsOnlyWhenTheLitTicksChange() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        bars.setPosition(3, 104);
        bars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bars));
        PaintCounter counter;
        bars.installEventFilter(&counter);
        // 104 and 141 both light all 146 ticks, so no repaint is due; 42 lights 61 and must
        // repaint. The filter is installed after exposure, so the first paints are not counted.
        bars.setPosition(3, 141);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        bars.setPosition(3, 42);
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);
    }

    void barsOutsideTheDisplayAreIgnored() {
        BarSpectrum bars;
        // With the default column count, bars 8 and -1 are out of range and their positions are
        // dropped; ten columns make bar 9 valid.
        bars.setPosition(8, 55);
        bars.setPosition(-1, 55);
        QCOMPARE(bars.position(8), bars.minValue());
        for (int bar = 0; bar < 8; ++bar)
            QCOMPARE(bars.position(bar), bars.minValue());
        bars.setColumns(10);
        bars.setPosition(9, 55);
        QCOMPARE(bars.position(9), 55);
    }

    void accessibleBars() {
        BarSpectrum bars;
        setUpPanelBars(bars);
        const int levels[] = {42, 104, 141, 0, 7, 0, 0, 99};
        for (int bar = 0; bar < 8; ++bar)
            bars.setPosition(bar, levels[bar]);
        installInstrumentAccessibility();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&bars);
        QVERIFY(access);
        // Positions are reported as set, including those above the maximum. The widget's value is
        // the highest of them, 141, and each bar is a child that carries its own value.
        QCOMPARE(access->text(QAccessible::Description), u"42 104 141 0 7 0 0 99"_s);
        QCOMPARE(access->valueInterface()->currentValue().toInt(), 141);
        QCOMPARE(access->childCount(), 8);
        for (int bar = 0; bar < 8; ++bar) {
            QCOMPARE(access->child(bar)->text(QAccessible::Description),
                     QString::number(levels[bar]));
            QCOMPARE(access->child(bar)->valueInterface()->currentValue().toInt(), levels[bar]);
        }
    }
};

QTEST_MAIN(TestBarSpectrum)
#include "test_bar_spectrum.moc"
