// What the panel shows before the first tick, and what a tick writes into it.

#include <cmath>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "rotary_knob.h"
#include "window_access.h"
#include "window_test_main.h"
#include "xy_plot.h"

using namespace window_access;

namespace {

// Frequencies each carrier shows before the first tick.
const int kStartFrequencies[] = {1116, 2232, 3348, 4464, 5580, 6696, 7812, 8928};
// Frequencies after one tick at the default knob settings. Each is the carrier number × 1000000 /
// 924, truncated: 4 × 1082.25 = 4329. This is the same quotient as symbolRate below.
const int kDefaultFrequencies[] = {1082, 2164, 3246, 4329, 5411, 6493, 7575, 8658};
// Patterns the first tick draws. Row k of kFirstPoints holds the real and imaginary parts for
// pattern k.
const char* const kFirstPatterns[] = {"1000", "0100", "1011", "0101",
                                      "0011", "1101", "0010", "0000"};
// 16-QAM points of the first patterns above.
const double kFirstPoints[][2] = {{-0.3, 0.3},  {0.3, -0.3}, {-1.0, 1.0},  {0.3, -1.0},
                                  {-1.0, -1.0}, {1.0, 0.3},  {-0.3, -1.0}, {-0.3, -0.3}};

} // namespace

class PanelTicksTest : public QObject {
    Q_OBJECT

private slots:
    void startStateBeforeTheFirstTick() {
        TForm2 form;
        for (int carrier = 1; carrier <= 8; ++carrier) {
            // Before any tick, each bits readout reports "0001" through its accessible text.
            QCOMPARE(bits(form, carrier)->accessibleText(), QStringLiteral("0001"));
            QCOMPARE(frequency(form, carrier)->value(), kStartFrequencies[carrier - 1]);
            QCOMPARE(realPart(form, carrier)->value(), 0.0);
            QCOMPARE(imaginaryPart(form, carrier)->value(), 0.0);
            QCOMPARE(selector(form, carrier)->currentText(), named("séquence ", carrier));
        }
        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        auto* bars = control<BarSpectrum>(form, QStringLiteral("VrSpectrum1"));
        // All LEDs are lit, every bar is at 0 and both plots are empty until a tick.
        for (int column = 0; column < 8; ++column) {
            QVERIFY(leds->indicatorActive(0, column));
            QCOMPARE(bars->position(column), 0);
        }
        QCOMPARE(control<SevenSegmentReal>(form, QStringLiteral("iSevenSegmentAnalog13"))->value(),
                 0.0);
        QCOMPARE(control<SevenSegmentReal>(form, QStringLiteral("iSevenSegmentAnalog14"))->value(),
                 0.0);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot1"))->channel(0).count(), 0);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0).count(), 0);
    }

    void oneTickFillsEveryReadout() {
        TForm2 form;
        // Stopped so that only the direct calculsequence call writes to the panel.
        tickTimer(form)->stop();
        form.calculsequence();
        for (int carrier = 1; carrier <= 8; ++carrier) {
            QCOMPARE(frequency(form, carrier)->value(), kDefaultFrequencies[carrier - 1]);
            QCOMPARE(bits(form, carrier)->value(),
                     QString::fromLatin1(kFirstPatterns[carrier - 1]));
            QCOMPARE(realPart(form, carrier)->value(), kFirstPoints[carrier - 1][0]);
            QCOMPARE(imaginaryPart(form, carrier)->value(), kFirstPoints[carrier - 1][1]);
        }
        // The per-carrier rate is symbolRate × 4 bits; the total is eight carriers at that rate.
        const double symbolRate = 1000000.0 / 924.0;
        QCOMPARE(control<SevenSegmentReal>(form, QStringLiteral("iSevenSegmentAnalog13"))->value(),
                 symbolRate * 4);
        QCOMPARE(control<SevenSegmentReal>(form, QStringLiteral("iSevenSegmentAnalog14"))->value(),
                 8 * symbolRate * 4);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0).count(), 1136);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot1"))->channel(0).count(), 13999);
        // Carrier 1 sits at (-0.3, 0.3): magnitude 0.424..., bar 42.
        QCOMPARE(control<BarSpectrum>(form, QStringLiteral("VrSpectrum1"))->position(0), 42);
    }

    void theTimerDrivesTheTicks() {
        TForm2 form;
        form.show();
        // Waits for the timer's first tick, then for randomIndex to change, which shows that later
        // ticks keep coming.
        QTRY_COMPARE_WITH_TIMEOUT(frequency(form, 1)->value(), 1082, kTickDeadlineMs);
        const int index = form.simulator().State().randomIndex;
        QTRY_VERIFY_WITH_TIMEOUT(form.simulator().State().randomIndex != index, kTickDeadlineMs);
    }

    void theKnobsSetTheNextTicksFrequencies() {
        TForm2 form;
        tickTimer(form)->stop();
        // The knob positions take effect on the next tick. Frequencies become the carrier number ×
        // 1000000 / 620, truncated (carrier 7 gives 11290), and the time trace shrinks from 1136
        // to 776 points.
        control<RotaryKnob>(form, QStringLiteral("iKnob1"))->setPosition(600);
        control<RotaryKnob>(form, QStringLiteral("iKnob2"))->setPosition(20);
        form.calculsequence();
        const int expected[] = {1612, 3225, 4838, 6451, 8064, 9677, 11290, 12903};
        for (int carrier = 1; carrier <= 8; ++carrier)
            QCOMPARE(frequency(form, carrier)->value(), expected[carrier - 1]);
        QCOMPARE(control<XYPlot>(form, QStringLiteral("iXYPlot2"))->channel(0).count(), 776);
    }
};

WINDOW_TEST_MAIN(PanelTicksTest)
#include "test_panel_ticks.moc"
