#pragma once

// The simulator's main window: the instrument panel, the simulation it runs
// on a 100 ms timer, and the operator's handlers.

#include <array>
#include <memory>

#include <QMainWindow>

#include "cofdm/simulator.h"
#include "pattern_selector.h"

class QComboBox;
class QTimer;

class TForm2 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    const cofdm::Simulator& simulator() const { return *simulator_; }

    // At start: the designed size when `available` (a screen's free area)
    // holds it, else the panel scaled down to fit, placed at its top left.
    void fitInto(const QRect& available);

    // The control named `name`, of type T; throws when there is none.
    template <class T> T* control(const QString& name) const {
        T* found = findChild<T*>(name);
        if (found == nullptr) throwMissingControl(name);
        return found;
    }

public slots:
    void calculsequence();
    void ONOFF();
    void iPhonePad1KeyClick(int keyCode, QChar character);
    void fermer();

private:
    [[noreturn]] static void throwMissingControl(const QString& name);
    void buildMenu();
    cofdm::PanelControls panelControls();
    void nameInstrumentItems();
    void showCarriersOnKeypad();
    void watchBitReadouts();

    QTimer* Timer1;
    std::array<std::unique_ptr<SelectorControl>, cofdm::kCarrierCount> selectorControls_;
    std::unique_ptr<cofdm::Simulator> simulator_;
};
