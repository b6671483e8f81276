// The constant source: patterns picked or typed in the selectors, and the quiet
// mark on a selector whose text names no pattern.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "pattern_selector.h"
#include "window_access.h"
#include "window_test_main.h"

using namespace window_access;

namespace {

// Types as the operator does: the line edit has the focus (inline completion
// only runs then) and gets one key press per character, accents included.
void typeInto(QComboBox* box, const QString& text) {
    QLineEdit* edit = box->lineEdit();
    QApplication::setActiveWindow(box->window());
    edit->setFocus(Qt::MouseFocusReason);
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar character : text) {
        const int key = character.isLetterOrNumber() && character.unicode() < 128
                            ? character.toUpper().unicode()
                            : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

bool anyDialogOpen() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QDialog*>(top) != nullptr) return true;
    return QApplication::activeModalWidget() != nullptr;
}

bool markedRed(const QComboBox* box) {
    return box->lineEdit()->palette().color(QPalette::Text) == QColor(Qt::red);
}

} // namespace

class PatternSelectorsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm2> form_;

    // Constant mode picked with the mouse, then one tick to take the patterns.
    void startConstantMode() {
        form_ = std::make_unique<TForm2>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        tickTimer(*form_)->stop();
        auto* constant = control<QRadioButton>(*form_, QStringLiteral("RadioGroup1Item1"));
        QTest::mouseClick(constant, Qt::LeftButton, {}, QPoint(6, constant->height() / 2));
        QVERIFY(constant->isChecked());
        form_->calculsequence();
    }

private slots:
    void cleanup() { form_.reset(); }

    void firstConstantTickResetsEverySelector() {
        startConstantMode();
        for (int carrier = 1; carrier <= 8; ++carrier) {
            QCOMPARE(selector(*form_, carrier)->currentText(), QStringLiteral("0000"));
            QCOMPARE(bits(*form_, carrier)->value(), QStringLiteral("0000"));
            QCOMPARE(realPart(*form_, carrier)->value(), -0.3);
            QCOMPARE(imaginaryPart(*form_, carrier)->value(), -0.3);
        }
    }

    void aTypedPatternMovesItsCarrier() {
        startConstantMode();
        typeInto(selector(*form_, 3), QStringLiteral("0101"));
        QCOMPARE(selector(*form_, 3)->currentText(), QStringLiteral("0101"));
        form_->calculsequence();
        QCOMPARE(bits(*form_, 3)->value(), QStringLiteral("0101"));
        QCOMPARE(realPart(*form_, 3)->value(), 0.3);
        QCOMPARE(imaginaryPart(*form_, 3)->value(), -1.0);
        QCOMPARE(realPart(*form_, 2)->value(), -0.3); // the others stay put
        QVERIFY(!markedRed(selector(*form_, 3)));
    }

    void typingCompletesToTheFirstMatchingPattern() {
        startConstantMode();
        QComboBox* box = selector(*form_, 1);
        typeInto(box, QStringLiteral("11"));
        QCOMPARE(box->currentText(), QStringLiteral("1100"));
        typeInto(box, QStringLiteral("101"));
        QCOMPARE(box->currentText(), QStringLiteral("1010"));
    }

    void refusedTextMarksTheSelectorWithoutADialog_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("initial caption") << QStringLiteral("séquence 1");
        QTest::newRow("other digit") << QStringLiteral("0102");
        QTest::newRow("blank inside") << QStringLiteral("01 0");
        QTest::newRow("very long") << QString(5000, QLatin1Char('x'));
        // Made of bits but too long for a pattern or for the four-digit readout.
        QTest::newRow("five bits") << QStringLiteral("10101");
        QTest::newRow("many bits") << QString(64, QLatin1Char('1'));
    }

    void refusedTextMarksTheSelectorWithoutADialog() {
        QFETCH(QString, text);
        startConstantMode();
        QComboBox* box = selector(*form_, 2);
        typeInto(box, text);
        QVERIFY(box->currentText().size() <= kSelectorMaxLength);
        for (int tick = 0; tick < 3; ++tick)
            form_->calculsequence();
        QVERIFY(markedRed(box));
        QCOMPARE(box->toolTip(), kSelectorHint);
        QVERIFY(!anyDialogOpen());
        // The readout and the point keep what they had; the neighbours are untouched.
        QCOMPARE(bits(*form_, 2)->value(), QStringLiteral("0000"));
        QCOMPARE(realPart(*form_, 2)->value(), -0.3);
        QVERIFY(!markedRed(selector(*form_, 1)));

        typeInto(box, QStringLiteral("1111"));
        form_->calculsequence();
        QVERIFY(!markedRed(box));
        QVERIFY(box->toolTip().isEmpty());
        QCOMPARE(realPart(*form_, 2)->value(), 1.0);
    }

    // A short text of bits names no pattern: marked like any other, though its
    // readout shows it, padded.
    void shortBinaryTextIsShownButLeavesThePoint() {
        startConstantMode();
        QComboBox* box = selector(*form_, 4);
        box->setEditText(QStringLiteral("1")); // as left after deleting a completion
        form_->calculsequence();
        QCOMPARE(bits(*form_, 4)->accessibleText(), QStringLiteral("0001"));
        QCOMPARE(realPart(*form_, 4)->value(), -0.3);
        QVERIFY(markedRed(box));
        QCOMPARE(box->toolTip(), kSelectorHint);
        QVERIFY(!anyDialogOpen());
    }

    void backToRandomClearsTheMark() {
        startConstantMode();
        typeInto(selector(*form_, 5), QStringLiteral("zz"));
        form_->calculsequence();
        QVERIFY(markedRed(selector(*form_, 5)));
        control<QRadioButton>(*form_, QStringLiteral("RadioGroup1Item0"))->click();
        form_->calculsequence();
        QVERIFY(!markedRed(selector(*form_, 5)));
    }
};

WINDOW_TEST_MAIN(PatternSelectorsTest)
#include "test_pattern_selectors.moc"
