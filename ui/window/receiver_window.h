#pragma once

// "Canal et récepteur": the other half of the link. Each tick of the panel
// goes through the channel (echo, noise) into the receiver; the window shows
// the received constellation, the received signal, the channel's response
// and the error counts since the last reset or setting change.
//
// A window of its own, not modal; hidden it keeps its settings and skips the
// ticks; it goes with the panel that owns it.

#include <QWidget>

#include "cofdm/frame.h"
#include "cofdm/link/link_model.h"
#include "receiver_controls.h"

class ReceiverWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReceiverWindow(QWidget* parent = nullptr);

    // One tick of the panel: what it read (Ts and Tg among them) and what it
    // produced. Skipped while the window is hidden.
    void receiveTick(const cofdm::TickInputs& inputs, const cofdm::Frame& frame);

    const cofdm::LinkModel& model() const { return model_; }

    // Sizes the window to fit the screen's free area, then puts it beside
    // `panel` when the screen has room, else at its right edge.
    void placeBeside(const QWidget& panel);

    // The designed size, or scaled down as a whole to fit `available`.
    void fitInto(const QRect& available);

signals:
    // "Courbe TEB…": the operator asks for the error-rate sweep.
    void berCurveRequested();

private:
    void connectControls();
    cofdm::LinkSettings settingsFromControls() const;
    void applySettings();
    void resetCounters();
    void clearDisplays();
    void showCounters();
    void showResponse(cofdm::SymbolTiming timing);
    void showReception(const cofdm::TickReception& reception);
    // Channel coding (receiver_coding.cpp).
    void connectCoding();
    void readCoding(cofdm::LinkSettings& settings) const;
    void showCodingChoices();
    void showDecodedCounters();

    ReceiverControls controls_;
    cofdm::LinkModel model_;
};
