/*
 * The simulator's main window builds its menu and instrument table inside a panel laid out at a
 * fixed design size, then owns a simulator and a PanelView over the same controls. A 100 ms timer
 * drives calculsequence: the view reads the controls, the simulator computes a frame, the view
 * shows it, and tickCompleted hands both to the receiver window once that window exists. Keypad
 * digits toggle carriers, and the rocker switch starts and stops the timer. The receiver and BER
 * curve windows are created on first request. The BER window pulls its base settings through
 * berSweepBase each time it needs them.
 */
#include "tform2.h"

#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <QtMath>

#include "bar_spectrum.h"
#include "ber_curve_window.h"
#include "led_matrix.h"
#include "panel_font.h"
#include "panel_layout.h"
#include "panel_locale.h"
#include "phone_pad.h"
#include "readout_numbers.h"
#include "receiver_window.h"
#include "rocker_switch.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "table_builder.h"

namespace {

const QString kCaption =
    QStringLiteral("COFDM (complex orthogonal frequency division multiplexing à 8 porteuses) ");

// The client area as designed; the panel scales from it as a whole.
constexpr QSize kClientSize(1258, 622);

// The standard button face of current desktops.
const QColor kButtonFace(240, 240, 240);

using readout_numbers::numbered;

// One name per carrier from 1 to kCarrierCount, so the prefix "Niveau porteuse " gives "Niveau
// porteuse 1", "Niveau porteuse 2" and so on.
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
    setLocale(panelLocale());

    auto* client = new ScaledPanel(kClientSize, this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    buildMenu();
    controls_ = buildTable(client, panelLayout());
    client->resize(kClientSize);
    client->captureDesign();
    // The menu bar's height is added so the client area itself keeps exactly kClientSize.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    move(0, 0);
    nameInstrumentItems();

    // Both are created after buildTable, because PanelView is built from the controls_ it returns.
    simulator_ = std::make_unique<cofdm::Simulator>();
    view_ = std::make_unique<PanelView>(controls_);
    view_->showFrequencies(cofdm::Simulator::kStartFrequencies);
    view_->showCarrierLeds(simulator_->CarrierLeds());

    connect(controls_.acquisition, &RockerSwitch::clicked, this, &TForm2::ONOFF);
    connect(controls_.keypad, &PhonePad::keyClick, this, &TForm2::iPhonePad1KeyClick);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm2::calculsequence);
    Timer1->start();
}

TForm2::~TForm2() = default;

// One tick reads the inputs, computes one frame and shows it before emitting, so listeners get a
// frame the panel already displays.
void TForm2::calculsequence() {
    const cofdm::TickInputs inputs = view_->inputs();
    const cofdm::Frame frame = simulator_->calculsequence(inputs);
    view_->show(frame);
    emit tickCompleted(inputs, frame);
}

void TForm2::openReceiverWindow() {
    // The window is created only once and parented to this window. Its connections are made only
    // here, so reopening it only shows and raises it and never duplicates them.
    if (receiverWindow_ == nullptr) {
        receiverWindow_ = new ReceiverWindow(this);
        connect(this, &TForm2::tickCompleted, receiverWindow_, &ReceiverWindow::receiveTick);
        connect(receiverWindow_, &ReceiverWindow::berCurveRequested, this,
                &TForm2::openBerCurveWindow);
        receiverWindow_->placeBeside(*this);
    }
    receiverWindow_->show();
    receiverWindow_->raise();
    receiverWindow_->activateWindow();
}

void TForm2::openBerCurveWindow() {
    if (berCurveWindow_ == nullptr) {
        berCurveWindow_ = new BerCurveWindow(this);
        // The lambda runs whenever the BER window asks, so each sweep gets the settings current at
        // that moment, not those from when the window opened.
        berCurveWindow_->setSettingsSource([this] { return berSweepBase(); });
    }
    berCurveWindow_->show();
    berCurveWindow_->raise();
    berCurveWindow_->activateWindow();
}

cofdm::BerSweepSettings TForm2::berSweepBase() const {
    cofdm::BerSweepSettings base;
    // With no receiver window yet, the link keeps the defaults of BerSweepSettings.
    if (receiverWindow_ != nullptr) base.link = receiverWindow_->model().settings();
    // A carrier switched off on the keypad is off for the sweep too.
    const std::array<bool, cofdm::kCarrierCount> lit = simulator_->CarrierLeds();
    for (int k = 0; k < cofdm::kCarrierCount; ++k)
        base.link.carriersOn[k] = base.link.carriersOn[k] && lit[k];
    base.tsUs = controls_.symbolPeriod->position();
    base.tgUs = controls_.guardPeriod->position();
    return base;
}

void TForm2::ONOFF() {
    // The switch reports its click before it flips: active now means it is
    // about to show off, and the acquisition runs while it shows off.
    if (controls_.acquisition->isActive())
        Timer1->start();
    else
        Timer1->stop();
}

void TForm2::iPhonePad1KeyClick(int /*keyCode*/, QChar character) {
    if (character >= QLatin1Char('1') && character <= QLatin1Char('8')) {
        // The index is the character minus '1', so '1' gives 0 and '8' gives 7; every other key is
        // ignored.
        simulator_->ToggleCarrier(character.unicode() - u'1');
        view_->showCarrierLeds(simulator_->CarrierLeds());
    }
}

void TForm2::fitInto(const QRect& available) {
    const int menu = menuBar()->sizeHint().height();
    // The scale is the smaller of the width and height ratios, capped at 1. For example, 311
    // pixels of height below the menu and at least 629 of width give 0.5, so the window becomes
    // 629 by 311 plus the menu.
    const qreal scale = qMin(1.0, qMin(available.width() / qreal(kClientSize.width()),
                                       (available.height() - menu) / qreal(kClientSize.height())));
    // When the design fits, the constructor's size and its position at (0, 0) stay unchanged.
    if (scale >= 1.0) return;
    resize(qFloor(kClientSize.width() * scale), qFloor(kClientSize.height() * scale) + menu);
    move(available.topLeft());
}

void TForm2::fermer() {
    close();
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
    QMenu* tools = bar->addMenu(QStringLiteral("outils"));
    tools->setObjectName(QStringLiteral("outils1"));
    QAction* receiver = tools->addAction(QStringLiteral("Canal et récepteur…"));
    receiver->setObjectName(QStringLiteral("canalRecepteur1"));
    receiver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(receiver, &QAction::triggered, this, &TForm2::openReceiverWindow);
}

void TForm2::nameInstrumentItems() {
    controls_.leds->setAccessibleItemNames(numberedNames(QStringLiteral("Voyant porteuse ")));
    controls_.bars->setAccessibleItemNames(numberedNames(QStringLiteral("Niveau porteuse ")));
    // Keypad items come in cell order (1 2 3 / 4 5 6 / 7 8 9 / * 0 #).
    QStringList keys;
    // keyInCell maps each cell to its key. Star and pound get their own names, and every other key
    // is named by its number.
    for (int cell = 0; cell < PhonePad::kKeyCount; ++cell) {
        const int key = PhonePad::keyInCell(cell);
        if (key == PhonePad::kStar)
            keys << QStringLiteral("Touche étoile");
        else if (key == PhonePad::kPound)
            keys << QStringLiteral("Touche dièse");
        else
            keys << numbered("Touche ", key);
    }
    controls_.keypad->setAccessibleItemNames(keys);
}
