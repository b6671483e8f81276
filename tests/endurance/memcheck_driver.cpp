// A short life of the real window for valgrind: built, shown, 100 ticks
// through its own tick handler with an operator playing in between and the
// repaints they cause, then closed through the menu's handler like "exit".

#include <QTimer>

#include "control_lookup.h"
#include "panel_exerciser.h"
#include "simulator_application.h"
#include "tform2.h"

int main(int argc, char** argv) {
    SimulatorApplication application(argc, argv);
    preparePanelApplication();
    TForm2 form;
    form.show();
    control<QTimer>(form, QStringLiteral("Timer1"))->stop();
    PanelExerciser operatorPlay(form, 7);
    for (int tick = 0; tick < 100; ++tick) {
        form.calculsequence();
        if (tick % 2 == 0)
            operatorPlay.act();
        QCoreApplication::processEvents();
    }
    QTimer::singleShot(0, &form, &TForm2::fermer);
    SimulatorApplication::exec();
    return form.isVisible() ? 1 : 0;
}
