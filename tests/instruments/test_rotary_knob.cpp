// Rotary knob: incremental drag by swept angle, keys, wheel, the indicator's
// colour and place, focus, and what assistive technology reads.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>
#include <limits>
#include <memory>

#include "rotary_knob.h"

namespace {

// Set through the property names, as the window's layout table does.
std::unique_ptr<RotaryKnob> makeKnob(QSize size, double min, double max, double position,
                                     int radius) {
    // Each value goes in through setProperty by name, as the layout table does. The range is set
    // before Position, so the start value is checked against this range and not the default one.
    auto knob = std::make_unique<RotaryKnob>();
    knob->resize(size);
    knob->setProperty("PositionMin", min);
    knob->setProperty("PositionMax", max);
    knob->setProperty("Position", position);
    // Arrow keys step by 0.1, Page keys by 1.0 and one wheel notch by 1.0; every key and wheel
    // expectation below is built on these three sizes.
    knob->setProperty("KeyArrowStepSize", 0.1);
    knob->setProperty("KeyPageStepSize", 1.0);
    knob->setProperty("MouseWheelStepSize", 1.0);
    knob->setProperty("KnobRadius", radius);
    return knob;
}

// The range 600 to 1000 spread over a 270° arc gives 400/270 ≈ 1.48 per degree, and the knob
// radius is 22.
std::unique_ptr<RotaryKnob> symbolPeriodKnob() {
    return makeKnob({149, 134}, 600, 1000, 896, 22);
}
// The range is 20 to 30 and the start is 28, so a 0.1 arrow step or a 1.0 page step is easy to
// read off, and page steps can reach both ends.
std::unique_ptr<RotaryKnob> guardPeriodKnob() {
    return makeKnob({130, 137}, 20, 30, 28, 25);
}

// A point at `degrees` (counter-clockwise from 3 o'clock) and `radius` around the knob.
QPointF around(const RotaryKnob& knob, double degrees, double radius) {
    // Screen y grows downwards, so the sine is negated. 90° lands straight above the centre and
    // -90° straight below it.
    const double a = qDegreesToRadians(degrees);
    return knob.knobCenter() + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// Sub-pixel mouse events, so that angles are exact.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The event is sent, not posted, so the knob has handled it by the time sendMouse returns and
    // the test can read the position at once.
    QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
void press(QWidget& w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
    // A press both triggers and holds the button, a move holds the left button with none
    // triggering, and a release triggers it with none held, as a real click would arrive.
    sendMouse(w, QEvent::MouseButtonPress, p, b, b);
}
void moveTo(QWidget& w, QPointF p) {
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}
void release(QWidget& w, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// Turns the pointer from one angle to another in small steps, at a distance.
void sweep(RotaryKnob& knob, double fromDegrees, double toDegrees, double radius = 60.0) {
    // The loop starts at i = 1, so the first move is already a twelfth of the way. Each drag thus
    // yields 12 moves, and no single step gets near 180°, which keeps each step's direction
    // unambiguous.
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
        moveTo(knob, around(knob, fromDegrees + (toDegrees - fromDegrees) * i / steps, radius));
}

void sendWheel(QWidget& widget, int angleDelta) {
    // The event sits at the widget's centre and carries only a vertical angleDelta; 120 is one
    // standard notch.
    const QPointF pos(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent event(pos, widget.mapToGlobal(pos), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// Anti-aliased edge pixels match neither exact colour and are counted in neither field.
struct IndicatorPixels {
    int red = 0;
    int aqua = 0;
    QPointF redCentre;
};

IndicatorPixels indicatorPixels(RotaryKnob& knob) {
    const QImage image = knob.grab().toImage();
    IndicatorPixels found;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(255, 0, 0)) {
                ++found.red;
                // Adding 0.5 takes the pixel's centre rather than its top-left corner.
                sum += QPointF(x + 0.5, y + 0.5);
            } else if (c == QColor(0, 255, 255)) {
                ++found.aqua;
            }
        }
    // With no red pixels, redCentre stays at (0,0) and no division by zero happens.
    if (found.red > 0) found.redCentre = sum / found.red;
    return found;
}

// Ink-coloured pixels along the top edge, where only the focus frame draws.
int focusFramePixels(QWidget& widget) {
    // Only row 0 is scanned, and only pixels exactly in the palette's WindowText colour count.
    const QImage image = widget.grab().toImage();
    const QColor ink = widget.palette().color(QPalette::WindowText);
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, 0) == ink ? 1 : 0;
    return count;
}

// Drag results come from floating arithmetic and are compared within this tolerance; exact
// QCOMPARE is used only where a clamp yields an exact bound.
constexpr double kTolerance = 1e-9;

} // namespace

class TestRotaryKnob : public QObject {
    Q_OBJECT

private slots:
    // The instruments' accessibility is installed once, before any test queries an accessible
    // interface.
    void initTestCase() { installInstrumentAccessibility(); }

    void dragByAQuarterOfTheArcThenClampThenTurnBack() {
        auto knob = symbolPeriodKnob();
        QSignalSpy changes(knob.get(), &RotaryKnob::positionChanged);
        // Radius 10 lies inside the knob radius of 22, so this press starts a drag. The later
        // moves run at radius 60, because only the swept angle turns the knob, not the pointer's
        // distance.
        press(*knob, around(*knob, 90.0, 10.0));
        sweep(*knob, 90.0, 22.5); // 67.5° clockwise, a quarter of 270°
        // 67.5° × 400/270 = 100, so 896 becomes 996.
        QVERIFY(std::abs(knob->position() - 996.0) < kTolerance);
        // Each of the 12 moves emits one signal, and the last one carries the final position as
        // its argument.
        QCOMPARE(changes.count(), 12);
        QCOMPARE(changes.last().at(0).toDouble(), knob->position());

        sweep(*knob, 22.5, -22.5); // 45° more would be 1062.7: held at the end
        QCOMPARE(knob->position(), 1000.0);

        sweep(*knob, -22.5, -9.0); // back 13.5°: off the end at once, by 20
        // 13.5° × 400/270 = 20, counted from the clamped 1000 and not from the unclamped 1062.7.
        QVERIFY(std::abs(knob->position() - 980.0) < kTolerance);
        // The release ends the drag, so the later move far round the dial has no effect.
        release(*knob, around(*knob, -9.0, 60.0));

        moveTo(*knob, around(*knob, 90.0, 60.0)); // no drag any more
        QVERIFY(std::abs(knob->position() - 980.0) < kTolerance);
    }

    void dragAcrossTheAngleSeams_data() {
        QTest::addColumn<double>("fromDegrees");
        QTest::addColumn<double>("toDegrees");
        QTest::addColumn<double>("expected");
        // 400 units over 270° of arc.
        const double perDegree = 400.0 / 270.0;
        // The pointer crosses ±180°, where atan2 jumps. A 10° anticlockwise turn must read as -10°
        // and not +350°, giving 896 − 14.8 ≈ 881.2.
        QTest::newRow("left, downwards (anticlockwise)") << 175.0 << -175.0 << 896 - 10 * perDegree;
        QTest::newRow("left, upwards (clockwise)") << -175.0 << 175.0 << 896 + 10 * perDegree;
        // The scale leaves out the bottom, yet a pointer crossing -90° still turns the knob. 20°
        // clockwise adds 29.6, giving ≈ 925.6.
        QTest::newRow("bottom gap, right to left (clockwise)")
            << -80.0 << -100.0 << 896 + 20 * perDegree;
        QTest::newRow("bottom gap, left to right (anticlockwise)")
            << -100.0 << -80.0 << 896 - 20 * perDegree;
    }
    void dragAcrossTheAngleSeams() {
        QFETCH(double, fromDegrees);
        QFETCH(double, toDegrees);
        QFETCH(double, expected);
        auto knob = symbolPeriodKnob();
        // The press sits at the row's start angle, inside the knob.
        press(*knob, around(*knob, fromDegrees, 10.0));
        moveTo(*knob, around(*knob, fromDegrees, 50.0)); // further out, same angle: no turn
        QCOMPARE(knob->position(), 896.0);
        moveTo(*knob, around(*knob, toDegrees, 50.0)); // one jump across the seam
        // On failure, the message prints the reached position to six places.
        QVERIFY2(std::abs(knob->position() - expected) < kTolerance,
                 qPrintable(QString::number(knob->position(), 'f', 6)));
    }

    void pressesThatDoNotStartADrag_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("button");
        // The knob radius is 22, so 22.5 is just outside the knob and 30 lies on the scale around
        // it. The right button never starts a drag, even inside the knob.
        QTest::newRow("left, just outside the knob") << 22.5 << int(Qt::LeftButton);
        QTest::newRow("left, on the scale") << 30.0 << int(Qt::LeftButton);
        QTest::newRow("right, inside the knob") << 10.0 << int(Qt::RightButton);
    }
    void pressesThatDoNotStartADrag() {
        QFETCH(double, radius);
        QFETCH(int, button);
        auto knob = symbolPeriodKnob();
        QSignalSpy changes(knob.get(), &RotaryKnob::positionChanged);
        const auto b = static_cast<Qt::MouseButton>(button);
        press(*knob, around(*knob, 90.0, radius), b);
        QVERIFY(!knob->isHeld());
        // The move keeps the same button held, so a knob that had wrongly started a drag would be
        // turned from 90° to 0°.
        sendMouse(*knob, QEvent::MouseMove, around(*knob, 0.0, radius), Qt::NoButton, b);
        release(*knob, around(*knob, 0.0, radius), b);
        QCOMPARE(knob->position(), 896.0);
        QCOMPARE(changes.count(), 0);
    }

    void keys_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("expected");
        // Right and Up raise the value by the 0.1 arrow step; Left and Down lower it by the same
        // step.
        QTest::newRow("right") << 28.0 << int(Qt::Key_Right) << 28.1;
        QTest::newRow("up") << 28.0 << int(Qt::Key_Up) << 28.1;
        QTest::newRow("left") << 28.0 << int(Qt::Key_Left) << 27.9;
        QTest::newRow("down") << 28.0 << int(Qt::Key_Down) << 27.9;
        // 29.5 + 1.0 = 30.5, which clamps to the maximum of 30.
        QTest::newRow("page up, clamped") << 29.5 << int(Qt::Key_PageUp) << 30.0;
        QTest::newRow("page up") << 28.0 << int(Qt::Key_PageUp) << 29.0;
        QTest::newRow("page down") << 28.0 << int(Qt::Key_PageDown) << 27.0;
        // 20.4 − 1.0 = 19.4, which clamps to the minimum of 20.
        QTest::newRow("page down, clamped") << 20.4 << int(Qt::Key_PageDown) << 20.0;
        QTest::newRow("left at the minimum") << 20.0 << int(Qt::Key_Left) << 20.0;
        QTest::newRow("up at the maximum") << 30.0 << int(Qt::Key_Up) << 30.0;
        // Home and End jump straight to the range ends, whatever the start.
        QTest::newRow("home") << 28.0 << int(Qt::Key_Home) << 20.0;
        QTest::newRow("end") << 28.0 << int(Qt::Key_End) << 30.0;
        QTest::newRow("another key") << 28.0 << int(Qt::Key_A) << 28.0;
    }
    void keys() {
        QFETCH(double, start);
        QFETCH(int, key);
        QFETCH(double, expected);
        auto knob = guardPeriodKnob();
        knob->setPosition(start);
        // keyClick sends both press and release, so the held state a key press sets must be
        // cleared again afterwards.
        QTest::keyClick(knob.get(), static_cast<Qt::Key>(key));
        QVERIFY2(std::abs(knob->position() - expected) < kTolerance,
                 qPrintable(QString::number(knob->position(), 'f', 6)));
        QVERIFY(!knob->isHeld());
    }

    void wheel_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<double>("expected");
        // One 120 notch is one MouseWheelStepSize of 1.0; a positive delta raises the position.
        QTest::newRow("one notch away") << 896.0 << QList<int>{120} << 897.0;
        QTest::newRow("one notch towards") << 896.0 << QList<int>{-120} << 895.0;
        QTest::newRow("two notches in one event") << 896.0 << QList<int>{240} << 898.0;
        // Half a notch does not move the knob alone. The remainder is kept, so a second 60
        // completes the notch.
        QTest::newRow("half a notch") << 896.0 << QList<int>{60} << 896.0;
        QTest::newRow("two halves") << 896.0 << QList<int>{60, 60} << 897.0;
        QTest::newRow("two halves towards") << 896.0 << QList<int>{-60, -60} << 895.0;
        // 60 then −60 leaves no remainder, and the last 60 leaves only half a notch, so the
        // position stays at 896.
        QTest::newRow("halves that cancel") << 896.0 << QList<int>{60, -60, 60} << 896.0;
        // 999.5 + 2 clamps to 1000.
        QTest::newRow("clamped at the maximum") << 999.5 << QList<int>{120, 120} << 1000.0;
        QTest::newRow("clamped at the minimum") << 600.5 << QList<int>{-120, -120} << 600.0;
        // A kept fraction plus a delta at the int limits must not wrap around.
        QTest::newRow("fraction then the lowest delta")
            << 896.0 << QList<int>{-15, std::numeric_limits<int>::min()} << 600.0;
        // 15 + 2147483647 exceeds the int range. The many notches that delta stands for only clamp
        // the position to 1000.
        QTest::newRow("fraction then the highest delta")
            << 896.0 << QList<int>{15, std::numeric_limits<int>::max()} << 1000.0;
    }
    void wheel() {
        QFETCH(double, start);
        QFETCH(QList<int>, deltas);
        QFETCH(double, expected);
        // A fresh knob per row means no wheel remainder carries over from another row.
        auto knob = symbolPeriodKnob();
        knob->setPosition(start);
        for (int delta : deltas)
            sendWheel(*knob, delta);
        QCOMPARE(knob->position(), expected);
    }

    void indicatorIsRedAndTurnsAquaWhileHeld() {
        auto knob = symbolPeriodKnob();
        IndicatorPixels idle = indicatorPixels(*knob);
        QVERIFY(idle.red > 0);
        QCOMPARE(idle.aqua, 0);

        const QPointF inside = around(*knob, 90.0, 10.0);
        // A press without any move already holds the knob and turns the indicator aqua.
        press(*knob, inside);
        const IndicatorPixels dragging = indicatorPixels(*knob);
        QVERIFY(dragging.aqua > 0);
        QCOMPARE(dragging.red, 0);
        release(*knob, inside);
        QVERIFY(indicatorPixels(*knob).red > 0);

        // Only the press is sent, so the knob counts as held while the key is down, just as during
        // a drag.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(knob.get(), &down);
        const IndicatorPixels keyHeld = indicatorPixels(*knob);
        QVERIFY(keyHeld.aqua > 0);
        QCOMPARE(keyHeld.red, 0);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(knob.get(), &up);
        idle = indicatorPixels(*knob);
        QVERIFY(idle.red > 0);
        QCOMPARE(idle.aqua, 0);
    }

    void indicatorSitsAtTheAngleOfThePosition_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("degrees");
        // The minimum sits at 225° and the maximum at −45°, so the scale runs 270° clockwise with
        // its middle at 90°.
        QTest::newRow("minimum, lower left") << 600.0 << 225.0;
        QTest::newRow("middle, top") << 800.0 << 90.0;
        // 896 is 296/400 = 0.74 of the range, so the angle is 225 − 0.74 × 270 = 25.2°.
        QTest::newRow("896") << 896.0 << 25.2;
        QTest::newRow("maximum, lower right") << 1000.0 << -45.0;
    }
    void indicatorSitsAtTheAngleOfThePosition() {
        QFETCH(double, position);
        QFETCH(double, degrees);
        auto knob = symbolPeriodKnob();
        knob->setPosition(position);
        const QPointF offset = indicatorPixels(*knob).redCentre - knob->knobCenter();
        // Negating y undoes the downward screen axis, as in around, so the angle is
        // counter-clockwise from 3 o'clock.
        const double seen = qRadiansToDegrees(std::atan2(-offset.y(), offset.x()));
        // std::remainder wraps the difference into −180..180, so 315° seen against −45° counts as
        // no error.
        const double error = std::remainder(seen - degrees, 360.0);
        QVERIFY2(std::abs(error) < 3.0, qPrintable(QString::number(seen)));
        const double distance = std::hypot(offset.x(), offset.y());
        // The red centre must lie between 0.4 and 1.0 times the knob radius of 22 from the centre.
        QVERIFY(distance > 22 * 0.4 && distance < 22);
    }

    void takesFocusOnClickAndTabAndShowsIt() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Both knobs keep default properties; the layout parents them to the window, which deletes
        // them.
        auto* first = new RotaryKnob;
        auto* second = new RotaryKnob;
        first->setFixedSize(130, 137);
        second->setFixedSize(130, 137);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // Focus and the drawn frame need a shown, active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(focusFramePixels(*second), 0);
        // The click lands on the knob's centre, inside the knob.
        QTest::mouseClick(second, Qt::LeftButton, {}, second->knobCenter().toPoint());
        QVERIFY(second->hasFocus());
        QVERIFY(focusFramePixels(*second) > second->width() / 4); // a dotted frame
        // The tab chain follows creation order, so Tab from the second knob wraps round to the
        // first.
        QTest::keyClick(second, Qt::Key_Tab);
        QVERIFY(first->hasFocus());
        QCOMPARE(focusFramePixels(*second), 0);
    }

    void accessibleDescriptionAndValue() {
        auto knob = symbolPeriodKnob();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(knob.get());
        QVERIFY(face);
        QVERIFY(face->valueInterface());

        // The description is read in the default locale, so the locale is set before reading it;
        // it shows one decimal.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("896.0"));
        QCOMPARE(face->valueInterface()->currentValue().toDouble(), 896.0);
        // The text rounds 612.34 to 612.3, while the value interface keeps the exact double.
        knob->setPosition(612.34);
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("612.3"));
        QCOMPARE(face->valueInterface()->currentValue().toDouble(), 612.34);

        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        knob->setPosition(1000);
        // The French form uses a decimal comma and no group separator.
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("1000,0"));
        // The C locale is restored so that no later test inherits the French default.
        QLocale::setDefault(QLocale::c());
    }

    void scaleLabels_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // With 0 decimals, labels round to whole numbers: 22.5 becomes 23.
        QTest::newRow("whole by default") << 0 << 22.5 << "23";
        QTest::newRow("whole at 1000") << 0 << 1000.0 << "1000";
        QTest::newRow("quarter") << 2 << 0.25 << "0.25";
        // Trailing zeros are dropped: 0.50 shows as 0.5 and 1.00 as 1.
        QTest::newRow("half, zero dropped") << 2 << 0.5 << "0.5";
        QTest::newRow("one") << 2 << 1.0 << "1";
        QTest::newRow("ten") << 2 << 10.0 << "10";
        QTest::newRow("zero") << 2 << 0.0 << "0";
        // −0.001 rounds to zero and shows no minus sign.
        QTest::newRow("tiny negative") << 2 << -0.001 << "0";
    }

    void scaleLabels() {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, label);
        RotaryKnob knob;
        knob.setLabelDecimals(decimals);
        QCOMPARE(knob.scaleLabel(value), label);
    }

    void scaleLabelsUseTheKnobsDecimalSign() {
        RotaryKnob knob;
        knob.setLabelDecimals(2);
        // The label follows the knob's own locale set here, not the default one.
        knob.setLocale(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(knob.scaleLabel(0.25), QStringLiteral("0,25"));
        QCOMPARE(knob.scaleLabel(0.5), QStringLiteral("0,5"));
        QCOMPARE(knob.scaleLabel(1.0), QStringLiteral("1"));
        QCOMPARE(knob.scaleLabel(-0.001), QStringLiteral("0"));
    }

    void valueTextCarriesTheUnitInTheKnobsLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        const QLocale french(QLocale::French, QLocale::France);
        // The number shows valueDecimals places, then a space and the unit; with no unit, no
        // trailing space is left.
        QTest::newRow("default") << french << 896.0 << "µs" << 1 << "896,0 µs";
        QTest::newRow("exact, one decimal") << french << 612.34 << "µs" << 1 << "612,3 µs";
        QTest::newRow("no group separator") << french << 1000.0 << "µs" << 1 << "1000,0 µs";
        QTest::newRow("no unit") << french << 700.0 << "" << 1 << "700,0";
        QTest::newRow("english") << QLocale(QLocale::English) << 699.5 << "µs" << 1 << "699.5 µs";
        QTest::newRow("hundredths") << french << 0.05 << "" << 2 << "0,05";
    }
    void valueTextCarriesTheUnitInTheKnobsLocale() {
        QFETCH(QLocale, locale);
        QFETCH(double, position);
        QFETCH(QString, unit);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        // The range 0 to 1000 holds every row's position, from 0.05 up to 1000.
        auto knob = makeKnob({149, 134}, 0, 1000, 0, 22);
        knob->setLocale(locale);
        // These two properties are set by their lower-case names.
        knob->setProperty("unit", unit);
        knob->setProperty("valueDecimals", decimals);
        knob->setPosition(position);
        QCOMPARE(knob->valueText(), expected);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(knob.get());
        // Assistive technology reads exactly the value text.
        QCOMPARE(face->text(QAccessible::Description), expected);
    }

    void showsTheValueOnHoverAndWhileTurned() {
        auto knob = symbolPeriodKnob();
        knob->setLocale(QLocale(QLocale::French, QLocale::France));
        knob->setUnit(QStringLiteral("µs"));
        // The reference image is taken before any hover.
        const QImage atRest = knob->grab().toImage();
        QVERIFY(!knob->showsValue());

        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), knob->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(knob.get(), &enter);
        QVERIFY(knob->showsValue());
        const QImage hovered = knob->grab().toImage();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(knob.get(), &leave);
        QVERIFY(!knob->showsValue());
        // After the Leave event, the image is pixel-identical to the one before the hover.
        QCOMPARE(knob->grab().toImage(), atRest);

        // Only the bottom strip, between the end labels, changes.
        const QRect strip(0, knob->height() - 20, knob->width(), 20);
        // Every pixel that differs must lie in the bottom 20 rows, and more than 100 of them must
        // differ, so the value text really is drawn.
        int inStrip = 0;
        for (int y = 0; y < atRest.height(); ++y)
            for (int x = 0; x < atRest.width(); ++x) {
                if (atRest.pixel(x, y) == hovered.pixel(x, y)) continue;
                QVERIFY2(strip.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++inStrip;
            }
        QVERIFY(inStrip > 100);

        // Turned by a key: shown while held and for a moment after.
        QTest::keyPress(knob.get(), Qt::Key_PageUp);
        // A held key shows the value while it is down.
        QVERIFY(knob->showsValue());
        QTest::keyRelease(knob.get(), Qt::Key_PageUp);
        QVERIFY(knob->showsValue());
        // The page step takes 896 to 897, shown in French with the unit.
        QCOMPARE(knob->valueText(), QStringLiteral("897,0 µs"));
        // The value hides again on its own, after a delay that must end within 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!knob->showsValue(), 10000);

        // Set by the program: not shown.
        knob->setPosition(700);
        // A program-set position does not show the value.
        QVERIFY(!knob->showsValue());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class lives in
// this .cpp file.
QTEST_MAIN(TestRotaryKnob)
#include "test_rotary_knob.moc"
