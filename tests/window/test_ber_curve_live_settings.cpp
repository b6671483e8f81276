// "Courbe TEB" opened from the panel follows "Canal et récepteur", the
// keypad and the panel's knobs live: each sweep runs with the settings in
// force when "Lancer" is pressed, the settings line shows them, and a change
// during a sweep waits for the next one.

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ber_curve_window.h"
#include "cofdm/sweep/ber_csv.h"
#include "receiver_window.h"
#include "rotary_knob.h"
#include "window_access.h"
#include "window_test_main.h"

using namespace window_access;

namespace {

// Each value names one setting that apply() moves away from where a fresh panel leaves it, and
// that changed() recognises in a run's settings. The two switches must stay in step: the test
// expects changed() to be false for the first run and true once apply() has been called.
enum class Change { Echo, Guard, KeypadCarrier, Normalise, Equalise, PanelTs };

// Builds the panel and stops its tick timer so nothing moves between steps. It then opens "Canal
// et récepteur" and clicks its "ButtonCourbeTeb" button, so curve is read only after that click
// has opened "Courbe TEB".
struct Setup {
    TForm2 form;
    ReceiverWindow* receiver = nullptr;
    BerCurveWindow* curve = nullptr;

    Setup() {
        form.show();
        tickTimer(form)->stop();
        form.openReceiverWindow();
        receiver = form.receiverWindow();
        QTest::mouseClick(control<QPushButton>(*receiver, QStringLiteral("ButtonCourbeTeb")),
                          Qt::LeftButton);
        curve = form.berCurveWindow();
    }

    // The maximum is set before the minimum because each end of the range bounds the other. The
    // step is fixed at 2 dB, so low 0 and high 4 give points at 0, 2 and 4 dB.
    void setRange(double low, double high, double errors, double maxBits) {
        control<QDoubleSpinBox>(*curve, QStringLiteral("SpinBoxSnrMax"))->setValue(high);
        control<QDoubleSpinBox>(*curve, QStringLiteral("SpinBoxSnrMin"))->setValue(low);
        control<QDoubleSpinBox>(*curve, QStringLiteral("SpinBoxSnrStep"))->setValue(2);
        control<QDoubleSpinBox>(*curve, QStringLiteral("SpinBoxErrors"))->setValue(errors);
        control<QDoubleSpinBox>(*curve, QStringLiteral("SpinBoxMaxBits"))->setValue(maxBits);
    }

    void pressStart() {
        QTest::mouseClick(control<QPushButton>(*curve, QStringLiteral("ButtonStart")),
                          Qt::LeftButton);
    }

    // Waits in the event loop, up to 60 s, for the sweep to end. On timeout it returns false, so
    // the caller's QVERIFY fails instead of reading the settings of an unfinished run.
    bool runToTheEnd() {
        pressStart();
        return QTest::qWaitFor([this] { return !curve->isRunning(); }, 60000);
    }

    // The label the tests compare against the settings of the last started run.
    QString settingsLine() const {
        return control<QLabel>(*curve, QStringLiteral("LabelChannel"))->text();
    }

    // Each change goes through a widget a user would touch: a knob, the radio button or a check
    // box of the receiver window, the panel's keypad, or the panel's knob "iKnob1".
    void apply(Change change) {
        switch (change) {
        case Change::Echo:
            // 50 µs and gain 0.5 match both changed() and the expected text "Écho 50 µs, gain
            // 0,50".
            byName<RotaryKnob>(receiver, QStringLiteral("Retard de l'écho"))->setPosition(50);
            byName<RotaryKnob>(receiver, QStringLiteral("Gain de l'écho"))->setPosition(0.5);
            break;
        case Change::Guard:
            byName<QRadioButton>(receiver, QStringLiteral("préfixe cyclique"))->setChecked(true);
            break;
        case Change::KeypadCarrier:
            // Key '5' is expected to switch off carrier index 4, as changed() checks.
            form.iPhonePad1KeyClick(0, QLatin1Char('5'));
            break;
        case Change::Normalise:
            byName<QCheckBox>(receiver, QStringLiteral("Puissance normalisée"))->setChecked(false);
            break;
        case Change::Equalise:
            byName<QCheckBox>(receiver, QStringLiteral("Égalisation"))->setChecked(false);
            break;
        case Change::PanelTs:
            control<RotaryKnob>(form, QStringLiteral("iKnob1"))->setPosition(700);
            break;
        }
    }
};

// True only when s carries exactly the value apply() sets for that change. The final return is
// reached only for a value outside the enum.
bool changed(Change change, const cofdm::BerSweepSettings& s) {
    switch (change) {
    case Change::Echo:
        return s.link.echoDelayUs == 50 && s.link.echoGain == 0.5;
    case Change::Guard:
        return s.link.guardFill == cofdm::GuardFill::CyclicPrefix;
    case Change::KeypadCarrier: {
        // Starts from all carriers on, so a mask with any other carrier off also fails the
        // comparison.
        cofdm::CarrierMask expected = cofdm::kAllCarriersOn;
        expected[4] = false;
        return s.link.carriersOn == expected;
    }
    case Change::Normalise:
        return !s.link.normalise;
    case Change::Equalise:
        return !s.link.equalise;
    case Change::PanelTs:
        return s.tsUs == 700.0;
    }
    return false;
}

} // namespace

// Lets the QTest data column hold Change values.
Q_DECLARE_METATYPE(Change)

class TestBerCurveLiveSettings : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a change with a piece of text that the settings line may show only after that
    // change.
    void eachRunTakesTheSettingsInForce_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("shown");
        QTest::newRow("echo 50 µs 0.5") << Change::Echo << QStringLiteral("Écho 50 µs, gain 0,50");
        QTest::newRow("cyclic prefix")
            << Change::Guard << QStringLiteral("garde : préfixe cyclique");
        QTest::newRow("keypad: carrier 5 off")
            << Change::KeypadCarrier << QStringLiteral("porteuses 11110111");
        QTest::newRow("power not normalised")
            << Change::Normalise << QStringLiteral("puissance normalisée non");
        QTest::newRow("no equalisation") << Change::Equalise << QStringLiteral("égalisation non");
        QTest::newRow("panel Ts 700 µs") << Change::PanelTs << QStringLiteral("Ts 700,0 µs");
    }

    void eachRunTakesTheSettingsInForce() {
        QFETCH(Change, change);
        QFETCH(QString, shown);
        Setup setup;
        // 0 to 4 dB, 50 errors or 1e5 bits a point: a short sweep.
        setup.setRange(0, 4, 50, 1e5);
        QVERIFY(setup.runToTheEnd());
        // Copied by value, before the second run replaces the window's run settings.
        const cofdm::BerSweepSettings first = *setup.curve->runSettings();
        QVERIFY(!changed(change, first));
        QVERIFY(setup.settingsLine().contains(QStringLiteral("Écho 0 µs")));
        // The text must be absent at first, so finding it later proves the line followed the
        // change.
        QVERIFY(!setup.settingsLine().contains(shown));

        setup.apply(change);
        QVERIFY(setup.runToTheEnd());
        const cofdm::BerSweepSettings second = *setup.curve->runSettings();
        QVERIFY(changed(change, second));
        QVERIFY2(setup.settingsLine().contains(shown), qPrintable(setup.settingsLine()));
        // The points ran with them: the same lines as a sweep run directly.
        QVERIFY(!setup.curve->points().empty());
        // Compares CSV lines with a direct BerSweep on the second run's settings. This relies on
        // the sweep giving the same points for the same settings, so a match shows the window ran
        // with them.
        QCOMPARE(QString::fromStdString(cofdm::berCsv(setup.curve->points())),
                 QString::fromStdString(cofdm::berCsv(cofdm::BerSweep(second).run())));
    }

    // A change while a sweep runs does not touch it or its line; the next
    // sweep takes it.
    void changeDuringARunWaitsForTheNext() {
        Setup setup;
        // 38 to 40 dB with 1e7 errors or 1e12 bits a point does not end on its own.
        setup.setRange(38, 40, 1e7, 1e12); // hours: it runs until stopped
        setup.pressStart();
        // Checked right after the click: starting does not block until the sweep ends.
        QVERIFY(setup.curve->isRunning());
        setup.apply(Change::Echo);
        // The run keeps the settings it started with; the echo change made since does not reach
        // them.
        QCOMPARE(setup.curve->runSettings()->link.echoDelayUs, 0);
        QVERIFY(setup.settingsLine().contains(QStringLiteral("Écho 0 µs")));
        setup.curve->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!setup.curve->isRunning(), 60000);
        // Even after stopping, the line still shows the stopped run's settings, not the pending
        // change.
        QVERIFY(setup.settingsLine().contains(QStringLiteral("Écho 0 µs")));
        // 0 to 0 dB with 10 errors or 1e4 bits a point: a single quick point.
        setup.setRange(0, 0, 10, 1e4);
        QVERIFY(setup.runToTheEnd());
        // The new run picked up the echo that was applied while the earlier one ran.
        QVERIFY(changed(Change::Echo, *setup.curve->runSettings()));
        QVERIFY(setup.settingsLine().contains(QStringLiteral("Écho 50 µs")));
    }
};

WINDOW_TEST_MAIN(TestBerCurveLiveSettings)
#include "test_ber_curve_live_settings.moc"
