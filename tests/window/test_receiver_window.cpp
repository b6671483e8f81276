// The "Canal et récepteur" window on the real panel, offscreen: opened from
// the menu, its controls as named, settings reaching the model, counters
// following the ticks, reset, freeze on stop, kept settings, closing with the panel.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <cmath>
#include <memory>

#include "channel_response_view.h"
#include "constellation_view.h"
#include "received_signal_view.h"
#include "receiver_layout.h"
#include "receiver_window.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "scientific_readout.h"
#include "window_access.h"
#include "window_test_main.h"

using namespace window_access;

namespace {

// Takes the first action of the second menu on the panel's menu bar. Every test opens the window
// this way, so the tests depend on that menu order.
QAction* receiverAction(TForm2& form) {
    return form.menuBar()->actions().at(1)->menu()->actions().first();
}

// Opens the window from the menu, with the panel's timer stopped so the test
// runs the ticks itself.
ReceiverWindow* openStill(TForm2& form) {
    // With the panel's timer stopped, only runTicks advances the simulation. Counts after n ticks
    // are then exact and do not race with timer events.
    tickTimer(form)->stop();
    receiverAction(form)->trigger();
    return form.receiverWindow();
}

// Finds a seven-segment readout by its accessible name and truncates the shown value to an int, so
// it can be compared with the model's integer counts.
int counter(const ReceiverWindow* window, const char* name) {
    return static_cast<int>(
        byName<SevenSegmentDisplay>(window, QString::fromUtf8(name))->accessibleValue());
}

// Each call of calculsequence is one panel tick, the same step the timer would run.
void runTicks(TForm2& form, int ticks) {
    for (int i = 0; i < ticks; ++i)
        form.calculsequence();
}

} // namespace

class ReceiverWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menuOpensOneNonModalWindow() {
        TForm2 form;
        form.show();
        // The panel holds no receiver window until the menu is used; the window is created on
        // demand.
        QVERIFY(form.receiverWindow() == nullptr);
        receiverAction(form)->trigger();
        ReceiverWindow* window = form.receiverWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(window->windowTitle(), QStringLiteral("Canal et récepteur"));
        // A second trigger must bring back the same window. A child count of one shows that no
        // second instance was made under the panel.
        receiverAction(form)->trigger();
        QCOMPARE(form.receiverWindow(), window);
        QCOMPARE(form.findChildren<ReceiverWindow*>().size(), 1);
    }

    void controlsSitAtTheirDesignedGeometry() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // It opens scaled down on a small screen; the design is at its designed size.
        window->resize(kReceiverClientSize);
        // The event loop runs so that the resize and the client area's layout are applied before
        // any geometry is read.
        QCoreApplication::processEvents();
        auto* client = control<QWidget>(*window, QStringLiteral("clientArea"));
        QCOMPARE(client->size(), kReceiverClientSize);
        // Each layout row names a control and its designed position. Rows with a width of zero or
        // less have only their position checked and keep their own size. Every control must also
        // fit inside the client rectangle.
        for (const ReceiverRow& row : receiverLayout()) {
            const QString name = QString::fromUtf8(row.name);
            auto* widget = control<QWidget>(*window, name);
            QCOMPARE(widget->parentWidget(), client);
            QCOMPARE(widget->pos(), QPoint(row.x, row.y));
            if (row.width > 0) QCOMPARE(widget->size(), QSize(row.width, row.height));
            QVERIFY2(QRect(QPoint(0, 0), kReceiverClientSize).contains(widget->geometry()),
                     qPrintable(name));
        }
    }

    // Each row gives a knob's range, start, arrow and page steps, and the text one arrow step
    // above the start. The texts use a decimal comma, e.g. 20.0 plus 0.1 reads "20,1".
    void knobsHaveTheirRangesAndDefaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("arrow");
        QTest::addColumn<double>("page");
        QTest::addColumn<QString>("oneStepText"); // the value text one arrow step up
        QTest::newRow("snr") << "Rapport signal sur bruit" << 0.0 << 40.0 << 20.0 << 0.1 << 1.0
                             << "20,1";
        QTest::newRow("delay") << "Retard de l'écho" << 0.0 << 100.0 << 0.0 << 1.0 << 10.0 << "1,0";
        QTest::newRow("gain") << "Gain de l'écho" << 0.0 << 1.0 << 0.0 << 0.01 << 0.1 << "0,01";
    }

    void knobsHaveTheirRangesAndDefaults() {
        QFETCH(QString, name);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, initial);
        QFETCH(double, arrow);
        QFETCH(double, page);
        QFETCH(QString, oneStepText);
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        auto* knob = byName<RotaryKnob>(window, name);
        QVERIFY2(knob != nullptr, qPrintable(name));
        // Every step the knob takes shows in its text.
        knob->setPosition(initial + arrow);
        QVERIFY2(knob->valueText().startsWith(oneStepText), qPrintable(knob->valueText()));
        // The knob goes back to its start before the checks, so position() is compared with the
        // default and not with the stepped value.
        knob->setPosition(initial);
        QCOMPARE(knob->positionMin(), min);
        QCOMPARE(knob->positionMax(), max);
        QCOMPARE(knob->position(), initial);
        QCOMPARE(knob->keyArrowStepSize(), arrow);
        QCOMPARE(knob->keyPageStepSize(), page);
        // Past either end the knob stays at it.
        knob->setPosition(-5.0);
        QCOMPARE(knob->position(), min);
        knob->setPosition(1e9);
        QCOMPARE(knob->position(), max);
    }

    void otherControlsHaveTheirDefaults() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // Defaults checked here: noise off, equalisation on, the guard filled with zeros, and the
        // guard group holding exactly its two radio buttons.
        QVERIFY(!byName<QCheckBox>(window, QStringLiteral("Bruit"))->isChecked());
        QVERIFY(byName<QCheckBox>(window, QStringLiteral("Égalisation"))->isChecked());
        QVERIFY(byName<QRadioButton>(window, QStringLiteral("zéros"))->isChecked());
        QVERIFY(!byName<QRadioButton>(window, QStringLiteral("préfixe cyclique"))->isChecked());
        QCOMPARE(byName<QWidget>(window, QStringLiteral("Intervalle de garde"))
                     ->findChildren<QRadioButton*>()
                     .size(),
                 2);
        auto* seed = byName<QSpinBox>(window, QStringLiteral("Graine"));
        QCOMPARE(seed->value(), 1);
        // Setting the seed to 0 leaves it at 1, so the spin box's minimum keeps the seed at 1 or
        // above.
        seed->setValue(0);
        QCOMPARE(seed->value(), 1);
        QVERIFY(byName<QPushButton>(window, QStringLiteral("Remise à zéro")) != nullptr);
        QVERIFY(byName<QPushButton>(window, QStringLiteral("Courbe TEB…")) != nullptr);
        // Only presence is checked for the three displays, the six readouts and the eight
        // per-carrier error readouts "Erreurs porteuse 1" to "Erreurs porteuse 8".
        for (const char* display : {"Constellation reçue", "Signal reçu", "Réponse du canal"})
            QVERIFY2(byName<QWidget>(window, QString::fromUtf8(display)) != nullptr, display);
        for (const char* readout : {"Bits reçus", "Erreurs binaires", "Taux d'erreur binaire",
                                    "Symboles reçus", "Erreurs symbole", "EVM"})
            QVERIFY2(byName<SevenSegmentDisplay>(window, QString::fromUtf8(readout)) != nullptr,
                     readout);
        for (int k = 1; k <= 8; ++k)
            QVERIFY(byName<SevenSegmentDisplay>(window, named("Erreurs porteuse ", k)) != nullptr);
    }

    void settingsReachTheModel() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // Every control is set before the model is read, so one pass covers each path from a
        // control to LinkSettings.
        byName<QCheckBox>(window, QStringLiteral("Bruit"))->setChecked(true);
        byName<RotaryKnob>(window, QStringLiteral("Rapport signal sur bruit"))->setPosition(12.5);
        byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->setPosition(37.4);
        byName<RotaryKnob>(window, QStringLiteral("Gain de l'écho"))->setPosition(0.25);
        byName<QRadioButton>(window, QStringLiteral("préfixe cyclique"))->setChecked(true);
        byName<QCheckBox>(window, QStringLiteral("Égalisation"))->setChecked(false);
        byName<QSpinBox>(window, QStringLiteral("Graine"))->setValue(77);
        const cofdm::LinkSettings& settings = window->model().settings();
        QVERIFY(settings.noiseOn);
        QCOMPARE(settings.snrDb, 12.5);
        // The delay of 37.4 µs is stored as the whole 37, since the model keeps the delay as an
        // int.
        QCOMPARE(settings.echoDelayUs, 37);
        // A delay between two marks moves the knob to the whole µs.
        QCOMPARE(byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->position(), 37.0);
        QCOMPARE(settings.echoGain, 0.25);
        QCOMPARE(settings.guardFill, cofdm::GuardFill::CyclicPrefix);
        QVERIFY(!settings.equalise);
        QCOMPARE(settings.seed, 77u);
    }

    void countersFollowTheTicks() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // Each tick gives one symbol per carrier, eight in all, of four bits each. Five ticks
        // therefore give 40 symbols and 160 bits. With no noise or echo there are no bit errors
        // and the truncated EVM is zero.
        runTicks(form, 5);
        QCOMPARE(counter(window, "Bits reçus"), 5 * 32);
        QCOMPARE(counter(window, "Symboles reçus"), 5 * 8);
        QCOMPARE(counter(window, "Erreurs binaires"), 0);
        QCOMPARE(counter(window, "EVM"), 0);
        auto* constellation =
            byName<ConstellationView>(window, QStringLiteral("Constellation reçue"));
        // The constellation keeps only the points of the last kTicksShown ticks, at eight per
        // tick. After 35 ticks in total the count has stopped growing at that limit.
        QCOMPARE(constellation->pointCount(), 5 * 8);
        runTicks(form, 30);
        QCOMPARE(constellation->pointCount(), ConstellationView::kTicksShown * 8);
        auto* signal = byName<ReceivedSignalView>(window, QStringLiteral("Signal reçu"));
        // The received-signal view's span stays at 4 × 924 µs whatever number of ticks has run.
        QCOMPARE(signal->microseconds(), 4 * 924);
    }

    void carrierSwitchedOffIsNotCounted() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // The key press on the panel's pad switches one carrier off. Each tick then counts seven
        // symbols, so four ticks give 28 and not 32.
        form.iPhonePad1KeyClick(0, QLatin1Char('3'));
        runTicks(form, 4);
        QCOMPARE(counter(window, "Symboles reçus"), 4 * 7);
    }

    void resetAndSettingChangeStartTheCountsAgain() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // Noise at 0 dB over 20 ticks makes bit errors near certain, so the reset has something to
        // clear.
        byName<QCheckBox>(window, QStringLiteral("Bruit"))->setChecked(true);
        byName<RotaryKnob>(window, QStringLiteral("Rapport signal sur bruit"))->setPosition(0.0);
        runTicks(form, 20);
        QVERIFY(counter(window, "Erreurs binaires") > 0);
        // The reset button clears the totals and the per-carrier counts alike.
        QTest::mouseClick(byName<QPushButton>(window, QStringLiteral("Remise à zéro")),
                          Qt::LeftButton);
        QCOMPARE(counter(window, "Bits reçus"), 0);
        QCOMPARE(counter(window, "Erreurs binaires"), 0);
        QCOMPARE(counter(window, "Erreurs porteuse 1"), 0);
        // Counting resumes from zero: three ticks give 3 × 32 = 96 bits.
        runTicks(form, 3);
        QCOMPARE(counter(window, "Bits reçus"), 96);
        // Changing the echo gain alone also clears the counts, with no press of the reset button.
        byName<RotaryKnob>(window, QStringLiteral("Gain de l'écho"))->setPosition(0.5);
        QCOMPARE(counter(window, "Bits reçus"), 0);
    }

    void noiseShowsInEveryReadout() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        byName<QCheckBox>(window, QStringLiteral("Bruit"))->setChecked(true);
        // At 3 dB over 50 ticks errors are near certain. Each readout is then compared with the
        // model's ErrorCounters.
        byName<RotaryKnob>(window, QStringLiteral("Rapport signal sur bruit"))->setPosition(3.0);
        runTicks(form, 50);
        const cofdm::ErrorCounters& counters = window->model().counters();
        QVERIFY(counters.bitErrors > 0);
        QCOMPARE(counter(window, "Erreurs binaires"), counters.bitErrors);
        QCOMPARE(counter(window, "Erreurs symbole"), counters.symbolErrors);
        auto* rate = byName<ScientificReadout>(window, QStringLiteral("Taux d'erreur binaire"));
        QCOMPARE(rate->value(), counters.bitErrorRate());
        // The eight per-carrier readouts must add up to the total bit errors, so each error is
        // counted on exactly one carrier.
        int perCarrier = 0;
        for (int k = 1; k <= 8; ++k)
            perCarrier +=
                static_cast<int>(byName<SevenSegmentDisplay>(window, named("Erreurs porteuse ", k))
                                     ->accessibleValue());
        QCOMPARE(perCarrier, counters.bitErrors);
        // At this noise level the EVM readout must lie above 1.0.
        QVERIFY(byName<SevenSegmentDisplay>(window, QStringLiteral("EVM"))->accessibleValue() >
                1.0);
    }

    // Echo of 10 µs at gain 0.5, inside the 28 µs guard: the zeros leave
    // interference, the cyclic prefix none.
    void cyclicPrefixRemovesTheEchoInsideTheGuard() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // The guard fill is still the default zeros, so the first six ticks run with the echo and
        // no cyclic prefix.
        byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->setPosition(10.0);
        byName<RotaryKnob>(window, QStringLiteral("Gain de l'écho"))->setPosition(0.5);
        runTicks(form, 6);
        const double zerosEvm =
            byName<SevenSegmentDisplay>(window, QStringLiteral("EVM"))->accessibleValue();
        // The echo's interference must show as an EVM above 0.1 before the switch to the cyclic
        // prefix.
        QVERIFY(zerosEvm > 0.1);
        byName<QRadioButton>(window, QStringLiteral("préfixe cyclique"))->setChecked(true);
        runTicks(form, 6);
        // After six more ticks under the cyclic prefix, the EVM must be below 1e-6 with no bit
        // errors.
        QVERIFY(byName<SevenSegmentDisplay>(window, QStringLiteral("EVM"))->accessibleValue() <
                1e-6);
        QCOMPARE(counter(window, "Erreurs binaires"), 0);
        auto* response = byName<ChannelResponseView>(window, QStringLiteral("Réponse du canal"));
        // Carrier 1 gets |1 + 0.5|, the most of the eight; the channel is
        // normalised to a mean power gain of one, so it lies above 0 dB.
        QVERIFY(response->decibels(0) > 0.0);
        // Index 0 is carrier 1 and index 4 is carrier 5. With the echo, carrier 1 must come out
        // stronger than carrier 5.
        QVERIFY(response->decibels(0) > response->decibels(4));
    }

    // The knob sets Es/N0 per carrier: its caption says Es/N0, its name stays,
    // and its description gives the quantity with the value.
    void snrKnobTellsItsQuantity() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // The caption names the quantity. The accessible name keeps the plain label, which byName
        // and the other tests look up.
        QCOMPARE(control<QLabel>(*window, QStringLiteral("LabelSnr"))->text(),
                 QStringLiteral("Es/N0 (dB)"));
        auto* knob = control<RotaryKnob>(*window, QStringLiteral("KnobSnr"));
        QCOMPARE(knob->accessibleName(), QStringLiteral("Rapport signal sur bruit"));
        // The accessibility description gives the value with one decimal and a decimal comma, and
        // it follows setPosition at once. The value interface reports the same 12.5 as a number.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(knob);
        QCOMPARE(face->text(QAccessible::Description),
                 QStringLiteral("Es/N0 par porteuse : 20,0 dB"));
        knob->setPosition(12.5);
        QCOMPARE(face->text(QAccessible::Description),
                 QStringLiteral("Es/N0 par porteuse : 12,5 dB"));
        QCOMPARE(face->valueInterface()->currentValue().toDouble(), 12.5);
    }

    // "Puissance normalisée" (on by default) reaches the model: with it the
    // carriers' mean power gain is one whatever the echo; without it the
    // echo of 20 µs at 0.5 adds power (it adds nearly in phase, well above
    // the 1 + 0.5² of two paths that would add in power).
    void normalisedPowerReachesTheModel() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        auto* box = byName<QCheckBox>(window, QStringLiteral("Puissance normalisée"));
        QVERIFY(box != nullptr);
        QVERIFY(box->isChecked());
        QVERIFY(window->model().settings().normalise);
        byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->setPosition(20.0);
        byName<RotaryKnob>(window, QStringLiteral("Gain de l'écho"))->setPosition(0.5);
        auto* response = byName<ChannelResponseView>(window, QStringLiteral("Réponse du canal"));
        // Turns each carrier's response from dB back to a power ratio with 10^(dB/10) and averages
        // over the eight carriers; e.g. 3 dB on one carrier counts as about 2.
        const auto meanPowerGain = [response] {
            double sum = 0.0;
            for (int k = 0; k < 8; ++k)
                sum += std::pow(10.0, response->decibels(k) / 10.0);
            return sum / 8.0;
        };
        // One tick runs after each change so the response view is refreshed from the model before
        // it is read.
        runTicks(form, 1);
        // With normalisation the mean must be 1 to within 1e-9.
        QVERIFY(std::abs(meanPowerGain() - 1.0) < 1e-9);
        box->setChecked(false);
        QVERIFY(!window->model().settings().normalise);
        runTicks(form, 1);
        // The threshold 1.25 is 1 + 0.5², the power of two paths adding in power. The measured
        // mean must lie above it.
        QVERIFY(meanPowerGain() > 1.25);
        box->setChecked(true);
        // Ticking the box again must set the model's flag back.
        QVERIFY(window->model().settings().normalise);
    }

    void freezesWhenTheAcquisitionStops() {
        TForm2 form;
        // Here the panel's own timer keeps running, so ticks come from the event loop. The wait
        // allows up to 5 s for the first counted bits.
        form.show();
        receiverAction(form)->trigger();
        ReceiverWindow* window = form.receiverWindow();
        QTRY_VERIFY_WITH_TIMEOUT(counter(window, "Bits reçus") > 0, 5000);
        auto* rocker = control<RockerSwitch>(form, QStringLiteral("iSwitchRocker1"));
        // A click at the rocker's centre stops the acquisition, and the timer must be inactive
        // afterwards.
        QTest::mouseClick(rocker, Qt::LeftButton, {}, rocker->rect().center());
        QVERIFY(!tickTimer(form)->isActive());
        const int frozen = counter(window, "Bits reçus");
        // 400 ms spans several 100 ms tick periods, so an unchanged count shows that no tick
        // reaches the window after the stop.
        QTest::qWait(400);
        QCOMPARE(counter(window, "Bits reçus"), frozen);
    }

    void keepsItsSettingsWhenClosedAndReopened() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        byName<QCheckBox>(window, QStringLiteral("Bruit"))->setChecked(true);
        byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->setPosition(42.0);
        // Closing only hides the window. The object lives on, so its readouts can still be read
        // and its pointer compared after reopening.
        window->close();
        QVERIFY(!window->isVisible());
        const int before = counter(window, "Bits reçus");
        runTicks(form, 3); // a closed window skips the ticks
        QCOMPARE(counter(window, "Bits reçus"), before);
        // The menu must reopen that same object, with the noise box and the 42 µs delay kept.
        receiverAction(form)->trigger();
        QCOMPARE(form.receiverWindow(), window);
        QVERIFY(window->isVisible());
        QVERIFY(byName<QCheckBox>(window, QStringLiteral("Bruit"))->isChecked());
        QCOMPARE(window->model().settings().echoDelayUs, 42);
    }

    void closesWithThePanel() {
        // The panel is held in a unique_ptr so it can be destroyed in the middle of the test. The
        // QPointer clears itself when its object is deleted.
        auto form = std::make_unique<TForm2>();
        QPointer<ReceiverWindow> window = openStill(*form);
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
        // Destroying the panel must also delete the receiver window, which the null QPointer
        // shows.
        form.reset();
        QVERIFY(window.isNull());
    }

    void berCurveButtonAsksForTheSweep() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        // The spy records each emission of berCurveRequested; one click must emit it exactly once.
        QSignalSpy asked(window, &ReceiverWindow::berCurveRequested);
        QTest::mouseClick(byName<QPushButton>(window, QStringLiteral("Courbe TEB…")),
                          Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
    }

    // The coding group: its defaults, and each choice reaching the model;
    // the window names the source it shows.
    void codingControlsReachTheModel() {
        TForm2 form;
        ReceiverWindow* window = openStill(form);
        auto* coding = byName<QCheckBox>(window, QStringLiteral("Codage"));
        auto* rate = byName<QComboBox>(window, QStringLiteral("Rendement"));
        auto* interleaving = byName<QCheckBox>(window, QStringLiteral("Entrelacement"));
        auto* constellation = byName<QComboBox>(window, QStringLiteral("Constellation du lien"));
        auto* source = byName<QLabel>(window, QStringLiteral("Source affichée"));
        // Defaults checked here: coding off, rate 1/2 among five rates, interleaving on, the
        // panel's constellation, the rate box disabled, and the panel named as the shown source.
        QVERIFY(!coding->isChecked());
        QCOMPARE(rate->currentText(), QStringLiteral("1/2"));
        QCOMPARE(rate->count(), 5);
        QVERIFY(interleaving->isChecked());
        QCOMPARE(constellation->currentText(), QStringLiteral("panneau"));
        QVERIFY(!rate->isEnabled());
        QVERIFY(!window->model().settings().ownSource());
        QVERIFY(source->text().contains(QStringLiteral("panneau")));

        coding->setChecked(true);
        // Index 2 of the rate box is 3/4 and index 1 of the constellation box is Gray. Turning
        // coding on enables the rate box, and the source label then mentions coded data.
        rate->setCurrentIndex(2);
        interleaving->setChecked(false);
        constellation->setCurrentIndex(1);
        const cofdm::LinkSettings& settings = window->model().settings();
        QCOMPARE(settings.code, std::optional(cofdm::coding::CodeRate::R3_4));
        QVERIFY(!settings.interleave);
        QCOMPARE(settings.constellation, cofdm::LinkConstellation::Gray);
        QVERIFY(rate->isEnabled());
        QVERIFY(source->text().contains(QStringLiteral("codés")));

        // The link's own source: a frame of 64 symbols decoded, its
        // information bits counted once it is complete.
        runTicks(form, 63);
        // After 63 ticks the first frame is incomplete, so no information bits are counted. The
        // 64th tick completes it: the count becomes one frame's infoBits, and raw bits reach 64 ×
        // 32 = 2048.
        QCOMPARE(counter(window, "Bits d'information"), 0);
        runTicks(form, 1);
        QCOMPARE(counter(window, "Bits d'information"),
                 window->model().codedLink()->codec().infoBits());
        QCOMPARE(counter(window, "Bits reçus"), 64 * 32);

        // With coding off and the panel constellation back, the link is no longer its own source
        // and the information bit count is cleared.
        coding->setChecked(false);
        constellation->setCurrentIndex(0);
        QVERIFY(!window->model().settings().ownSource());
        QCOMPARE(counter(window, "Bits d'information"), 0);
    }

    // The notch lesson: 100 µs, gain 1, zeros, 20 dB, rate 1/2. The raw
    // errors pile on "Porteuse 5" either way; with the interleaver the rate
    // after decoding falls more than tenfold below the raw rate, without it
    // it does not (20 frames; the margins are derived in the core test
    // CodedLink.InterleavedCodeFillsTheNotch, which runs the same link).
    void codingFillsTheNotchOnlyWithTheInterleaver() {
        // The same link runs twice, with and without the interleaver. Each run uses a fresh panel,
        // so its counts start at zero.
        for (bool interleave : {true, false}) {
            TForm2 form;
            ReceiverWindow* window = openStill(form);
            byName<QCheckBox>(window, QStringLiteral("Bruit"))->setChecked(true);
            byName<RotaryKnob>(window, QStringLiteral("Rapport signal sur bruit"))
                ->setPosition(20.0);
            byName<RotaryKnob>(window, QStringLiteral("Retard de l'écho"))->setPosition(100.0);
            byName<RotaryKnob>(window, QStringLiteral("Gain de l'écho"))->setPosition(1.0);
            byName<QCheckBox>(window, QStringLiteral("Codage"))->setChecked(true);
            byName<QCheckBox>(window, QStringLiteral("Entrelacement"))->setChecked(interleave);
            // The run lasts 20 frames of 64 ticks each.
            runTicks(form, 20 * 64);
            // worst holds a zero-based carrier index while the readouts are numbered from 1, hence
            // worst + 1. The expected 4 means "Erreurs porteuse 5" holds the most errors. A tie
            // keeps the lower carrier.
            int worst = 0;
            for (int k = 1; k <= 8; ++k) {
                if (counter(window, named("Erreurs porteuse ", k).toUtf8().constData()) >
                    counter(window, named("Erreurs porteuse ", worst + 1).toUtf8().constData()))
                    worst = k - 1;
            }
            QCOMPARE(worst, 4);
            const double raw =
                byName<ScientificReadout>(window, QStringLiteral("Taux d'erreur binaire"))->value();
            const double decoded =
                byName<ScientificReadout>(window, QStringLiteral("TEB après décodage"))->value();
            // The information bits must equal exactly 20 frames of the codec's infoBits, so every
            // frame was completed and decoded.
            QCOMPARE(counter(window, "Bits d'information"),
                     20 * window->model().codedLink()->codec().infoBits());
            // A tenth of the raw rate separates the two cases: decoded below it with the
            // interleaver, above it without.
            if (interleave)
                QVERIFY2(decoded < raw / 10.0, qPrintable(QString::number(decoded)));
            else
                QVERIFY2(decoded > raw / 10.0, qPrintable(QString::number(decoded)));
        }
    }

    void rateReadsInScientificNotation_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00E+00";
        QTest::newRow("small") << 1.2606e-5 << "1.26E-05";
        QTest::newRow("half") << 0.5 << "5.00E-01";
        QTest::newRow("one") << 1.0 << "1.00E+00";
    }

    void rateReadsInScientificNotation() {
        QFETCH(double, value);
        QFETCH(QString, text);
        // scientificRow is given '.' as the decimal mark. It rounds to three significant digits,
        // e.g. 1.2606e-5 becomes "1.26E-05".
        const segments::Row row = scientificRow(value, QLatin1Char('.'));
        QCOMPARE(row.text, text);
        QCOMPARE(row.cells.size(), 7); // three digits, E, the exponent's sign and two digits
        // The decimal mark is not a cell of its own; it sits before cell 1, just after the first
        // digit. Cell 3 holds the E.
        QCOMPARE(row.cells[3].kind, segments::CellKind::Exponent);
        QCOMPARE(row.decimalMarkBefore, 1);
    }
};

WINDOW_TEST_MAIN(ReceiverWindowTest)
#include "test_receiver_window.moc"
