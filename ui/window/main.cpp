/*
 * Starts the simulator. A command line asking for anything but a run is answered at once and ends
 * the program. Otherwise the application is built, Qt's catalogue is installed, the panel is
 * prepared and the main window runs. Any exception escaping setup or the event loop is reported,
 * and the exit status reflects the errors.
 */
#include <QScreen>

#include "command_line.h"
#include "exception_box.h"
#include "qt_translations.h"
#include "simulator_application.h"
#include "tform2.h"

int main(int argc, char** argv) {
    const CommandLineRequest request = readCommandLine(commandLineArguments(argc, argv));
    if (request.action != CommandLineRequest::Action::Run) return answerCommandLine(request);

    SimulatorApplication application(argc, argv);
    // Wayland matches the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(COFDM_APP_ID));
    try {
        installQtTranslations();
        preparePanelApplication();
        TForm2 form;
        // The window is fitted into its screen's available area before it first shows.
        if (const QScreen* screen = form.screen()) form.fitInto(screen->availableGeometry());
        form.show();
        SimulatorApplication::exec();
    } catch (...) {
        reportCurrentException();
    }
    return exitStatusAfterErrors();
}
