#pragma once

// Runs a Qt Test class under the simulator's own application object, so an
// exception escaping a handler reaches the same message box as in the program.

#include <QTest>

// How long a test waits for a tick that is due every 100 ms. Generous on
// purpose: a sanitizer build on a busy machine may run ticks late, and the
// deadline only costs time when the tick never comes.
inline constexpr int kTickDeadlineMs = 10000;

#include "simulator_application.h"

#define WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        SimulatorApplication application(argc, argv);                                              \
        preparePanelApplication();                                                                 \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
