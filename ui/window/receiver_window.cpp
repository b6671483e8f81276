/*
 * Builds the receiver window's controls from the receiver layout table inside a scaling client
 * area, loads the settings they show into the link model, and then reacts to three kinds of event.
 * Control changes go through applySettings, which clears the displays and counts only when the
 * model's settings really change; the reset button clears them directly. Each panel tick, while
 * the window is visible, is received either from the model's own source or from the panel's frame,
 * then the constellation, received signal, counters and channel response are redrawn from the
 * model. placeBeside and fitInto size the window to the screen and place it.
 */
#include "receiver_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

#include "channel_response_view.h"
#include "constellation_view.h"
#include "panel_font.h"
#include "panel_locale.h"
#include "radio_group.h"
#include "received_signal_view.h"
#include "receiver_feed.h"
#include "receiver_layout.h"
#include "rotary_knob.h"
#include "scaled_panel.h"
#include "scientific_readout.h"
#include "seven_segment_integer.h"
#include "seven_segment_real.h"
#include "table_builder.h"

namespace {

const QColor kButtonFace(240, 240, 240);

// Counts shown on whole-number readouts; they saturate rather than wrap.
int shownCount(std::int64_t count) {
    // Values above the readout's nine digits stick at the top, so 1234567890 shows as 999999999;
    // smaller values are cast unchanged.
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
    // The controls must exist as children of the client before captureDesign records their
    // geometry.
    controls_ = buildTable(client, receiverLayout());
    // The client has to be at its designed size when the design is captured, because captureDesign
    // takes the controls' present geometry as the design.
    client->resize(kReceiverClientSize);
    client->captureDesign();
    resize(kReceiverClientSize);

    // These defaults are set before any signal is connected, so they do not call applySettings.
    controls_.equalisation->setChecked(true);
    controls_.normalise->setChecked(true);
    controls_.interleaving->setChecked(true);
    showCodingChoices();
    // The model holds these settings before the first control change, so applySettings compares
    // each change against them.
    model_.setSettings(settingsFromControls());
    connectControls();
    showCounters();
    // Until the first tick, the response is drawn with default symbol timing.
    showResponse(cofdm::SymbolTiming{});
}

void ReceiverWindow::connectControls() {
    const ReceiverControls& c = controls_;
    for (QCheckBox* box : {c.noise, c.equalisation, c.normalise})
        connect(box, &QCheckBox::toggled, this, &ReceiverWindow::applySettings);
    for (RotaryKnob* knob : {c.snr, c.echoDelay, c.echoGain})
        connect(knob, &RotaryKnob::positionChanged, this, &ReceiverWindow::applySettings);
    connect(c.guardFill, &RadioGroup::itemIndexChanged, this, &ReceiverWindow::applySettings);
    connectCoding();
    connect(c.seed, &QSpinBox::valueChanged, this, &ReceiverWindow::applySettings);
    connect(c.reset, &QPushButton::clicked, this, &ReceiverWindow::resetCounters);
    connect(c.berCurve, &QPushButton::clicked, this, &ReceiverWindow::berCurveRequested);
}

cofdm::LinkSettings ReceiverWindow::settingsFromControls() const {
    cofdm::LinkSettings settings;
    const ReceiverControls& c = controls_;
    settings.noiseOn = c.noise->isChecked();
    settings.snrDb = c.snr->position();
    // The knob gives a real number of µs; the setting keeps the nearest whole one, so 2.6 becomes
    // 3.
    settings.echoDelayUs = static_cast<int>(std::lround(c.echoDelay->position()));
    settings.echoGain = c.echoGain->position();
    // Only item 1 selects the cyclic prefix; any other index fills the guard interval with zeros.
    settings.guardFill =
        c.guardFill->itemIndex() == 1 ? cofdm::GuardFill::CyclicPrefix : cofdm::GuardFill::Zeros;
    settings.equalise = c.equalisation->isChecked();
    settings.normalise = c.normalise->isChecked();
    settings.seed = static_cast<std::uint64_t>(c.seed->value());
    // The channel-coding fields are filled last, on top of the fields set above.
    readCoding(settings);
    return settings;
}

void ReceiverWindow::applySettings() {
    // The delay is in whole µs: a knob dragged between two marks moves to the
    // nearer one (which calls this again with the whole value).
    RotaryKnob* delay = controls_.echoDelay;
    // Returning here keeps the model unchanged while the knob sits between marks, so nothing is
    // applied or cleared twice.
    if (const double whole = std::round(delay->position()); delay->position() != whole) {
        delay->setPosition(whole);
        return;
    }
    // A copy is taken so the new settings can be compared with the old ones after they are
    // applied.
    const cofdm::LinkSettings before = model_.settings();
    model_.setSettings(settingsFromControls());
    // The coding choices are refreshed on every call, before the equality check, so they follow
    // the controls even when nothing changed.
    showCodingChoices();
    // When a change leaves the settings equal, for example a toggle set back, the counts and the
    // constellation keep building up.
    if (model_.settings() == before) return;
    clearDisplays();
    showCounters();
}

void ReceiverWindow::resetCounters() {
    model_.resetCounters();
    clearDisplays();
    showCounters();
}

// Only the constellation is cleared; the received-signal and response views keep what they show.
void ReceiverWindow::clearDisplays() {
    controls_.constellation->clear();
}

void ReceiverWindow::receiveTick(const cofdm::TickInputs& inputs, const cofdm::Frame& frame) {
    // While hidden, the model receives nothing, so its counts do not advance.
    if (!isVisible()) return;
    // The symbol timing comes from the panel's Ts and Tg readings for this tick.
    const cofdm::SymbolTiming timing = cofdm::symbolTimingFromKnobs(inputs.ts, inputs.tg);
    // The link's own source sends one OFDM symbol per panel tick, with the
    // panel's Ts and Tg; the panel's symbols are left aside meanwhile.
    if (model_.settings().ownSource())
        showReception(model_.receiveOwnSymbol(timing));
    else
        showReception(model_.receive(transmittedTickOf(frame), timing));
    showCounters();
    showResponse(timing);
}

// Only carriers marked as counted are plotted, each as a pair of its received point and the point
// it was decided as. The received signal is passed as real parts only, along with the guard length
// in µs.
void ReceiverWindow::showReception(const cofdm::TickReception& reception) {
    std::vector<ConstellationView::Point> points;
    for (const cofdm::CarrierReception& carrier : reception.carriers) {
        if (carrier.counted)
            points.push_back({{carrier.received.re, carrier.received.im},
                              {carrier.decided.re, carrier.decided.im}});
    }
    controls_.constellation->addTick(points);
    std::vector<double> realParts;
    realParts.reserve(reception.receivedSignal.size());
    for (const cofdm::ComplexPoint& value : reception.receivedSignal)
        realParts.push_back(value.re);
    controls_.receivedSignal->addSymbol(std::move(realParts), reception.timing.guardUs);
}

void ReceiverWindow::showCounters() {
    const cofdm::ErrorCounters& counters = model_.counters();
    const ReceiverControls& c = controls_;
    // Each whole-number count goes through shownCount; the rate and the EVM are passed as reals.
    c.bits->setValue(shownCount(counters.bits));
    c.bitErrors->setValue(shownCount(counters.bitErrors));
    c.bitErrorRate->setValue(counters.bitErrorRate());
    c.symbols->setValue(shownCount(counters.symbols));
    c.symbolErrors->setValue(shownCount(counters.symbolErrors));
    c.evm->setValue(counters.evmPercent());
    for (int k = 0; k < cofdm::kCarrierCount; ++k)
        c.carrierBitErrors[k]->setValue(shownCount(counters.carrierBitErrors[k]));
    // The channel-coding counts are shown last, on every refresh of the counters.
    showDecodedCounters();
}

// Each carrier's gain magnitude and notch flag come from the model for this timing.
void ReceiverWindow::showResponse(cofdm::SymbolTiming timing) {
    std::array<double, cofdm::kCarrierCount> magnitudes{};
    ChannelResponseView::Notches notches{};
    const cofdm::CarrierGains gains = model_.carrierGains(timing);
    for (int k = 0; k < cofdm::kCarrierCount; ++k) {
        magnitudes[k] = cofdm::abs(gains[k].gain);
        notches[k] = gains[k].notch;
    }
    controls_.response->setMagnitudes(magnitudes, notches);
}

void ReceiverWindow::placeBeside(const QWidget& panel) {
    const QRect panelFrame = panel.frameGeometry();
    // right() is the frame's last pixel, so adding 1 and then 4 leaves a 4-pixel gap after the
    // panel: a panel ending at x 799 puts the window at x 804.
    QPoint corner(panelFrame.right() + 1 + 4, panelFrame.top());
    if (const QScreen* screen = panel.screen()) {
        const QRect room = screen->availableGeometry();
        fitInto(room);
        // The top is raised so the window ends on screen, but never above the free area's top.
        corner.setY(std::min(corner.y(), std::max(room.top(), room.bottom() + 1 - height())));
        const int width = frameGeometry().width();
        // A window that would pass the right edge is pulled back to it. With room ending at 1279
        // and width 700, x 804 becomes 580, or the room's left edge if that is larger.
        if (corner.x() + width > room.right() + 1)
            corner.setX(std::max(room.left(), room.right() + 1 - width));
    }
    move(corner);
}

void ReceiverWindow::fitInto(const QRect& available) {
    // The factor is capped at 1, so the window shrinks to fit but never grows past the design. A
    // free height of 530 gives 0.5, and the window becomes 325 by 530.
    const qreal scale = std::min({1.0, available.width() / qreal(kReceiverClientSize.width()),
                                  available.height() / qreal(kReceiverClientSize.height())});
    resize(int(std::floor(kReceiverClientSize.width() * scale)),
           int(std::floor(kReceiverClientSize.height() * scale)));
}
