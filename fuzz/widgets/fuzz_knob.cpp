// The knob under arbitrary sequences of keys, wheel turns (any delta, high
// resolution or not), presses, drags and releases anywhere (the centre itself
// included), focus losses and resizes, with any step sizes. Whatever happens,
// the position stays a number within [PositionMin, PositionMax], every change
// is announced with the value the knob then holds, and Home / End land on the
// ends.

#include "fuzz_support.h"
#include "rotary_knob.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// Knob limits, with min no greater than max.
struct Range {
    double min, max;
};

// The window's two knobs, the default, and a finite range drawn from the input.
Range consumeRange(FuzzedDataProvider& input) {
    // {5.0, 5.0} is a range that has no width.
    static constexpr Range kKnown[] = {{600.0, 1000.0}, {20.0, 30.0}, {0.0, 100.0}, {5.0, 5.0}};
    if (input.ConsumeBool())
        return input.PickValueInArray(kKnown);
    const double a = input.ConsumeFloatingPointInRange(-1e12, 1e12);
    const double b = input.ConsumeFloatingPointInRange(-1e12, 1e12);
    // fmin and fmax order the two draws, so min is never above max.
    return {std::fmin(a, b), std::fmax(a, b)};
}

double consumeStep(FuzzedDataProvider& input) {
    // Includes zero and negative steps, or any double that consumeAnyDouble yields.
    return input.ConsumeBool() ? input.PickValueInArray({0.1, 1.0, 10.0, 0.0, -1.0})
                               : consumeAnyDouble(input);
}

QPointF consumePoint(FuzzedDataProvider& input, const RotaryKnob& knob) {
    // One drawn point in eight lands exactly on the knob centre.
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return knob.knobCenter(); // where the drag angle is undefined
    return {input.ConsumeFloatingPointInRange(-300.0, 600.0),
            input.ConsumeFloatingPointInRange(-300.0, 600.0)};
}

void send(RotaryKnob& knob, QEvent&& event) { QCoreApplication::sendEvent(&knob, &event); }

void sendKey(RotaryKnob& knob, FuzzedDataProvider& input) {
    // Step and end keys mixed with keys that are not for stepping, such as Tab, Space, A and
    // Escape.
    static constexpr int kKeys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,
                                    Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_Tab,      Qt::Key_Space, Qt::Key_A,   Qt::Key_Escape};
    const int key = input.PickValueInArray(kKeys);
    const bool press = input.ConsumeBool();
    const bool repeat = input.ConsumeBool();
    send(knob, QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                         QString(), repeat));
    // Only presses are checked, because a release of Home or End need not move the knob.
    if (press && key == Qt::Key_Home)
        FUZZ_CHECK(knob.position() == knob.positionMin());
    if (press && key == Qt::Key_End)
        FUZZ_CHECK(knob.position() == knob.positionMax());
}

void sendWheel(RotaryKnob& knob, FuzzedDataProvider& input) {
    // 120 is one standard wheel notch, and 15 is a high-resolution fraction of one. 0 and 1 are
    // edge cases.
    const int notchable[] = {120, -120, 15, -15, 240, 1, 0};
    const int dy = input.ConsumeBool() ? input.PickValueInArray(notchable) : consumeAnyInt(input);
    // Half the time the turn also has a horizontal component.
    const int dx = input.ConsumeBool() ? 0 : consumeAnyInt(input);
    const QPointF at = consumePoint(input, knob);
    // The pixel delta is empty, and the final drawn bool sets the inverted flag.
    send(knob, QWheelEvent(at, at, QPoint(), QPoint(dx, dy), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, input.ConsumeBool()));
}

void sendMouse(RotaryKnob& knob, FuzzedDataProvider& input) {
    // MouseMove appears twice, so moves come up twice as often as presses or releases.
    static constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                              QEvent::MouseMove, QEvent::MouseButtonRelease};
    const QEvent::Type type = input.PickValueInArray(kTypes);
    const Qt::MouseButton button = input.PickValueInArray({Qt::LeftButton, Qt::RightButton});
    const QPointF at = consumePoint(input, knob);
    // A move changes no button but still reports the drawn button as held, which acts as a drag.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    send(knob, QMouseEvent(type, at, at, changed, button, Qt::NoModifier));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    RotaryKnob knob;
    const Range range = consumeRange(input);
    knob.setPositionMax(range.max);
    knob.setPositionMin(range.min);
    // The start position lies within the drawn range.
    knob.setPosition(input.ConsumeFloatingPointInRange(range.min, range.max));
    knob.setKeyArrowStepSize(consumeStep(input));
    knob.setKeyPageStepSize(consumeStep(input));
    knob.setMouseWheelStepSize(consumeStep(input));
    // The radius can be negative or zero.
    knob.setKnobRadius(input.ConsumeIntegralInRange(-10, 200));
    knob.resize(input.ConsumeIntegralInRange(0, 400), input.ConsumeIntegralInRange(0, 400));

    // Starts at the initial position, so the check below still holds when no change is ever
    // signalled.
    double announced = knob.position();
    QObject::connect(&knob, &RotaryKnob::positionChanged, [&](double p) {
        // Each announcement must carry the value the knob holds at the moment it is emitted.
        FUZZ_CHECK(p == knob.position());
        announced = p;
    });

    while (input.remaining_bytes() > 0) {
        // Keys get 3 in 10 of the choices, wheel turns and mouse events 2 each, and focus loss,
        // resize and paint 1 each.
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
        case 1:
        case 2:
            sendKey(knob, input);
            break;
        case 3:
        case 4:
            sendWheel(knob, input);
            break;
        case 5:
            send(knob, QFocusEvent(QEvent::FocusOut));
            break;
        case 6:
            knob.resize(input.ConsumeIntegralInRange(0, 400), input.ConsumeIntegralInRange(0, 400));
            break;
        case 7:
            paintOnce(knob);
            break;
        default:
            sendMouse(knob, input);
        }
        const double p = knob.position();
        FUZZ_CHECK(!std::isnan(p));
        FUZZ_CHECK(knob.positionMin() <= p && p <= knob.positionMax());
        // Any position change must have been signalled by the time the event returns.
        FUZZ_CHECK(announced == p);
        // The angle must stay on the arc from kArcStartDegrees - kArcSpanDegrees to
        // kArcStartDegrees, with 1e-9 of slack for rounding.
        const double angle = knob.angleForPosition(p);
        FUZZ_CHECK(angle >= RotaryKnob::kArcStartDegrees - RotaryKnob::kArcSpanDegrees - 1e-9 &&
                   angle <= RotaryKnob::kArcStartDegrees + 1e-9);
        FUZZ_CHECK(!knob.accessibleText().isEmpty());
    }
    return 0;
}
