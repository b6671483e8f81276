#pragma once

// Runs a Qt Test class under the simulator's own application object, so an
// exception escaping a handler reaches the same message box as in the program.

#include <QTest>

#include "simulator_application.h"

#define WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        SimulatorApplication application(argc, argv);                                              \
        preparePanelApplication();                                                                 \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
