#pragma once

#include <QString>

// Shows an error that escaped a handler in a critical message box. While one
// box is open, further errors are not stacked on top of it: a failing tick
// would otherwise open a new box every 100 ms.
void showExceptionBox(const QString& message);

// To be called inside a catch block: shows the exception being handled, with
// an empty message when it is not a std::exception.
void reportCurrentException();

// The program's exit status: 1 once any error has been shown, else 0. The
// loop carries on after an error, but a script that ran the program learns of it.
int exitStatusAfterErrors();
