/*
 * Drives the real window as an operator would, with one random action per act() call. Every choice
 * is drawn from the seeded std::mt19937 through pick, so the same seed replays the same actions.
 * The actions reach controls found by name on the form, through Qt test clicks and keys, a wheel
 * event or direct setters.
 */
#include "panel_exerciser.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "control_lookup.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "tform2.h"

void PanelExerciser::act() {
    ++actions_;
    // Ten equal outcomes weight the actions: knob turns 4 in 10, carrier keys and selector texts 2
    // each, and the source switch and the rocker click 1 each.
    switch (pick(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
        turnKnob();
        break;
    case 4:
        switchSource();
        break;
    case 5:
    case 6:
        pressCarrierKey();
        break;
    case 7:
        clickSwitch();
        break;
    default:
        typeIntoSelector();
    }
}

void PanelExerciser::turnKnob() {
    auto* knob = control<RotaryKnob>(form_, pick(2) == 0 ? QStringLiteral("iKnob1")
                                                         : QStringLiteral("iKnob2"));
    static const Qt::Key kKeys[] = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const QPoint centre = knob->knobCenter().toPoint();
    switch (pick(4)) {
    case 0:
        QTest::keyClick(knob, kKeys[pick(6)]);
        break;
    case 1: {
        // 120 is one notch of a standard mouse wheel, up or down.
        const QPoint delta(0, pick(2) == 0 ? 120 : -120);
        QWheelEvent wheel(centre, knob->mapToGlobal(centre), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(knob, &wheel);
        break;
    }
    case 2: {
        // A short drag from the right of the face over the top, in a few moves.
        const int r = knob->knobRadius() / 2;
        QTest::mousePress(knob, Qt::LeftButton, {}, centre + QPoint(r, 0));
        QTest::mouseMove(knob, centre + QPoint(r, -r));
        QTest::mouseMove(knob, centre + QPoint(0, -r));
        QTest::mouseRelease(knob, Qt::LeftButton, {}, centre + QPoint(0, -r));
        break;
    }
    default: {
        // pick(1001) / 1000 runs from 0 to 1 in steps of 0.001, so both ends of the knob's range
        // can be reached.
        const double span = knob->positionMax() - knob->positionMin();
        knob->setPosition(knob->positionMin() + span * pick(1001) / 1000.0);
    }
    }
}

void PanelExerciser::switchSource() {
    const auto buttons =
        control<RadioGroup>(form_, QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
    // The guard keeps pick from being called with a count of zero.
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons[pick(int(buttons.size()))], Qt::LeftButton);
}

void PanelExerciser::pressCarrierKey() {
    auto* pad = control<PhonePad>(form_, QStringLiteral("iPhonePad1"));
    // Keys 1 to 8 only; the click lands at the centre of that key's rectangle.
    const int key = 1 + pick(8);
    QTest::mouseClick(pad, Qt::LeftButton, {}, pad->buttonRect(key).center());
}

void PanelExerciser::clickSwitch() {
    auto* rocker = control<RockerSwitch>(form_, QStringLiteral("iSwitchRocker1"));
    QTest::mouseClick(rocker, Qt::LeftButton, {}, rocker->rect().center());
}

void PanelExerciser::typeIntoSelector() {
    auto* box =
        control<QComboBox>(form_, QStringLiteral("ComboBox") + QString::number(1 + pick(8)));
    // Binary strings of several lengths, other text, an empty string, a prefixed number, non-ASCII
    // characters and 200 ones, typed into the editable text of one of ComboBox1 to ComboBox8.
    static const QString kTexts[] = {
        QStringLiteral("0101"), QStringLiteral("1111"), QStringLiteral("0000"), QStringLiteral("10"),
        QStringLiteral("abc"), QString(), QStringLiteral("0b1010"), QStringLiteral("porteuse é€ 𝄞"),
        QString(200, u'1')};
    // Half the time an existing item is chosen, and half the time a text is typed.
    if (pick(2) == 0)
        box->setCurrentIndex(pick(box->count()));
    else
        box->setEditText(kTexts[pick(int(std::size(kTexts)))]);
}
