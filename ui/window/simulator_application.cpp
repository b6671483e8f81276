/*
 * Routes every event through a handler that catches exceptions, reports them and keeps the loop
 * running, and sets the application-wide style, font and instrument accessibility.
 */
#include "simulator_application.h"

#include "exception_box.h"
#include "instrument_accessible.h"
#include "panel_font.h"
#include "scaled_style.h"

SimulatorApplication::SimulatorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("cofdm-simulator"));
}

bool SimulatorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        // Returning false marks the event as unhandled, and the exception goes no further than
        // reportCurrentException.
        return false;
    }
}

void preparePanelApplication() {
    // Before the font: a new style brings its own defaults.
    QApplication::setStyle(new ScaledStyle);
    QApplication::setFont(panelFont());
    installInstrumentAccessibility();
}
