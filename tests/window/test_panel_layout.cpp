// Every control of the panel where it belongs: name, parent, geometry, texts,
// settings and the names assistive technology reads.

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

#include "bar_spectrum.h"
#include "control_lookup.h"
#include "expected_layout.h"
#include "led_matrix.h"
#include "phone_pad.h"
#include "readout_numbers.h"
#include "seven_segment_display.h"
#include "tform2.h"
#include "window_test_main.h"

namespace {

using namespace expected;

// Appends the carrier number to the prefix: ("ComboBox", 3) gives "ComboBox3", and ("Touche ", 3)
// gives "Touche 3".
QString carrierName(const char* prefix, int carrier) {
    return QString::fromUtf8(prefix) + QString::number(carrier);
}

} // namespace

class PanelLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowFrame() {
        TForm2 form;
        QCOMPARE(form.objectName(), QStringLiteral("Form2"));
        QCOMPARE(form.windowTitle(),
                 QStringLiteral(
                     "COFDM (complex orthogonal frequency division multiplexing à 8 porteuses) "));
        // The client area is 1258 x 622 both before and after show. Once shown it starts right
        // below the menu bar, so the window grows by the bar's height instead of the client
        // shrinking.
        QCOMPARE(form.centralWidget()->size(), QSize(1258, 622));
        QCOMPARE(form.pos(), QPoint(0, 0));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(form.font().pixelSize(), 13);
        // The family is checked only where the Tahoma font file exists. The 13 px size is checked
        // everywhere.
        if (QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The menu bar sits above the client area, which keeps its full size.
        QCOMPARE(form.centralWidget()->size(), QSize(1258, 622));
        QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    }

    // The bar holds exactly two menus, file then outils, with one action each. exit1 is the
    // objectName the closing test triggers.
    void menuHasFileThenTools() {
        TForm2 form;
        QMenuBar* bar = form.menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        QCOMPARE(bar->actions().size(), 2);
        QCOMPARE(bar->actions().first()->text(), QStringLiteral("file"));
        QMenu* file = bar->actions().first()->menu();
        QVERIFY(file != nullptr);
        QCOMPARE(file->actions().size(), 1);
        QCOMPARE(file->actions().first()->text(), QStringLiteral("exit"));
        QCOMPARE(file->actions().first()->objectName(), QStringLiteral("exit1"));
        QCOMPARE(bar->actions().at(1)->text(), QStringLiteral("outils"));
        QMenu* tools = bar->actions().at(1)->menu();
        QVERIFY(tools != nullptr);
        QCOMPARE(tools->actions().size(), 1);
        QCOMPARE(tools->actions().first()->text(), QStringLiteral("Canal et récepteur…"));
        QCOMPARE(tools->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    }

    // The timer is already running after construction alone, without show.
    void timerTicksEveryTenthOfASecond() {
        TForm2 form;
        auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->interval(), 100);
        QVERIFY(timer->isActive());
    }

    // Each kPlaced entry names a widget that must exist, sit under the parent with the listed
    // objectName and have exactly the design geometry. A missing widget fails with its name.
    void controlsSitInTheirParentsAtTheirGeometry() {
        TForm2 form;
        for (const Placed& placed : kPlaced) {
            const QString name = QString::fromUtf8(placed.name);
            auto* widget = form.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, placed.name);
            QCOMPARE(widget->parentWidget()->objectName(), QString::fromUtf8(placed.parent));
            QCOMPARE(widget->geometry(), placed.geometry);
        }
    }

    // A readout clipped by its panel shows wrong digits ("1129" for 11290).
    void readoutsLieWhollyInsideTheirPanelsFrame() {
        TForm2 form;
        const QList<SevenSegmentDisplay*> readouts = form.findChildren<SevenSegmentDisplay*>();
        // 34 readouts: four per carrier plus the two rates.
        QCOMPARE(readouts.size(), 8 * 4 + 2);
        int inPanels = 0;
        for (const SevenSegmentDisplay* readout : readouts) {
            // Readouts whose parent is not a QFrame are skipped. Those inside a frame must fit its
            // contentsRect, which leaves out the frame's border.
            const auto* panel = qobject_cast<const QFrame*>(readout->parentWidget());
            if (panel == nullptr) continue;
            ++inPanels;
            QVERIFY2(panel->contentsRect().contains(readout->geometry()),
                     qPrintable(readout->objectName()));
        }
        // Carrier 5's bits, three readouts of carrier 6 and both rates sit in the window.
        QCOMPARE(inPanels, 8 * 4 - 4);
    }

    // Each kCaptions entry fixes the label's parent, exact text and position. A width at least as
    // large as sizeHint's means the caption is not cut off.
    void labelsShowTheirWholeCaptionAtTheirPosition() {
        TForm2 form;
        for (const Caption& caption : kCaptions) {
            auto* label = form.findChild<QLabel*>(QString::fromUtf8(caption.name));
            QVERIFY2(label != nullptr, caption.name);
            QCOMPARE(label->parentWidget()->objectName(), QString::fromUtf8(caption.parent));
            QCOMPARE(label->text(), QString::fromUtf8(caption.text));
            QCOMPARE(label->pos(), caption.position);
            QVERIFY2(label->width() >= label->sizeHint().width(), caption.name);
        }
        // Label18's text is not fixed here; it only has to be non-empty and fit in the label's
        // width.
        auto* credit = form.findChild<QLabel*>(QStringLiteral("Label18"));
        QVERIFY(!credit->text().isEmpty());
        QVERIFY(credit->sizeHint().width() <= credit->width());
    }

    // Reads each property by name. An invalid QVariant means the control has no such property;
    // that is reported with the property's name before any value is compared.
    void controlsCarryTheirSettings() {
        TForm2 form;
        for (const Setting& setting : kSettings) {
            QObject* control = form.findChild<QWidget*>(QString::fromUtf8(setting.name));
            QVERIFY2(control != nullptr, setting.name);
            const QVariant actual = control->property(setting.property);
            QVERIFY2(actual.isValid(), setting.property);
            QCOMPARE(actual, setting.expected);
        }
    }

    // The two radio buttons come back in child order: the random sequence first and checked, the
    // constant one second.
    void sourceChoiceOffersBothSequences() {
        TForm2 form;
        auto* group = control<QGroupBox>(form, QStringLiteral("RadioGroup1"));
        QCOMPARE(group->title(), QStringLiteral("Choix signal binaire"));
        const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("séquence binaire aléatoire"));
        QCOMPARE(items[1]->text(), QStringLiteral("séquence binaire constante"));
        QVERIFY(items[0]->isChecked());
        QVERIFY(!items[1]->isChecked());
    }

    // Each of the eight editable selectors lists the 16 four-bit patterns in binary order (item 5
    // is "0101"). None is chosen at start: currentIndex is -1 while the edit text shows "séquence
    // N".
    void selectorsListTheSixteenPatterns() {
        TForm2 form;
        for (int carrier = 1; carrier <= 8; ++carrier) {
            auto* box = control<QComboBox>(form, carrierName("ComboBox", carrier));
            QVERIFY(box->isEditable());
            QCOMPARE(box->count(), 16);
            QCOMPARE(box->itemText(0), QStringLiteral("0000"));
            QCOMPARE(box->itemText(5), QStringLiteral("0101"));
            QCOMPARE(box->itemText(15), QStringLiteral("1111"));
            QCOMPARE(box->maxVisibleItems(), 8);
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), carrierName("séquence ", carrier));
        }
    }

    // Of the twelve keys 0 to 11, only 1 to 8 are visible.
    void keypadShowsOnlyTheCarrierKeys() {
        TForm2 form;
        auto* pad = control<PhonePad>(form, QStringLiteral("iPhonePad1"));
        for (int key = 0; key <= 11; ++key)
            QCOMPARE(pad->isButtonVisible(key), key >= 1 && key <= 8);
    }

    // Each family pairs carrier k+1 with object number numbers[k], so the number in an object's
    // name and the carrier in its spoken name may differ. Real and imaginary readouts share one
    // prefix and take their numbers from readout_numbers.
    void controlsHaveFrenchAccessibleNames() {
        TForm2 form;
        const struct {
            const char* prefix;
            std::array<int, 8> numbers;
            const char* name;
        } families[] = {
            {"iSevenSegmentBinary", {1, 2, 3, 4, 5, 6, 7, 8}, "Séquence binaire porteuse "},
            {"iSevenSegmentAnalog", readout_numbers::kRealPart, "Partie réelle porteuse "},
            {"iSevenSegmentAnalog", readout_numbers::kImaginaryPart, "Partie imaginaire porteuse "},
            {"iSevenSegmentInteger", readout_numbers::kFrequency, "Fréquence porteuse "},
            {"ComboBox", {1, 2, 3, 4, 5, 6, 7, 8}, "Sélecteur porteuse "},
        };
        for (const auto& family : families) {
            for (int k = 0; k < 8; ++k) {
                auto* widget =
                    control<QWidget>(form, carrierName(family.prefix, family.numbers[k]));
                QCOMPARE(widget->accessibleName(), carrierName(family.name, k + 1));
                // The line edit inside an editable selector must carry the same accessible name as
                // the box.
                if (auto* box = qobject_cast<QComboBox*>(widget))
                    QCOMPARE(box->lineEdit()->accessibleName(), carrierName(family.name, k + 1));
            }
        }
        // Controls that exist once, with names that carry no carrier number.
        const std::pair<const char*, const char*> singles[] = {
            {"iSevenSegmentAnalog13", "Débit par porteuse"},
            {"iSevenSegmentAnalog14", "Débit total"},
            {"iKnob1", "Période symbole"},
            {"iKnob2", "Période de garde"},
            {"iSwitchRocker1", "Acquisition"},
            {"iXYPlot2", "Graphique Signal COFDM"},
            {"iXYPlot1", "Graphique spectre"},
        };
        for (const auto& [object, name] : singles)
            QCOMPARE(control<QWidget>(form, QString::fromUtf8(object))->accessibleName(),
                     QString::fromUtf8(name));

        auto* leds = control<LedMatrix>(form, QStringLiteral("iLedMatrix1"));
        auto* bars = control<BarSpectrum>(form, QStringLiteral("VrSpectrum1"));
        auto* pad = control<PhonePad>(form, QStringLiteral("iPhonePad1"));
        // Item names of the LED matrix, bar spectrum and keypad. Keypad items are looked up by the
        // digit they show, since an item's index need not equal its digit.
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(leds->accessibleItemName(k), carrierName("Voyant porteuse ", k + 1));
            QCOMPARE(bars->accessibleItemName(k), carrierName("Niveau porteuse ", k + 1));
            QCOMPARE(pad->accessibleItemName(keypadItem(*pad, k + 1)),
                     carrierName("Touche ", k + 1));
        }
    }

private:
    // The keypad item that shows the given digit.
    static int keypadItem(const PhonePad& pad, int digit) {
        // Linear search over the accessible items; returns -1 when no item shows the digit.
        for (int item = 0; item < pad.accessibleItemCount(); ++item)
            if (pad.accessibleItemText(item) == QString::number(digit)) return item;
        return -1;
    }
};

WINDOW_TEST_MAIN(PanelLayoutTest)
#include "test_panel_layout.moc"
