// Phone keypad: the cell grid, one keyClick per click with the button's own
// code and character, hidden and elsewhere-released buttons, the sunken look,
// the keyboard (Tab, arrows, Space and Enter), and the visible buttons as
// accessible items.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "phone_pad.h"

namespace {

// The panel's keypad: 90 x 121, with "0", "9", "*" and "#" hidden.
void hideTheUnusedKeys(PhonePad& pad) {
    // Leaves keys 1 to 8 visible, which the keyboard and accessibility tests count on.
    for (int key : {0, 9, PhonePad::kStar, PhonePad::kPound})
        pad.setButtonVisible(key, false);
}

// Walks cells, not key codes: keyInCell gives the key shown in each cell, so the list runs three
// to a row, 1 2 3, 4 5 6, 7 8 9, then *, 0 and #.
QList<QRect> cellsInOrder(const PhonePad& pad) {
    QList<QRect> cells;
    for (int cell = 0; cell < PhonePad::kKeyCount; ++cell)
        cells << pad.buttonRect(PhonePad::keyInCell(cell));
    return cells;
}

// Left edge minus right edge of the previous button, in pixels of background.
int gapBetween(const QRect& before, const QRect& after, Qt::Orientation along) {
    // QRect right() and bottom() are the last pixels inside, hence the - 1: a button ending at x
    // 27 and the next starting at x 31 leave a gap of 3.
    return along == Qt::Horizontal ? after.left() - before.right() - 1
                                   : after.top() - before.bottom() - 1;
}

// Clicks at the centre of the button's rect, so the tests rely on buttonRect matching where the
// pad hit-tests presses.
void click(PhonePad& pad, int keyCode) {
    QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.buttonRect(keyCode).center());
}

// The panel's keypad between two line edits in a shown window, for the
// keyboard tests (each waits for the window to be active).
struct KeypadInWindow {
    // Declared first, so it exists before the children; the pointers start parentless, and
    // addWidget in the constructor makes the window their owner, so they are deleted with it.
    QWidget window;
    QLineEdit* before = new QLineEdit;
    PhonePad* pad = new PhonePad;
    QLineEdit* after = new QLineEdit;

    KeypadInWindow() {
        auto* layout = new QVBoxLayout(&window);
        // A fixed size keeps the layout from stretching the pad away from the 90 x 121 geometry
        // the other tests assume.
        pad->setFixedSize(90, 121);
        hideTheUnusedKeys(*pad);
        layout->addWidget(before);
        layout->addWidget(pad);
        layout->addWidget(after);
        window.show();
        // Activation may arrive later, so each keyboard test still waits with
        // qWaitForWindowActive.
        window.activateWindow();
    }
};

} // namespace

class TestPhonePad : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot, so all accessibility queries below go through the installed
    // interfaces.
    void initTestCase() { installInstrumentAccessibility(); }

    void cellsOfThePanelKeypad() {
        PhonePad pad;
        pad.resize(90, 121);
        // The default margin and spacing, which at 90 x 121 give 27 x 28 buttons and 3-pixel gaps
        // both across and down.
        QCOMPARE(pad.property("OuterMargin").toDouble(), 0.05);
        QCOMPARE(pad.property("ButtonSpacing").toDouble(), 0.1);
        const QList<QRect> cells = cellsInOrder(pad);
        QCOMPARE(PhonePad::keyInCell(0), 1);
        QCOMPARE(PhonePad::keyInCell(9), PhonePad::kStar);
        QCOMPARE(PhonePad::keyInCell(10), 0);
        QCOMPARE(PhonePad::keyInCell(11), PhonePad::kPound);
        for (int cell = 0; cell < cells.size(); ++cell) {
            QCOMPARE(cells[cell].size(), QSize(27, 28));
            QVERIFY(pad.rect().contains(cells[cell]));
            // Columns after the first are compared with their left neighbour, rows after the first
            // with the cell three places back, directly above.
            if (cell % 3 > 0) QCOMPARE(gapBetween(cells[cell - 1], cells[cell], Qt::Horizontal), 3);
            if (cell >= 3) QCOMPARE(gapBetween(cells[cell - 3], cells[cell], Qt::Vertical), 3);
        }
        // The spare width 90 - 87 = 3 splits as 1 pixel on the left and 2 on the right.
        QCOMPARE(cells.first().topLeft(), QPoint(1, 0)); // centred: 87 of 90 wide, 121 high
    }

    // No sizes are fixed for these rows: each only has to keep equal cells, one gap used both
    // across and down, every cell inside the widget, and centring within a pixel.
    void cellsAtOtherSizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("spacing");
        QTest::newRow("doubled") << QSize(180, 242) << 0.05 << 0.1;
        QTest::newRow("wide") << QSize(300, 121) << 0.05 << 0.1;
        QTest::newRow("small") << QSize(40, 50) << 0.05 << 0.1;
        // With margin and spacing at zero the gap may be 0, hence gap >= 0 below.
        QTest::newRow("no spacing") << QSize(90, 121) << 0.0 << 0.0;
        QTest::newRow("wide margins") << QSize(120, 160) << 0.3 << 0.2;
    }
    void cellsAtOtherSizes() {
        QFETCH(QSize, size);
        QFETCH(double, margin);
        QFETCH(double, spacing);
        PhonePad pad;
        pad.resize(size);
        pad.setOuterMargin(margin);
        pad.setButtonSpacing(spacing);
        const QList<QRect> cells = cellsInOrder(pad);
        const int gap = gapBetween(cells[0], cells[1], Qt::Horizontal);
        QVERIFY(gap >= 0);
        for (int cell = 0; cell < cells.size(); ++cell) {
            QCOMPARE(cells[cell].size(), cells[0].size());
            QVERIFY(!cells[cell].isEmpty());
            QVERIFY(pad.rect().contains(cells[cell]));
            if (cell % 3 > 0)
                QCOMPARE(gapBetween(cells[cell - 1], cells[cell], Qt::Horizontal), gap);
            if (cell >= 3) QCOMPARE(gapBetween(cells[cell - 3], cells[cell], Qt::Vertical), gap);
        }
        // Centred: the spare pixels differ by at most one between the two sides.
        QVERIFY(std::abs(cells[0].left() - (size.width() - 1 - cells[2].right())) <= 1);
        // cells[2] is the top right cell and cells[9] the bottom left, giving the far right and
        // bottom edges.
        QVERIFY(std::abs(cells[0].top() - (size.height() - 1 - cells[9].bottom())) <= 1);
    }

    void eachButtonClicksWithItsOwnCodeAndCharacter_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QChar>("character");
        for (int digit = 0; digit <= 9; ++digit)
            QTest::addRow("%d", digit) << digit << QChar('0' + digit);
        QTest::newRow("star") << 10 << QChar('*');
        QTest::newRow("pound") << 11 << QChar('#');
    }
    void eachButtonClicksWithItsOwnCodeAndCharacter() {
        QFETCH(int, keyCode);
        QFETCH(QChar, character);
        PhonePad pad;
        pad.resize(90, 121);
        for (int key = 0; key < PhonePad::kKeyCount; ++key)
            pad.setButtonCaption(key, QStringLiteral("x")); // captions do not matter
        QSignalSpy clicks(&pad, &PhonePad::keyClick);
        click(pad, keyCode);
        QCOMPARE(clicks.count(), 1);
        // keyClick carries the key code first and its character second.
        QCOMPARE(clicks.first().at(0).toInt(), keyCode);
        QCOMPARE(clicks.first().at(1).value<QChar>(), character);
    }

    void hiddenButtonsNeitherClickNorPaint() {
        PhonePad pad;
        pad.resize(90, 121);
        hideTheUnusedKeys(pad);
        QSignalSpy clicks(&pad, &PhonePad::keyClick);
        // buttonRect still gives the place of a hidden key, so these clicks land where it would
        // be.
        for (int key : {0, 9, PhonePad::kStar, PhonePad::kPound})
            click(pad, key);
        QCOMPARE(clicks.count(), 0);

        const QImage image = pad.grab().toImage();
        const QColor background = pad.palette().color(QPalette::Window);
        auto differentPixels = [&](const QRect& r) {
            int count = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += image.pixelColor(x, y) != background ? 1 : 0;
            return count;
        };
        // Hidden keys must leave every pixel in the Window colour, while each visible one must
        // draw more than 55 differing pixels.
        for (int key : {0, 9, PhonePad::kStar, PhonePad::kPound})
            QCOMPARE(differentPixels(pad.buttonRect(key)), 0);
        for (int key = 1; key <= 8; ++key)
            QVERIFY(differentPixels(pad.buttonRect(key)) > 27 + 28); // bevel and caption
    }

    void pressedButtonIsSunkenWhileThePointerIsOnIt() {
        PhonePad pad;
        pad.resize(90, 121);
        const QRect five = pad.buttonRect(5);
        auto topLeftOfFive = [&] { return pad.grab().toImage().pixelColor(five.topLeft()); };
        // Each call regrabs the widget, so raised is the look before any press.
        const QColor raised = topLeftOfFive();

        QTest::mousePress(&pad, Qt::LeftButton, {}, five.center());
        QCOMPARE(pad.sunkenKey(), 5);
        QVERIFY(topLeftOfFive().value() < raised.value() - 100); // shadow where light was
        // Dragging onto 6 clears the sunken key to -1 rather than sinking 6: only the pressed key
        // can sink, only while the pointer is on it, and coming back sinks it again.
        QTest::mouseMove(&pad, pad.buttonRect(6).center());
        QCOMPARE(pad.sunkenKey(), -1);
        QCOMPARE(topLeftOfFive(), raised);
        QTest::mouseMove(&pad, five.center());
        QCOMPARE(pad.sunkenKey(), 5);
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, five.center());
        QCOMPARE(pad.sunkenKey(), -1);
        QCOMPARE(topLeftOfFive(), raised);
    }

    void releasesThatAreNotClicks_data() {
        QTest::addColumn<int>("pressOn");
        QTest::addColumn<QPoint>("releaseAt");
        // The points fit the 90 x 121 layout: "2" spans x 31 to 57 and y 0 to 27, x 29 lies in the
        // gap between the first two columns, and (15, 107) falls in the bottom left cell.
        QTest::newRow("on another button") << 5 << QPoint(45, 14); // centre of "2"
        QTest::newRow("in a gap") << 5 << QPoint(29, 45);
        QTest::newRow("outside the pad") << 5 << QPoint(200, 200);
        QTest::newRow("on a hidden button") << 8 << QPoint(15, 107); // "*"
        // A press in the gap and a release on 5 show that a click needs both the press and the
        // release on the same visible key.
        QTest::newRow("press in a gap, release on a button") << -1 << QPoint(45, 45);
    }
    void releasesThatAreNotClicks() {
        QFETCH(int, pressOn);
        QFETCH(QPoint, releaseAt);
        PhonePad pad;
        pad.resize(90, 121);
        hideTheUnusedKeys(pad);
        QSignalSpy clicks(&pad, &PhonePad::keyClick);
        const QPoint pressAt = pressOn >= 0 ? pad.buttonRect(pressOn).center() : QPoint(29, 45);
        QTest::mousePress(&pad, Qt::LeftButton, {}, pressAt);
        // The move comes first so the pad sees the pointer leave the pressed key before the
        // release, as in a real drag.
        QTest::mouseMove(&pad, releaseAt);
        QTest::mouseRelease(&pad, Qt::LeftButton, {}, releaseAt);
        QCOMPARE(clicks.count(), 0);
    }

    void keyboardWalksTheVisibleKeys_data() {
        QTest::addColumn<int>("clickKey");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void keyboardWalksTheVisibleKeys() {
        QFETCH(int, clickKey);
        KeypadInWindow keypad;
        QVERIFY(QTest::qWaitForWindowActive(&keypad.window));
        QLineEdit* before = keypad.before;
        PhonePad* pad = keypad.pad;
        QLineEdit* after = keypad.after;
        before->setFocus();
        QSignalSpy clicks(pad, &PhonePad::keyClick);

        // Tab: every visible key in cell order, then out of the keypad.
        for (int key = 1; key <= 8; ++key) {
            // The first Tab is sent from the line edit above; each later one moves within the pad,
            // through keys 1 to 8 in cell order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(pad->hasFocus());
            QCOMPARE(pad->focusedKey(), key);
        }
        QTest::keyClick(pad, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
        // Backtab from below comes back to the last visible key, not to the first.
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(pad->focusedKey(), 8);

        // Arrows move between the visible keys only.
        QTest::keyClick(pad, Qt::Key_Up);
        // Up and Down move a whole row, three keys: 8 up to 5, and 4 down to 7.
        QCOMPARE(pad->focusedKey(), 5);
        QTest::keyClick(pad, Qt::Key_Left);
        QCOMPARE(pad->focusedKey(), 4);
        QTest::keyClick(pad, Qt::Key_Down);
        QCOMPARE(pad->focusedKey(), 7);
        QTest::keyClick(pad, Qt::Key_Down); // "*" is hidden: stays
        QCOMPARE(pad->focusedKey(), 7);
        QCOMPARE(clicks.count(), 0);

        // Space or Enter: sunken while held, one click on release.
        QTest::keyPress(pad, Qt::Key(clickKey));
        // The press alone does not click; only the release emits, once, for the focused key 7 with
        // '7'.
        QCOMPARE(clicks.count(), 0);
        QTest::keyRelease(pad, Qt::Key(clickKey));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().at(0).toInt(), 7);
        QCOMPARE(clicks.first().at(1).value<QChar>(), QLatin1Char('7'));

        // Digits do not click: only the focused key does.
        QTest::keyClick(pad, Qt::Key_3);
        QCOMPARE(clicks.count(), 1);
    }

    void aClickDoesNotTakeTheFocus() {
        KeypadInWindow keypad;
        QVERIFY(QTest::qWaitForWindowActive(&keypad.window));
        QLineEdit* before = keypad.before;
        PhonePad* pad = keypad.pad;
        before->setFocus();
        QSignalSpy clicks(pad, &PhonePad::keyClick);
        // A mouse click emits keyClick but leaves focus in the line edit; the pad does not take
        // it.
        click(*pad, 5);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(before->hasFocus());
    }

    void theFocusedKeyShowsAFrame() {
        KeypadInWindow keypad;
        QVERIFY(QTest::qWaitForWindowActive(&keypad.window));
        QLineEdit* before = keypad.before;
        PhonePad* pad = keypad.pad;
        before->setFocus();
        const QImage unfocused = pad->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        // Tab from the line edit focuses 1, and Right moves the focus to 2.
        QTest::keyClick(pad, Qt::Key_Right); // on "2"
        const QImage focused = pad->grab().toImage();
        for (int key = 0; key < PhonePad::kKeyCount; ++key) {
            const QRect r = pad->buttonRect(key);
            int changed = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    changed += unfocused.pixel(x, y) != focused.pixel(x, y) ? 1 : 0;
            // Only key 2 may change, and by more than its width in pixels; QVERIFY2 prints the
            // count on failure.
            if (key == 2)
                QVERIFY2(changed > r.width(), qPrintable(QString::number(changed)));
            else
                QCOMPARE(changed, 0);
        }
    }

    void visibleButtonsAreCheckableAccessibleItems() {
        PhonePad pad;
        pad.resize(90, 121);
        hideTheUnusedKeys(pad);
        pad.setButtonCaption(3, QStringLiteral("trois"));
        QStringList names; // one per cell, hidden ones included
        for (int cell = 0; cell < PhonePad::kKeyCount; ++cell)
            names << QStringLiteral("Touche %1").arg(PhonePad::keyInCell(cell));
        // Names are given per cell, hidden keys included, but only visible keys become children,
        // so child i is key i + 1 here because keys 1 to 8 fill the first eight cells.
        pad.setAccessibleItemNames(names);
        pad.setButtonChecked(2, true);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&pad);
        QVERIFY(face);
        QCOMPARE(face->childCount(), 8); // 9, *, 0 and # are not there
        const QStringList texts{"1", "2", "trois", "4", "5", "6", "7", "8"};
        for (int i = 0; i < 8; ++i) {
            QAccessibleInterface* item = face->child(i);
            QVERIFY(item && item->valueInterface());
            QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Touche %1").arg(i + 1));
            // The name comes from the names list, the description from the caption, and the value
            // is the key code.
            QCOMPARE(item->text(QAccessible::Description), texts[i]);
            QCOMPARE(item->valueInterface()->currentValue().toInt(), i + 1);
            QCOMPARE(item->role(), QAccessible::Button);
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), i + 1 == 2);
            QCOMPARE(item->rect().size(), pad.buttonRect(i + 1).size());
        }
        pad.setButtonChecked(2, false);
        // The checked state is read live from the same child interface after setButtonChecked.
        QVERIFY(!face->child(1)->state().checked);
        // The pad's description joins the visible captions with spaces, and its value counts the
        // visible buttons.
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("1 2 trois 4 5 6 7 8"));
        QCOMPARE(face->valueInterface()->currentValue().toInt(), 8); // visible buttons
    }

    void theFocusedKeyIsTheFocusedItem() {
        KeypadInWindow keypad;
        QVERIFY(QTest::qWaitForWindowActive(&keypad.window));
        QLineEdit* before = keypad.before;
        PhonePad* pad = keypad.pad;
        before->setFocus();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(pad);
        for (int i = 0; i < face->childCount(); ++i)
            QVERIFY(!face->child(i)->state().focused);
        QTest::keyClick(before, Qt::Key_Tab);
        QTest::keyClick(pad, Qt::Key_Tab);
        // The first Tab from the line edit reaches 1, the next two reach 2 and then 3, which is
        // child 2.
        QTest::keyClick(pad, Qt::Key_Tab); // on "3"
        for (int i = 0; i < face->childCount(); ++i)
            QCOMPARE(bool(face->child(i)->state().focused), i == 2);
    }
};

// QTEST_MAIN supplies main; the moc include after it is needed because TestPhonePad is declared in
// this file.
QTEST_MAIN(TestPhonePad)
#include "test_phone_pad.moc"
