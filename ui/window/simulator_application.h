#pragma once

#include <QApplication>

// The application object of the simulator: an exception escaping any event
// handler is shown in a message box and the event loop carries on.
class SimulatorApplication : public QApplication {
    Q_OBJECT

public:
    SimulatorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Application-wide set-up every panel needs before its first window shows:
// the panel font and the accessible interfaces of the instruments.
void preparePanelApplication();
