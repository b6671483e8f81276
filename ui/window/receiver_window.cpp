#include "receiver_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "channel_response_view.h"
#include "constellation_view.h"
#include "panel_font.h"
#include "panel_locale.h"
#include "radio_group.h"
#include "received_signal_view.h"
#include "receiver_builder.h"
#include "receiver_layout.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "scientific_readout.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"

namespace {

const QColor kButtonFace(240, 240, 240);

// Counts shown on whole-number readouts; they saturate rather than wrap.
int shownCount(std::int64_t count) {
    return count > 999999999 ? 999999999 : static_cast<int>(count);
}

} // namespace

ReceiverWindow::ReceiverWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormCanal"));
    setWindowTitle(QStringLiteral("Canal et récepteur"));
    setFont(panelFont());
    setLocale(panelLocale());
    setPalette(QPalette(kButtonFace));
    // Closing the panel ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The client area scales as a whole, like the panel's.
    auto* client = new ScaledPanel(kReceiverClientSize, this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    buildReceiverControls(client, receiverLayout());
    client->resize(kReceiverClientSize);
    client->captureDesign();
    resize(kReceiverClientSize);

    control<QCheckBox>(QStringLiteral("CheckBoxEgalisation"))->setChecked(true);
    model_.setSettings(settingsFromControls());
    connectControls();
    showCounters();
    showResponse(cofdm::SymbolTiming{});
}

void ReceiverWindow::throwMissingControl(const QString& name) {
    throw std::logic_error(QStringLiteral("Contrôle introuvable : %1").arg(name).toStdString());
}

void ReceiverWindow::connectControls() {
    for (const char* name : {"CheckBoxBruit", "CheckBoxEgalisation"})
        connect(control<QCheckBox>(QString::fromLatin1(name)), &QCheckBox::toggled, this,
                &ReceiverWindow::applySettings);
    for (const char* name : {"KnobSnr", "KnobRetard", "KnobGain"})
        connect(control<RotaryKnob>(QString::fromLatin1(name)), &RotaryKnob::positionChanged, this,
                &ReceiverWindow::applySettings);
    connect(control<RadioGroup>(QStringLiteral("RadioGroupGarde")), &RadioGroup::itemIndexChanged,
            this, &ReceiverWindow::applySettings);
    connect(control<QSpinBox>(QStringLiteral("SpinBoxGraine")), &QSpinBox::valueChanged, this,
            &ReceiverWindow::applySettings);
    connect(control<QPushButton>(QStringLiteral("ButtonRemise")), &QPushButton::clicked, this,
            &ReceiverWindow::resetCounters);
    connect(control<QPushButton>(QStringLiteral("ButtonCourbeTeb")), &QPushButton::clicked, this,
            &ReceiverWindow::berCurveRequested);
}

cofdm::LinkSettings ReceiverWindow::settingsFromControls() const {
    cofdm::LinkSettings settings;
    settings.noiseOn = control<QCheckBox>(QStringLiteral("CheckBoxBruit"))->isChecked();
    settings.snrDb = control<RotaryKnob>(QStringLiteral("KnobSnr"))->position();
    settings.echoDelayUs = static_cast<int>(
        std::lround(control<RotaryKnob>(QStringLiteral("KnobRetard"))->position()));
    settings.echoGain = control<RotaryKnob>(QStringLiteral("KnobGain"))->position();
    settings.guardFill = control<RadioGroup>(QStringLiteral("RadioGroupGarde"))->itemIndex() == 1
                             ? cofdm::GuardFill::CyclicPrefix
                             : cofdm::GuardFill::Zeros;
    settings.equalise = control<QCheckBox>(QStringLiteral("CheckBoxEgalisation"))->isChecked();
    settings.seed =
        static_cast<std::uint64_t>(control<QSpinBox>(QStringLiteral("SpinBoxGraine"))->value());
    return settings;
}

void ReceiverWindow::applySettings() {
    // The delay is in whole µs: a knob dragged between two marks moves to the
    // nearer one (which calls this again with the whole value).
    auto* delay = control<RotaryKnob>(QStringLiteral("KnobRetard"));
    if (const double whole = std::round(delay->position()); delay->position() != whole) {
        delay->setPosition(whole);
        return;
    }
    const cofdm::LinkSettings before = model_.settings();
    model_.setSettings(settingsFromControls());
    if (model_.settings() == before) return;
    clearDisplays();
    showCounters();
}

void ReceiverWindow::resetCounters() {
    model_.resetCounters();
    clearDisplays();
    showCounters();
}

void ReceiverWindow::clearDisplays() {
    control<ConstellationView>(QStringLiteral("ConstellationRecue"))->clear();
}

void ReceiverWindow::receiveTick(const cofdm::TransmittedTick& tick, cofdm::SymbolTiming timing) {
    if (!isVisible()) return;
    showReception(model_.receive(tick, timing));
    showCounters();
    showResponse(timing);
}

void ReceiverWindow::showReception(const cofdm::TickReception& reception) {
    std::vector<QPointF> points;
    for (const cofdm::CarrierReception& carrier : reception.carriers) {
        if (carrier.counted) points.emplace_back(carrier.received.re, carrier.received.im);
    }
    control<ConstellationView>(QStringLiteral("ConstellationRecue"))->addTick(points);
    std::vector<double> realParts;
    realParts.reserve(reception.receivedSignal.size());
    for (const cofdm::ComplexPoint& value : reception.receivedSignal)
        realParts.push_back(value.re);
    control<ReceivedSignalView>(QStringLiteral("SignalRecu"))
        ->addSymbol(std::move(realParts), reception.timing.guardUs);
}

void ReceiverWindow::showCounters() {
    const cofdm::ErrorCounters& counters = model_.counters();
    control<SevenSegmentInteger>(QStringLiteral("ReadoutBits"))
        ->setValue(shownCount(counters.bits));
    control<SevenSegmentInteger>(QStringLiteral("ReadoutErreursBinaires"))
        ->setValue(shownCount(counters.bitErrors));
    control<ScientificReadout>(QStringLiteral("ReadoutTeb"))->setValue(counters.bitErrorRate());
    control<SevenSegmentInteger>(QStringLiteral("ReadoutSymboles"))
        ->setValue(shownCount(counters.symbols));
    control<SevenSegmentInteger>(QStringLiteral("ReadoutErreursSymbole"))
        ->setValue(shownCount(counters.symbolErrors));
    control<SevenSegmentReal>(QStringLiteral("ReadoutEvm"))->setValue(counters.evmPercent());
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        control<SevenSegmentInteger>(QStringLiteral("ReadoutPorteuse%1").arg(k + 1))
            ->setValue(shownCount(counters.carrierBitErrors[k]));
    }
}

void ReceiverWindow::showResponse(cofdm::SymbolTiming timing) {
    std::array<double, cofdm::kCarrierCount> magnitudes{};
    const cofdm::CarrierGains gains = model_.carrierGains(timing);
    for (int k = 0; k < cofdm::kCarrierCount; ++k)
        magnitudes[k] = gains[k].notch ? 0.0 : cofdm::abs(gains[k].gain);
    control<ChannelResponseView>(QStringLiteral("ReponseCanal"))->setMagnitudes(magnitudes);
}

void ReceiverWindow::placeBeside(const QWidget& panel) {
    const QRect panelFrame = panel.frameGeometry();
    QPoint corner(panelFrame.right() + 1 + 4, panelFrame.top());
    if (const QScreen* screen = panel.screen()) {
        const QRect room = screen->availableGeometry();
        fitInto(room);
        corner.setY(std::min(corner.y(), std::max(room.top(), room.bottom() + 1 - height())));
        const int width = frameGeometry().width();
        if (corner.x() + width > room.right() + 1)
            corner.setX(std::max(room.left(), room.right() + 1 - width));
    }
    move(corner);
}

void ReceiverWindow::fitInto(const QRect& available) {
    const qreal scale = std::min({1.0, available.width() / qreal(kReceiverClientSize.width()),
                                  available.height() / qreal(kReceiverClientSize.height())});
    resize(int(std::floor(kReceiverClientSize.width() * scale)),
           int(std::floor(kReceiverClientSize.height() * scale)));
}
