// The plot without a mouse: Tab reaches every toolbar button and then the
// canvas, Space and Enter press the buttons, screen readers hear each
// button's French name, and the arrow keys move the data cursor.

#include "plot_samples.h"
#include "xy_plot_canvas.h"
#include "xy_plot_toolbar.h"

#include <QAccessible>
#include <QAction>
#include <QToolButton>
#include <QtTest>

namespace {

// Maps a toolbar action to the button that the toolbar made for it; the result is null if that
// widget is not a QToolButton.
QToolButton* buttonOf(XYPlot& plot, QAction* action) {
    return qobject_cast<QToolButton*>(plot.toolBar()->widgetForAction(action));
}

} // namespace

class PlotKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Destroying the plot after each test, with init building a new one, keeps focus, zoom, pause
    // and mouse mode from leaking between tests.
    void cleanup() { plot_.reset(); }
    void tabReachesEveryButtonThenTheCanvas();
    void buttonsHaveTheirFrenchNames_data();
    void buttonsHaveTheirFrenchNames();
    void spaceAndEnterPressTheFocusedButton_data();
    void spaceAndEnterPressTheFocusedButton();
    void focusIsVisible();
    void arrowKeysMoveTheCursor();

private:
    std::unique_ptr<XYPlot> plot_;
};

void PlotKeyboardTest::init() {
    plot_ = std::make_unique<XYPlot>();
    plot_samples::setUpSpectrumPlot(*plot_);
    plot_->show();
    // Key clicks reach the focus widget only in an active window, so the test waits for activation
    // rather than mere exposure.
    plot_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(plot_.get()));
    std::vector<QPointF> curve;
    // 13999 points with x from 1 to 13999 and y between 0.1 and 0.9, replacing the sample data so
    // the cursor positions below can be checked against known x values.
    for (int f = 1; f < 14000; ++f)
        curve.emplace_back(f, 0.5 + 0.4 * std::sin(f / 700.0));
    plot_->channel(0).setPoints(curve);
}

void PlotKeyboardTest::tabReachesEveryButtonThenTheCanvas() {
    // "Reprendre" is disabled while the plot follows its data: Tab skips it.
    buttonOf(*plot_, plot_->toolBar()->pause())->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Eleven presses cover the ten enabled buttons plus the canvas, starting from Pause; each step
    // records the focused widget's accessible name.
    for (int i = 0; i < 11; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        reached << (focused == plot_->canvas() ? QStringLiteral("canvas")
                                                : focused->accessibleName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(reached, (QStringList{"Pause", "Mode axes (glisser pour déplacer, molette pour zoomer)",
                                   "Zoom avant", "Zoom arrière", "Zoom rectangle", "Curseur",
                                   "Modifier…", "Copier l'image", "Enregistrer…", "Imprimer…",
                                   "canvas"}));
    // Once the view is manual, "Reprendre" is enabled and in the chain too.
    plot_->zoomIn();
    buttonOf(*plot_, plot_->toolBar()->pause())->setFocus(Qt::TabFocusReason);
    // Shift+Tab from Pause must land on "Reprendre", which sits just before it in the focus chain
    // once enabled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Reprendre"));
}

void PlotKeyboardTest::buttonsHaveTheirFrenchNames_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    // The first column holds each action's object name, which the test looks up with findChild.
    QTest::newRow("resume") << "resume" << "Reprendre";
    QTest::newRow("pause") << "pause" << "Pause";
    QTest::newRow("zoom in") << "zoomIn" << "Zoom avant";
    QTest::newRow("zoom out") << "zoomOut" << "Zoom arrière";
    QTest::newRow("zoom box") << "zoomBox" << "Zoom rectangle";
    QTest::newRow("cursor") << "cursor" << "Curseur";
    QTest::newRow("edit") << "edit" << "Modifier…";
    QTest::newRow("copy") << "copy" << "Copier l'image";
    QTest::newRow("save") << "save" << "Enregistrer…";
    QTest::newRow("print") << "print" << "Imprimer…";
}

void PlotKeyboardTest::buttonsHaveTheirFrenchNames() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    auto* a = plot_->toolBar()->findChild<QAction*>(action);
    QVERIFY(a);
    QToolButton* button = buttonOf(*plot_, a);
    QCOMPARE(button->toolTip(), name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // A button that stays pressed is a toggle button to a screen reader.
    QCOMPARE(accessible->role(), a->isCheckable() ? QAccessible::CheckBox : QAccessible::Button);
    QCOMPARE(bool(accessible->state().checkable), a->isCheckable());
    QVERIFY(accessible->state().focusable);
}

void PlotKeyboardTest::spaceAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void PlotKeyboardTest::spaceAndEnterPressTheFocusedButton() {
    QFETCH(int, key);
    const XYPlotToolBar* bar = plot_->toolBar();
    // The same key is used for all three buttons, so each data row checks that Space, Return and
    // keypad Enter all work.
    const double width = plot_->xAxis().max() - plot_->xAxis().min();

    QToolButton* zoomIn = buttonOf(*plot_, bar->zoomIn());
    zoomIn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zoomIn, Qt::Key(key));
    // One zoom-in halves the x range exactly, so the difference is compared without tolerance.
    QCOMPARE(plot_->xAxis().max() - plot_->xAxis().min(), width / 2);

    QToolButton* pause = buttonOf(*plot_, bar->pause());
    pause->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pause, Qt::Key(key));
    QVERIFY(plot_->isPaused());
    // A second press of a checkable button toggles it back, which shows the key toggles rather
    // than only sets the pause.
    QTest::keyClick(pause, Qt::Key(key));
    QVERIFY(!plot_->isPaused());

    QToolButton* cursor = buttonOf(*plot_, bar->cursor());
    cursor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cursor, Qt::Key(key));
    QCOMPARE(plot_->mouseMode(), XYPlotMouseMode::Cursor);
}

void PlotKeyboardTest::focusIsVisible() {
    QToolButton* zoomIn = buttonOf(*plot_, plot_->toolBar()->zoomIn());
    const QImage before = zoomIn->grab().toImage();
    zoomIn->setFocus(Qt::TabFocusReason);
    const QImage focused = zoomIn->grab().toImage();
    QVERIFY(before != focused);
    // The leftmost pixel at mid-height must take the focus colour, so the focus mark is checked at
    // a fixed place, not merely as some change.
    QCOMPARE(focused.pixelColor(0, focused.height() / 2), QColor(255, 210, 74));

    const QImage canvasBefore = plot_->canvas()->grab().toImage();
    plot_->canvas()->setFocus(Qt::TabFocusReason);
    QVERIFY(plot_->canvas()->grab().toImage() != canvasBefore);
}

void PlotKeyboardTest::arrowKeysMoveTheCursor() {
    XYPlotCanvas* canvas = plot_->canvas();
    canvas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(canvas, Qt::Key_Right);
    // Outside cursor mode the arrow keys leave cursorPoint empty.
    QVERIFY(!canvas->cursorPoint()); // no cursor outside cursor mode

    plot_->setMouseMode(XYPlotMouseMode::Cursor);
    QTest::keyClick(canvas, Qt::Key_Right); // appears in the middle
    const std::optional<QPointF> middle = canvas->cursorPoint();
    QVERIFY(middle);
    // The x range spans about 14000 units, so the first press places the cursor near 7000, and a
    // 100-unit tolerance absorbs rounding to a pixel column.
    QVERIFY(std::abs(middle->x() - 7000) < 100);
    QTest::keyClick(canvas, Qt::Key_Right);
    const std::optional<QPointF> right = canvas->cursorPoint();
    QVERIFY(right && right->x() > middle->x());
    QTest::keyClick(canvas, Qt::Key_Left, Qt::ShiftModifier);
    const std::optional<QPointF> back = canvas->cursorPoint();
    QVERIFY(back && back->x() < middle->x());
    // Ten columns of about 35 X units each.
    QVERIFY(right->x() - back->x() > 9 * 14000.0 / plot_->mapping().area.width());
    QTest::keyClick(canvas, Qt::Key_Home);
    // Home snaps to the first point, x = 1, which is compared exactly.
    QCOMPARE(canvas->cursorPoint()->x(), 1.0);
    QTest::keyClick(canvas, Qt::Key_End); // the last pixel column
    // End must land within one pixel column of the last point, x = 13999.
    QVERIFY(canvas->cursorPoint()->x() > 13999.0 - 14000.0 / plot_->mapping().area.width());
}

QTEST_MAIN(PlotKeyboardTest)
#include "test_plot_keyboard.moc"
