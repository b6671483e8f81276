#include "exception_box.h"
#include "simulator_application.h"
#include "tform2.h"

int main(int argc, char** argv) {
    SimulatorApplication application(argc, argv);
    try {
        preparePanelApplication();
        TForm2 form;
        form.show();
        SimulatorApplication::exec();
    } catch (...) {
        reportCurrentException();
    }
    return 0;
}
