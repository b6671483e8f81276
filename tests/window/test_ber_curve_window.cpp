// "Courbe TEB" offscreen: its controls, a short sweep from the button to the
// CSV, progress, the stop button, the channel given by the owner, and the
// event loop staying free while the sweep runs.

#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "ber_curve_window.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/sweep/ber_csv.h"
#include "window_test_main.h"
#include "xy_plot.h"

namespace {

template <class T> T* find(const BerCurveWindow& window, const QString& name) {
    for (T* child : window.findChildren<T*>()) {
        if (child->accessibleName() == name) return child;
    }
    return nullptr;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A sweep of a fraction of a second: 0, 2, 4, 6 dB, 50 errors or 1e5 bits.
void setShortSweep(BerCurveWindow& window) {
    find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 minimum"))->setValue(0);
    find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 maximum"))->setValue(6);
    find<QDoubleSpinBox>(window, QStringLiteral("Pas"))->setValue(2);
    find<QDoubleSpinBox>(window, QStringLiteral("Erreurs par point"))->setValue(50);
    find<QDoubleSpinBox>(window, QStringLiteral("Bits maximum par point"))->setValue(1e5);
}

// A sweep of hours, for the stop button.
void setEndlessSweep(BerCurveWindow& window) {
    find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 maximum"))->setValue(40);
    find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 minimum"))->setValue(38);
    find<QDoubleSpinBox>(window, QStringLiteral("Erreurs par point"))->setValue(1e7);
    find<QDoubleSpinBox>(window, QStringLiteral("Bits maximum par point"))->setValue(1e12);
}

} // namespace

class TestBerCurveWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsHaveTheirNamesAndDefaults() {
        BerCurveWindow window;
        const struct {
            const char* name;
            double value;
        } boxes[] = {{"Es/N0 minimum", 0}, {"Es/N0 maximum", 20}, {"Pas", 1}, {"Erreurs par point", 100},
                     {"Bits maximum par point", 1e7}};
        for (const auto& box : boxes) {
            auto* spin = find<QDoubleSpinBox>(window, QString::fromUtf8(box.name));
            QVERIFY2(spin != nullptr, box.name);
            QCOMPARE(spin->value(), box.value);
        }
        QVERIFY(find<QPushButton>(window, QStringLiteral("Lancer"))->isEnabled());
        QVERIFY(!find<QPushButton>(window, QStringLiteral("Arrêter"))->isEnabled());
        QVERIFY(!find<QPushButton>(window, QStringLiteral("Enregistrer CSV…"))->isEnabled());
        QVERIFY(find<QProgressBar>(window, QStringLiteral("Progression")) != nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Courbe TEB"));
    }

    // The exact curve is there before any sweep, over the range of the boxes.
    void theoryIsAlwaysShown() {
        BerCurveWindow window;
        auto* plot = find<XYPlot>(window, QStringLiteral("Taux d'erreur binaire"));
        QVERIFY(plot != nullptr);
        QCOMPARE(plot->channel(1).name(), QStringLiteral("théorie"));
        QCOMPARE(plot->channel(0).name(), QStringLiteral("mesure"));
        const auto& theory = plot->channel(1).points();
        QCOMPARE(int(theory.size()), 201); // 0 to 20 dB every 0.1 dB
        QCOMPARE(theory.front().y(), cofdm::theoreticalBitErrorRate(0.0));
        QVERIFY(plot->isLogarithmicY());
        QVERIFY(plot->channel(0).markersVisible());
        // Whole decades from below the lowest rate up to 1.
        QCOMPARE(plot->yAxis().max(), 1.0);
        QVERIFY(plot->yAxis().min() < cofdm::theoreticalBitErrorRate(20.0));
        QCOMPARE(theory.back().x(), 20.0);
        find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 maximum"))->setValue(10);
        QCOMPARE(int(plot->channel(1).points().size()), 101);
    }

    // Each end of the range bounds the other: minimum above maximum cannot be typed.
    void rangeCannotTurnOver() {
        BerCurveWindow window;
        auto* low = find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 minimum"));
        auto* high = find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 maximum"));
        high->setValue(8);
        low->setValue(12);
        QCOMPARE(low->value(), 8.0);
        low->setValue(5);
        high->setValue(3);
        QCOMPARE(high->value(), 5.0);
        high->setValue(30);
        low->setValue(25);
        QCOMPARE(low->value(), 25.0);
        QCOMPARE(window.sweepSettings().snrMaxDb, 30.0);
    }

    void shortSweepCompletesAndSavesTheCsv() {
        BerCurveWindow window;
        window.show();
        setShortSweep(window);
        auto* progress = find<QProgressBar>(window, QStringLiteral("Progression"));
        QTest::mouseClick(find<QPushButton>(window, QStringLiteral("Lancer")), Qt::LeftButton);
        QVERIFY(window.isRunning());
        QVERIFY(!find<QPushButton>(window, QStringLiteral("Lancer"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        QCOMPARE(progress->value(), progress->maximum());
        QCOMPARE(int(window.points().size()), 4);
        auto* plot = find<XYPlot>(window, QStringLiteral("Taux d'erreur binaire"));
        QCOMPARE(plot->channel(0).count(), 4);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("teb.csv"));
        QVERIFY(find<QPushButton>(window, QStringLiteral("Enregistrer CSV…"))->isEnabled());
        QVERIFY(window.saveCsv(path));
        // The same lines as the sweep run directly (and as cofdm-ber).
        const std::string expected = cofdm::berCsv(cofdm::BerSweep(window.sweepSettings()).run());
        QCOMPARE(readAll(path), QString::fromStdString(expected));
        QVERIFY(readAll(path).startsWith(QStringLiteral(
            "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber\n0;")));
    }

    void channelSettingsOfTheOwnerAreUsed() {
        BerCurveWindow window;
        cofdm::LinkSettings link;
        link.echoDelayUs = 12;
        link.echoGain = 0.5;
        link.guardFill = cofdm::GuardFill::CyclicPrefix;
        link.equalise = false;
        link.seed = 9;
        window.setChannelSettings(link, 700.0, 25.0);
        const cofdm::BerSweepSettings s = window.sweepSettings();
        QCOMPARE(s.link.echoDelayUs, 12);
        QCOMPARE(s.link.echoGain, 0.5);
        QVERIFY(s.link.guardFill == cofdm::GuardFill::CyclicPrefix);
        QVERIFY(!s.link.equalise);
        QCOMPARE(s.link.seed, std::uint64_t{9});
        QCOMPARE(s.tsUs, 700.0);
        QCOMPARE(s.tgUs, 25.0);
        setShortSweep(window);
        window.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        QCOMPARE(
            QString::fromStdString(cofdm::berCsv(window.points())),
            QString::fromStdString(cofdm::berCsv(cofdm::BerSweep(window.sweepSettings()).run())));
        QCOMPARE(window.sweepSettings().link.echoDelayUs, 12);
    }

    // Progress moves and a 10 Hz timer keeps firing while the sweep runs;
    // Arrêter then ends it with the complete points only.
    void progressMovesTheLoopStaysFreeAndStopWorks() {
        BerCurveWindow window;
        window.show();
        setEndlessSweep(window);
        find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 minimum"))->setValue(0);
        find<QDoubleSpinBox>(window, QStringLiteral("Erreurs par point"))->setValue(100);
        // 0 .. 37 dB complete quickly; 38, 39, 40 dB run for hours.
        find<QDoubleSpinBox>(window, QStringLiteral("Es/N0 maximum"))->setValue(40);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(100);
        window.start();
        auto* progress = find<QProgressBar>(window, QStringLiteral("Progression"));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 60000);
        QVERIFY(window.isRunning());
        QVERIFY(find<QPushButton>(window, QStringLiteral("Arrêter"))->isEnabled());
        QTest::mouseClick(find<QPushButton>(window, QStringLiteral("Arrêter")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 60000);
        QVERIFY(progress->value() < progress->maximum());
        for (const cofdm::BerPoint& p : window.points())
            QVERIFY(p.errors >= 100 || p.bits >= 1'000'000'000'000);
        QVERIFY(find<QPushButton>(window, QStringLiteral("Lancer"))->isEnabled());
    }

    // Closing the window (or the program) in the middle of a sweep stops it.
    void destroyingTheWindowStopsTheSweep() {
        auto* window = new BerCurveWindow;
        setEndlessSweep(*window);
        window->start();
        QVERIFY(window->isRunning());
        delete window; // must return: the workers see the stop flag
    }
};

WINDOW_TEST_MAIN(TestBerCurveWindow)
#include "test_ber_curve_window.moc"
