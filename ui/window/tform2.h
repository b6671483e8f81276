#pragma once

// The simulator's main window: the instrument panel, the simulation it runs
// on a 100 ms timer, and the operator's handlers.

#include <memory>

#include <QMainWindow>

#include "cofdm/simulator.h"
#include "cofdm/sweep/ber_sweep_settings.h"
#include "panel_view.h"

class QTimer;
class BerCurveWindow;
class ReceiverWindow;

class TForm2 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    const cofdm::Simulator& simulator() const { return *simulator_; }

    // At start: the designed size when `available` (a screen's free area)
    // holds it, else the panel scaled down to fit, placed at its top left.
    void fitInto(const QRect& available);

    // The "Canal et récepteur" window; created on its first opening.
    ReceiverWindow* receiverWindow() const { return receiverWindow_; }
    // The "Courbe TEB" window; created the first time "Courbe TEB…" is clicked.
    BerCurveWindow* berCurveWindow() const { return berCurveWindow_; }

signals:
    // After every tick, once the panel shows its frame: what the tick read
    // (Ts and Tg among them) and what it produced.
    void tickCompleted(const cofdm::TickInputs& inputs, const cofdm::Frame& frame);

public slots:
    void calculsequence();
    void openReceiverWindow();
    // Opens "Courbe TEB"; each of its sweeps takes the link of "Canal et
    // récepteur", the keypad's carriers and the knobs' Ts and Tg as they are
    // when it starts.
    void openBerCurveWindow();
    void ONOFF();
    void iPhonePad1KeyClick(int keyCode, QChar character);
    void fermer();

private:
    void buildMenu();
    // What a sweep started now runs on, before its range and budget.
    cofdm::BerSweepSettings berSweepBase() const;
    void nameInstrumentItems();

    QTimer* Timer1;
    PanelControls controls_;
    std::unique_ptr<cofdm::Simulator> simulator_;
    ReceiverWindow* receiverWindow_ = nullptr;
    BerCurveWindow* berCurveWindow_ = nullptr;
    std::unique_ptr<PanelView> view_;
};
