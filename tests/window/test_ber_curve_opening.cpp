// "Courbe TEB…" of "Canal et récepteur" opens "Courbe TEB" (one window,
// raised again by a later click), whose sweeps take that window's channel
// and the panel's Ts and Tg.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ber_curve_window.h"
#include "receiver_window.h"
#include "rotary_knob.h"
#include "window_access.h"
#include "window_test_main.h"

using namespace window_access;

class TestBerCurveOpening : public QObject {
    Q_OBJECT

private slots:
    void buttonOpensTheCurveWithTheChannelAndTheKnobs() {
        TForm2 form;
        form.show();
        tickTimer(form)->stop();
        form.openReceiverWindow();
        ReceiverWindow* receiver = form.receiverWindow();
        byName<RotaryKnob>(receiver, QStringLiteral("Retard de l'écho"))->setPosition(20);
        byName<RotaryKnob>(receiver, QStringLiteral("Gain de l'écho"))->setPosition(0.4);
        byName<QRadioButton>(receiver, QStringLiteral("préfixe cyclique"))->setChecked(true);
        byName<QSpinBox>(receiver, QStringLiteral("Graine"))->setValue(5);
        control<RotaryKnob>(form, QStringLiteral("iKnob1"))->setPosition(700);
        control<RotaryKnob>(form, QStringLiteral("iKnob2"))->setPosition(22);

        auto* button = receiver->findChild<QPushButton*>(QStringLiteral("ButtonCourbeTeb"));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        BerCurveWindow* curve = form.berCurveWindow();
        QVERIFY(curve != nullptr);
        QVERIFY(curve->isVisible());
        QCOMPARE(curve->windowTitle(), QStringLiteral("Courbe TEB"));
        cofdm::BerSweepSettings s = curve->sweepSettings();
        QCOMPARE(s.link.echoDelayUs, 20);
        QCOMPARE(s.link.echoGain, 0.4);
        QVERIFY(s.link.guardFill == cofdm::GuardFill::CyclicPrefix);
        QCOMPARE(s.link.seed, std::uint64_t{5});
        QCOMPARE(s.tsUs, 700.0);
        QCOMPARE(s.tgUs, 22.0);

        // A later click takes the channel as it is then, in the same window.
        byName<RotaryKnob>(receiver, QStringLiteral("Retard de l'écho"))->setPosition(3);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.berCurveWindow(), curve);
        QCOMPARE(curve->sweepSettings().link.echoDelayUs, 3);
    }
};

WINDOW_TEST_MAIN(TestBerCurveOpening)
#include "test_ber_curve_opening.moc"
