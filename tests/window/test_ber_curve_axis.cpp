// "Courbe TEB" on the Es/N0 or the Eb/N0 axis: the range's captions and the
// plot's x title follow the choice, the exact curve moves by the link's
// Eb/N0 offset, measured points move to their own Eb/N0, and a sweep whose
// range is read in Eb/N0 brings all its points back.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "ber_curve_window.h"
#include "cofdm/link/error_theory.h"
#include "control_lookup.h"
#include "window_access.h"
#include "window_test_main.h"
#include "xy_plot.h"

using window_access::byName;

namespace {

constexpr int kEsN0 = 0;
constexpr int kEbN0 = 1;

// Eb/N0 - Es/N0 from the textbook: four bits per point, and with a cyclic
// prefix the guard's energy spent on top of the useful part (eight holds).
double textbookOffsetDb(bool cyclicPrefix, double guardUs, double holdUs) {
    const double perBit = -10.0 * std::log10(4.0);
    const double useful = 8.0 * holdUs;
    return cyclicPrefix ? perBit + 10.0 * std::log10((guardUs + useful) / useful) : perBit;
}

XYPlot* plotOf(BerCurveWindow& window) {
    return control<XYPlot>(window, QStringLiteral("PlotBer"));
}

QComboBox* axisBox(BerCurveWindow& window) {
    return control<QComboBox>(window, QStringLiteral("ComboBoxAxis"));
}

void setShortSweep(BerCurveWindow& window) {
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMin"))->setValue(0);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMax"))->setValue(6);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrStep"))->setValue(2);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxErrors"))->setValue(50);
    control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxMaxBits"))->setValue(1e5);
}

} // namespace

class TestBerCurveAxis : public QObject {
    Q_OBJECT

private slots:
    void captionsAndTitleFollowTheAxis_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("axis");
        QTest::newRow("Es/N0") << kEsN0 << "Es/N0 minimum"
                               << "Es/N0 maximum"
                               << "Es/N0 (dB)" << int(cofdm::SweepAxis::EsN0);
        QTest::newRow("Eb/N0") << kEbN0 << "Eb/N0 minimum"
                               << "Eb/N0 maximum"
                               << "Eb/N0 (dB)" << int(cofdm::SweepAxis::EbN0);
    }

    void captionsAndTitleFollowTheAxis() {
        QFETCH(int, item);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, title);
        QFETCH(int, axis);
        BerCurveWindow window;
        // There and back, so a caption that only changes one way shows.
        axisBox(window)->setCurrentIndex(1 - item);
        axisBox(window)->setCurrentIndex(item);
        auto* low = control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMin"));
        auto* high = control<QDoubleSpinBox>(window, QStringLiteral("SpinBoxSnrMax"));
        QCOMPARE(low->accessibleName(), minimum);
        QCOMPARE(high->accessibleName(), maximum);
        bool lowCaption = false;
        bool highCaption = false;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() == low) lowCaption = label->text() == minimum;
            if (label->buddy() == high) highCaption = label->text() == maximum;
        }
        QVERIFY(lowCaption);
        QVERIFY(highCaption);
        QCOMPARE(plotOf(window)->xAxis().title(), title);
        QCOMPARE(int(window.sweepSettings().axis), axis);
        QCOMPARE(axisBox(window)->accessibleName(), QStringLiteral("Axe"));
    }

    // On Eb/N0 the exact curve at x is the rate at Es/N0 = x - offset, the
    // offset of the guard and timing in force.
    void theoryMovesByTheOffset_data() {
        QTest::addColumn<bool>("cyclicPrefix");
        QTest::addColumn<double>("tsUs");
        QTest::addColumn<double>("tgUs");
        QTest::addColumn<double>("holdUs");
        QTest::newRow("zeros") << false << 896.0 << 28.0 << 112.0;
        QTest::newRow("cyclic prefix") << true << 896.0 << 28.0 << 112.0;
        // 607.9 µs: holds of 75 µs (truncated), the useful part 600 µs, not Ts.
        QTest::newRow("cyclic prefix, Ts 607.9") << true << 607.9 << 30.0 << 75.0;
    }

    void theoryMovesByTheOffset() {
        QFETCH(bool, cyclicPrefix);
        QFETCH(double, tsUs);
        QFETCH(double, tgUs);
        QFETCH(double, holdUs);
        BerCurveWindow window;
        cofdm::LinkSettings link;
        link.guardFill = cyclicPrefix ? cofdm::GuardFill::CyclicPrefix : cofdm::GuardFill::Zeros;
        window.setChannelSettings(link, tsUs, tgUs);
        axisBox(window)->setCurrentIndex(kEbN0);
        const double offset = textbookOffsetDb(cyclicPrefix, tgUs, holdUs);
        const auto& theory = plotOf(window)->channel(1).points();
        // From the foot of the range, every 0.1 dB, down to the lowest rate drawn.
        QVERIFY(theory.size() > 150);
        QCOMPARE(theory.front().x(), 0.0);
        for (const QPointF& p : theory)
            QVERIFY(std::abs(p.y() / cofdm::theoreticalBitErrorRate(p.x() - offset) - 1) < 1e-12);
        // Back on Es/N0 the curve is the rate itself again.
        axisBox(window)->setCurrentIndex(kEsN0);
        for (const QPointF& p : plotOf(window)->channel(1).points())
            QCOMPARE(p.y(), cofdm::theoreticalBitErrorRate(p.x()));
    }

    // The line drawn is the one the CSV's ber_theory follows: for a coded
    // Gray run, the uncoded Gray link at the same Eb/N0, not the panel's
    // points at the coded run's Es/N0.
    void theoryIsTheLineThePointsAreDrawnAgainst() {
        BerCurveWindow window;
        cofdm::LinkSettings link;
        link.code = cofdm::coding::CodeRate::R1_2;
        link.constellation = cofdm::LinkConstellation::Gray;
        window.setChannelSettings(link, 896.0, 28.0);
        setShortSweep(window);
        window.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        const std::vector<cofdm::BerPoint> points = window.points();
        QVERIFY(!points.empty());
        const auto& theory = plotOf(window)->channel(1).points();
        for (const cofdm::BerPoint& point : points) {
            const auto at = std::find_if(theory.begin(), theory.end(), [&](const QPointF& p) {
                return std::abs(p.x() - point.snrDb) < 1e-9;
            });
            QVERIFY(at != theory.end());
            QVERIFY(std::abs(at->y() / point.berTheory - 1) < 1e-12);
            QVERIFY(std::abs(at->y() / cofdm::theoreticalBitErrorRate(point.snrDb) - 1) > 1e-3);
        }
    }

    // Points carry both ratios: switching the axis moves the measured curve
    // to each point's Eb/N0; a sweep read in Eb/N0 keeps every point.
    void measuredPointsFollowTheAxis() {
        BerCurveWindow window;
        setShortSweep(window);
        window.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        const std::vector<cofdm::BerPoint> points = window.points();
        QCOMPARE(int(points.size()), 4);
        axisBox(window)->setCurrentIndex(kEbN0);
        const auto& shown = plotOf(window)->channel(0).points();
        QCOMPARE(int(shown.size()), 4);
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(shown[i].x(), points[i].ebN0Db);
            QVERIFY(std::abs(points[i].ebN0Db - points[i].snrDb -
                             textbookOffsetDb(false, 28.0, 112.0)) < 1e-9);
        }

        window.start(); // now on Eb/N0: 0, 2, 4, 6 dB of Eb/N0
        QCOMPARE(window.runSettings()->axis, cofdm::SweepAxis::EbN0);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        const std::vector<cofdm::BerPoint> ebPoints = window.points();
        QCOMPARE(int(ebPoints.size()), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ebPoints[std::size_t(i)].ebN0Db, 2.0 * i);
    }
};

WINDOW_TEST_MAIN(TestBerCurveAxis)
#include "test_ber_curve_axis.moc"
