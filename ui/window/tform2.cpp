#include "tform2.h"

#include <stdexcept>

#include <QComboBox>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <QtMath>

#include "bar_spectrum.h"
#include "led_matrix.h"
#include "panel_builder.h"
#include "panel_font.h"
#include "panel_layout.h"
#include "phone_pad.h"
#include "radio_group.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "seven_segment_binary.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "xy_plot.h"

namespace {

const QString kCaption =
    QStringLiteral("COFDM (complex orthogonal frequency division multiplexing à 8 porteuses) ");

// The client area as designed; the panel scales from it as a whole.
constexpr QSize kClientSize(1258, 622);

// The standard button face of current desktops.
const QColor kButtonFace(240, 240, 240);

// Readout numbers of carriers 1 to 8: the panel's numbering is historical,
// not in carrier order.
constexpr int kRealReadout[] = {1, 3, 5, 7, 9, 11, 15, 18};
constexpr int kImaginaryReadout[] = {2, 4, 6, 8, 10, 12, 16, 17};
constexpr int kFrequencyReadout[] = {13, 14, 15, 16, 17, 18, 1, 2};

QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

QStringList numberedNames(const QString& prefix) {
    QStringList names;
    for (int carrier = 1; carrier <= cofdm::kCarrierCount; ++carrier)
        names << prefix + QString::number(carrier);
    return names;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QMainWindow(parent), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(kCaption);
    setFont(panelFont());
    setPalette(QPalette(kButtonFace));
    // The panel speaks French: the knobs read "896,0 µs".
    setLocale(QLocale(QLocale::French, QLocale::France));

    auto* client = new ScaledPanel(kClientSize, this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    buildMenu();
    buildPanel(client, panelLayout());
    client->resize(kClientSize);
    client->captureDesign();
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    move(0, 0);
    nameInstrumentItems();

    simulator_ = std::make_unique<cofdm::Simulator>(panelControls());
    watchBitReadouts();
    showCarriersOnKeypad();

    connect(control<RockerSwitch>(QStringLiteral("iSwitchRocker1")), &RockerSwitch::clicked, this,
            &TForm2::ONOFF);
    connect(control<PhonePad>(QStringLiteral("iPhonePad1")), &PhonePad::keyClick, this,
            &TForm2::iPhonePad1KeyClick);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm2::calculsequence);
    Timer1->start();
}

TForm2::~TForm2() = default;

void TForm2::calculsequence() {
    simulator_->calculsequence();
}

void TForm2::ONOFF() {
    // The switch reports its click before it flips: active now means it is
    // about to show off, and the acquisition runs while it shows off.
    if (control<RockerSwitch>(QStringLiteral("iSwitchRocker1"))->isActive())
        Timer1->start();
    else
        Timer1->stop();
}

void TForm2::iPhonePad1KeyClick(int /*keyCode*/, QChar character) {
    if (character >= QLatin1Char('1') && character <= QLatin1Char('8'))
        simulator_->ToggleCarrier(character.unicode() - u'1');
    showCarriersOnKeypad();
}

void TForm2::showCarriersOnKeypad() {
    // Keys 1 to 8 read as checked while their carrier is on, as its LED shows.
    auto* leds = control<LedMatrix>(QStringLiteral("iLedMatrix1"));
    auto* pad = control<PhonePad>(QStringLiteral("iPhonePad1"));
    for (int k = 0; k < cofdm::kCarrierCount; ++k)
        pad->setButtonChecked(k + 1, leds->indicatorActive(0, k));
}

void TForm2::fitInto(const QRect& available) {
    const int menu = menuBar()->sizeHint().height();
    const qreal scale = qMin(1.0, qMin(available.width() / qreal(kClientSize.width()),
                                       (available.height() - menu) / qreal(kClientSize.height())));
    if (scale >= 1.0) return;
    resize(qFloor(kClientSize.width() * scale), qFloor(kClientSize.height() * scale) + menu);
    move(available.topLeft());
}

void TForm2::fermer() {
    close();
}

void TForm2::throwMissingControl(const QString& name) {
    throw std::logic_error(QStringLiteral("Contrôle introuvable : %1").arg(name).toStdString());
}

void TForm2::buildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("file"));
    file->setObjectName(QStringLiteral("file1"));
    QAction* exit = file->addAction(QStringLiteral("exit"));
    exit->setObjectName(QStringLiteral("exit1"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &TForm2::fermer);
}

cofdm::PanelControls TForm2::panelControls() {
    cofdm::PanelControls c;
    c.sourceChoice = control<RadioGroup>(QStringLiteral("RadioGroup1"));
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        selectorControls_[k] =
            std::make_unique<SelectorControl>(control<QComboBox>(numbered("ComboBox", k + 1)));
        c.selectors[k] = selectorControls_[k].get();
        c.bitReadouts[k] = control<SevenSegmentBinary>(numbered("iSevenSegmentBinary", k + 1));
        c.realReadouts[k] =
            control<SevenSegmentReal>(numbered("iSevenSegmentAnalog", kRealReadout[k]));
        c.imaginaryReadouts[k] =
            control<SevenSegmentReal>(numbered("iSevenSegmentAnalog", kImaginaryReadout[k]));
        c.frequencyReadouts[k] =
            control<SevenSegmentInteger>(numbered("iSevenSegmentInteger", kFrequencyReadout[k]));
    }
    c.symbolPeriod = control<RotaryKnob>(QStringLiteral("iKnob1"));
    c.guardPeriod = control<RotaryKnob>(QStringLiteral("iKnob2"));
    c.carrierBitRate = control<SevenSegmentReal>(QStringLiteral("iSevenSegmentAnalog13"));
    c.totalBitRate = control<SevenSegmentReal>(QStringLiteral("iSevenSegmentAnalog14"));
    c.timeTrace = &control<XYPlot>(QStringLiteral("iXYPlot2"))->channel(0);
    c.spectrum = &control<XYPlot>(QStringLiteral("iXYPlot1"))->channel(0);
    c.bars = control<BarSpectrum>(QStringLiteral("VrSpectrum1"));
    c.carrierLeds = control<LedMatrix>(QStringLiteral("iLedMatrix1"));
    return c;
}

void TForm2::nameInstrumentItems() {
    control<LedMatrix>(QStringLiteral("iLedMatrix1"))
        ->setAccessibleItemNames(numberedNames(QStringLiteral("Voyant porteuse ")));
    control<BarSpectrum>(QStringLiteral("VrSpectrum1"))
        ->setAccessibleItemNames(numberedNames(QStringLiteral("Niveau porteuse ")));
    // Keypad items come in cell order (1 2 3 / 4 5 6 / 7 8 9 / * 0 #).
    QStringList keys;
    for (int cell = 0; cell < PhonePad::kKeyCount; ++cell) {
        const int key = PhonePad::keyInCell(cell);
        if (key == PhonePad::kStar)
            keys << QStringLiteral("Touche étoile");
        else if (key == PhonePad::kPound)
            keys << QStringLiteral("Touche dièse");
        else
            keys << numbered("Touche ", key);
    }
    control<PhonePad>(QStringLiteral("iPhonePad1"))->setAccessibleItemNames(keys);
}

void TForm2::watchBitReadouts() {
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        auto* readout = control<SevenSegmentBinary>(numbered("iSevenSegmentBinary", k + 1));
        auto* box = control<QComboBox>(numbered("ComboBox", k + 1));
        connect(readout, &SevenSegmentBinary::textChecked, box,
                [box](bool accepted) { showSelectorVerdict(box, accepted); });
    }
}
